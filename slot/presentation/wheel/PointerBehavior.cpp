/*
 * Plays a tick on the object's audio source whenever the matching animation event arrives. Start
 * must have run first, since it finds the source and gives it its clip and volume.
 */
#include "slot/presentation/wheel/PointerBehavior.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "slot/presentation/sound/SoundMaster.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(PointerBehavior)

void PointerBehavior::Start() {
    source_ = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = source_.Get()) {
        const SoundMaster* sound = SoundMaster::Instance();
        // Read once here; later volume changes do not reach this source.
        source->volume = sound ? sound->Volume() : 1.f;
        source->clip = pointerHit;
    }
}

void PointerBehavior::Hithandler() {
    engine::AudioSource* source = source_.Get();
    if (pointerHit && source && !source->isPlaying()) source->Play();
}

void PointerBehavior::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == kHitEvent) Hithandler();
}

}  // namespace VantorFW
