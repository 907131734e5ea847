/*
 * Derives one factor from the screen's width / height and writes it to all three axes. Refresh
 * clamps the settings, compares them with the values last used, then applies either the blended or
 * the two-point formula; scale_ carries the last result over when the latter has no divisor.
 */
#include "slot/presentation/layout/SceneScaler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Screen.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(SceneScaler)

void SceneScaler::Refresh() {
    baseRatio = std::clamp(baseRatio, kMinRatio, kMaxRatio);
    Height_Width = std::clamp(Height_Width, 0.f, 1.f);
    additionalScale = std::clamp(additionalScale, 0.f, 1.f);
    lerpRatio = std::clamp(lerpRatio, kMinRatio, kMaxRatio);
    lerpScale = std::clamp(lerpScale, kMinRatio, kMaxRatio);

    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    bool changed = width != screenWidth_ || height != screenHeight_ || baseRatio != baseRatioOld ||
                   Height_Width != Height_WidthOld || additionalScale != additionalScaleOld ||
                   useLerpScale != useLerpScaleOld_;
    // Edits to these two while the second formula is off are picked up when useLerpScale itself
    // changes.
    if (useLerpScale) changed = changed || lerpRatio != lerpRatioOld_ || lerpScale != lerpScaleOld_;
    if (changed) {
        screenWidth_ = width;
        screenHeight_ = height;
        baseRatioOld = baseRatio;
        Height_WidthOld = Height_Width;
        additionalScaleOld = additionalScale;
        useLerpScaleOld_ = useLerpScale;
        currRatio = static_cast<float>(width) / static_cast<float>(height);
        if (!useLerpScale) {
            const float r = currRatio / baseRatio;
            // With baseRatio 0.75 and a ratio of 0.6, r is 0.8: Height_Width 0 gives 0.8, 0.5
            // gives 0.9 and 1 gives 1, before additionalScale. At r = 2 they give 1, 1.5 and 2.
            scale_ = engine::math::Lerp(std::min(r, 1.f), std::max(r, 1.f), Height_Width) * additionalScale;
        } else {
            lerpRatioOld_ = lerpRatio;
            lerpScaleOld_ = lerpScale;
            // The divisor is the product, as scenes are tuned to it: at lerpRatio the scale is
            // 1 + 1 / (lerpScale - 1), not lerpScale. Without a divisor the scale stays as it was.
            const float d = (lerpRatio - baseRatio) * (lerpScale - 1.f);
            if (d != 0.f) scale_ = (currRatio - baseRatio) / d + 1.f;
        }
        transform()->SetLocalScale({scale_, scale_, scale_});
    }
    // Outside the change test, so it logs on every pass while debugLog is on.
    if (debugLog) GameLog::Log(kDebugLog, width, height, baseRatio, currRatio, scale_);
}
