#pragma once
// Destroys its object time seconds (game time) after it is created.
#include "engine/Component.h"
#include "engine/Reflect.h"

class DelayDestroy : public engine::Behaviour {
    ENGINE_COMPONENT(DelayDestroy, engine::Behaviour)
public:
    float time = 0.f;
    ENGINE_FIELDS(time)

    void Awake() override;
};
