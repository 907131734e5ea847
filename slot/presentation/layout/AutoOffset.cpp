/*
 * Moves its object along lerpOffset in proportion to how far the screen's width / height lies from
 * baseRatio, writing the transform only after a change.
 */
#include "slot/presentation/layout/AutoOffset.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"

ENGINE_REGISTER_COMPONENT(AutoOffset)

void AutoOffset::Refresh() {
    baseRatio = std::clamp(baseRatio, kMinRatio, kMaxRatio);
    lerpRatio = std::clamp(lerpRatio, kMinRatio, kMaxRatio);
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Exact comparison: any edit of the offset counts (Vector2's == is approximate).
    const bool offsetChanged = lerpOffset.x != lerpOffsetOld_.x || lerpOffset.y != lerpOffsetOld_.y;
    if (width == screenWidth_ && height == screenHeight_ && baseRatio == baseRatioOld && lerpRatio == lerpRatioOld_ &&
        !offsetChanged) {
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    baseRatioOld = baseRatio;
    lerpRatioOld_ = lerpRatio;
    lerpOffsetOld_ = lerpOffset;
    currRatio = static_cast<float>(width) / static_cast<float>(height);
    // With baseRatio 0.75, lerpRatio 1 and a ratio of 1.5 the factor is 0.75 / 0.25 = 3, so the
    // object sits at three times lerpOffset. Equal ratios would divide by zero.
    if (lerpRatio != baseRatio) offset_ = (currRatio - baseRatio) / (lerpRatio - baseRatio) * lerpOffset;
    transform()->SetLocalPosition({offset_.x, offset_.y, 0.f});
}
