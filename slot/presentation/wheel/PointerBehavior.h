#pragma once
// The fortune wheel's pointer: its flap animation calls Hithandler at every flap, which plays the
// pointer's tick unless it is already playing (the sound-on setting is not consulted here).
#include <memory>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/world/AnimationClip.h"

namespace engine {
class AudioSource;
}

namespace VantorFW {

class PointerBehavior : public engine::Behaviour, public engine::AnimationEventReceiver {
    ENGINE_COMPONENT(PointerBehavior, engine::Behaviour)
public:
    static constexpr std::string_view kHitEvent = "Hithandler";

    std::shared_ptr<engine::AudioClip> pointerHit;
    ENGINE_FIELDS(pointerHit)

    void Hithandler();
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

    void Start() override;

private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace VantorFW
