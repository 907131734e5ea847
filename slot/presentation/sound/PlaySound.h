#pragma once
// Plays its clip once, delay seconds after a scene event calls PlayClip (when a sound manager
// exists).
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Reflect.h"

class PlaySound : public engine::Behaviour {
    ENGINE_COMPONENT(PlaySound, engine::Behaviour)
public:
    std::shared_ptr<engine::AudioClip> clip;
    float delay = 0.f;  // seconds
    ENGINE_FIELDS(clip, delay)

    void PlayClip();
};
