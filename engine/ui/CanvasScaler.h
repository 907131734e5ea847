#pragma once
// Sets the scale factor of the root canvas on its object, every frame.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

namespace engine {

class Canvas;

// CanvasScaler. ConstantPixelSize applies scaleFactor (default 1). ScaleWithScreenSize compares
// the screen with referenceResolution (default 800 x 600, pixels): MatchWidthOrHeight blends the
// width and height ratios in log space by matchWidthOrHeight (0 width .. 1 height, default 0),
// Expand takes the smaller ratio, Shrink the larger. referencePixelsPerUnit (default 100) goes to
// the canvas. Only root canvases are scaled.
class CanvasScaler : public Behaviour {
    ENGINE_COMPONENT(CanvasScaler, Behaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    float referencePixelsPerUnit = 100.f;
    Vector2 referenceResolution{800.f, 600.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;

    // The factor the current settings give for a screen of the given size in pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Applies the factor to the canvas (the per-frame UI update calls it).
    void Handle();

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(uiScaleMode, scaleFactor, referencePixelsPerUnit, referenceResolution, screenMatchMode,
                  matchWidthOrHeight)
};

}  // namespace engine
