#pragma once
// Flips its object: active when this behaviour is not active and enabled, inactive when it is.
#include "engine/Component.h"
#include "engine/Reflect.h"

class ObjectToggle : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectToggle, engine::Behaviour)
public:
    void Toggle();
};
