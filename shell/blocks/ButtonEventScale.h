#pragma once
// Gives a button a press-and-release scale: the object tweens to pressScale while pressed and back
// to normalScale when released, only while its button (if any) is interactable.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"

class ButtonEventScale : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonEventScale, engine::Behaviour)
public:
    engine::Vector3 pressScale{0.9f, 0.9f, 0.9f};
    engine::Vector3 normalScale{1.f, 1.f, 1.f};
    // Seconds of each scale tween.
    float scaleTime = 0.2f;
    ENGINE_FIELDS(pressScale, normalScale, scaleTime)

    engine::Ref<engine::Button> button;

    void Awake() override;

private:
    void ScaleTo(const engine::Vector3& scale);
};
