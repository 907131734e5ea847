#pragma once
// The reward layer's button: a push button that can also shrink while pressed and grow back when
// released (off by default), only while it is interactable.
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

class ButtonCustom : public engine::Button {
    ENGINE_COMPONENT(ButtonCustom, engine::Button)
public:
    bool isOpenClickScale = false;
    engine::Vector3 pressScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 normalScale{1.f, 1.f, 1.f};
    // Seconds of each scale tween.
    float scaleTime = 0.2f;
    ENGINE_FIELDS(isOpenClickScale, pressScale, normalScale, scaleTime)

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // A button hidden while pressed shows again at its normal size.
    void OnDisable() override;

private:
    void ScaleTo(const engine::Vector3& scale);
    bool scaled_ = false;
    engine::Tween scaleTween_;
};
