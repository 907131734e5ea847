#pragma once
// Plays its clip once, delay seconds after its object starts (when a sound manager exists).
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Reflect.h"

class StartSound : public engine::Behaviour {
    ENGINE_COMPONENT(StartSound, engine::Behaviour)
public:
    std::shared_ptr<engine::AudioClip> startClip;
    float delay = 0.f;  // seconds
    ENGINE_FIELDS(startClip, delay)

    void Start() override;
};
