/*
 * Turns a collision with a wheel pin into one swing of the pointer, made of two tweens of 0.2
 * seconds chained by OnComplete.
 */
#include "reward/features/turntable/ZyTurntablePointer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "reward/core/AudioManager.h"
#include "reward/core/views/SDKResConfig.h"

ENGINE_REGISTER_COMPONENT(ZyTurntablePointer)

void ZyTurntablePointer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    // Contacts with other bodies are ignored by name, so the pin objects must be called kPinName.
    if (!other || other->name() != kPinName) return;
    Tick();
}

void ZyTurntablePointer::Tick() {
    if (engine::ParticleSystem* particle = pointerParticle.Get()) particle->Play();
    engine::Transform* pointer = transform();
    // Ended first, or the running swing and the new one would both turn the pointer.
    engine::Tweens::Kill(pointer);
    engine::Ref<engine::Transform> self(pointer);
    engine::LocalRotateTo(pointer, {0.f, 0.f, kSwingAngle}, kSwingSeconds)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self] {
            // The pointer may be gone when the first half ends, hence the Ref.
            if (engine::Transform* swung = self.Get()) engine::LocalRotateTo(swung, {0.f, 0.f, 0.f}, kSwingSeconds);
        });
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(SoundNameName(SoundName::GameWheel), 1.f);
}
