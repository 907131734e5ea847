/*
 * Works out a scale factor from the screen size and hands it, with the reference pixels per unit,
 * to the root canvas on the same object. Handle runs on enable and in each pass of
 * CanvasUpdateRegistry, which handles scalers before it places canvases, so a new factor takes
 * effect in the same pass.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler)

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenWidth <= 0.f || screenHeight <= 0.f) {
        return 1.f;  // nothing sensible to compare with
    }
    const float widthRatio = screenWidth / referenceResolution.x;
    const float heightRatio = screenHeight / referenceResolution.y;
    // A 1600 x 600 screen against 800 x 600 has ratios 2 and 1: Expand gives 1, Shrink gives 2,
    // and matching at 0.5 gives 2 to the power 0.5, about 1.41.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending in log space keeps the result symmetric: half way between 2x and 0.5x is 1x.
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            return std::exp2(math::Lerp(logWidth, logHeight, matchWidthOrHeight));
        }
    }
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    const float factor = ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    // SetScaleFactor places the canvas again, so it is not called for an unchanged factor.
    if (canvas->scaleFactor() != factor) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable() {
    CanvasUpdateRegistry::AddScaler(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    CanvasUpdateRegistry::RemoveScaler(this);
    // Back to an unscaled canvas, as when the scaler is removed.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->referencePixelsPerUnit = Canvas::kDefaultReferencePixelsPerUnit;
        canvas->SetScaleFactor(1.f);
    }
}

}  // namespace engine
