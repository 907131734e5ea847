/*
 * Sets once, on Awake, which screen side the canvas scaler follows.
 */
#include "reward/core/views/ZyViewAdjust.h"

#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"

ENGINE_REGISTER_COMPONENT(ZyViewAdjust)

void ZyViewAdjust::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 0 matches the width, 1 the height: 1080 by 1920 gives 0.5625 and so 0, while 2400 by 1080
    // gives 2.22 and so 1.
    scaler->matchWidthOrHeight = ratio < kWideRatio ? 0.f : 1.f;
}
