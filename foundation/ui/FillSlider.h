#pragma once
// Base of the slot kit's fill-amount sliders: each overrides SetFillAmount (0..1).
#include "engine/Component.h"
#include "engine/Reflect.h"

class FillSlider : public engine::Behaviour {
    ENGINE_COMPONENT(FillSlider, engine::Behaviour)
public:
    ENGINE_FIELDS()

    virtual void SetFillAmount(float /*fillAmount*/) {}
};
