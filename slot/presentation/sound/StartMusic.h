#pragma once
// Plays its clip as the current music when its object starts (when a sound manager exists).
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Reflect.h"

class StartMusic : public engine::Behaviour {
    ENGINE_COMPONENT(StartMusic, engine::Behaviour)
public:
    std::shared_ptr<engine::AudioClip> startClip;
    ENGINE_FIELDS(startClip)

    void Start() override;
};
