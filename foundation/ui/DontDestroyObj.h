#pragma once
// Keeps its object across scene loads.
#include "engine/Component.h"
#include "engine/Reflect.h"

class DontDestroyObj : public engine::Behaviour {
    ENGINE_COMPONENT(DontDestroyObj, engine::Behaviour)
public:
    void Awake() override;
};
