/*
 * Makes an image transparent white on Start and tweens it to opaque white after a delay; disabling
 * the object kills whatever tween the image still has.
 */
#include "reward/core/views/ZyNoThanksFade.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "reward/core/NetUtils.h"

ENGINE_REGISTER_COMPONENT(ZyNoThanksFade)

void ZyNoThanksFade::Start() {
    if (!image) image = GetComponent<engine::Image>();
    engine::Image* target = image.Get();
    if (!target) return;
    // Set at once, because the tween itself begins only after noThankDelayTime seconds.
    target->color = NetUtils::HexToColor(kStartColor);
    engine::ColorTo(target, NetUtils::HexToColor(kEndColor), kFadeSeconds)
        .SetDelay(static_cast<float>(noThankDelayTime));
}

void ZyNoThanksFade::OnDisable() {
    if (engine::Image* target = image.Get()) engine::Tweens::Kill(target);
}
