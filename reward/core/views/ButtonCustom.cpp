/*
 * Tweens the button's scale on press and release, using scaled_ to remember that a restore is due.
 */
#include "reward/core/views/ButtonCustom.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"

ENGINE_REGISTER_COMPONENT(ButtonCustom)

void ButtonCustom::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (isOpenClickScale && IsInteractable()) ScaleTo(pressScale);
}

void ButtonCustom::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    // Tests scaled_ rather than the settings, so a button made non-interactable while held still
    // grows back.
    if (scaled_) ScaleTo(normalScale);
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    if (!scaled_) return;
    // A running tween would overwrite the scale set next.
    scaleTween_.Kill();
    transform()->SetLocalScale(normalScale);
    scaled_ = false;
}

void ButtonCustom::ScaleTo(const engine::Vector3& scale) {
    scaled_ = scale != normalScale;
    scaleTween_.Kill();
    scaleTween_ = engine::ScaleTo(transform(), scale, scaleTime);
}
