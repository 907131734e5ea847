#pragma once
// Toggle() shows its object when this component is not running, hides it otherwise.
#include "engine/Component.h"
#include "engine/Reflect.h"

class ActiveToggle : public engine::Behaviour {
    ENGINE_COMPONENT(ActiveToggle, engine::Behaviour)
public:
    void Toggle();
};
