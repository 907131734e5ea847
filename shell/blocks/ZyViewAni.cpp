/*
 * For Scale_Outback, sets the scale to 0.85 and tweens it to 1 with an ease that overshoots
 * slightly before settling.
 */
#include "shell/blocks/ZyViewAni.h"

#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

ENGINE_REGISTER_COMPONENT(ZyViewAni)

void ZyViewAni::OnEnable() {
    if (viewType != ViewAniType::Scale_Outback) return;
    transform()->SetLocalScale(engine::Vector3::one() * kStartScale);
    engine::ScaleTo(transform(), 1.f, kSeconds).SetEase(engine::Ease::OutBack);
}
