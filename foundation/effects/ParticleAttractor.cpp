/*
 * Plays a particle system and, after a delay, draws its live particles to a target. Play restores
 * the original simulation space and starts PlayRoutine, which starts the particles, waits, and
 * calls SetTarget to make the target the origin of their space. From then on Update pulls the
 * particles toward zero, which is the target's own position.
 */
#include "foundation/effects/ParticleAttractor.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(ParticleAttractor)

void ParticleAttractor::Awake() {
    system = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = system.Get()) {
        // The lower bound of 0 keeps a negative limit from turning into a huge unsigned size.
        buffer.reserve(static_cast<std::size_t>(std::max(0, ps->main.maxParticles)));
        startSpace = ps->main.simulationSpace;
    }
}

void ParticleAttractor::SetTarget(engine::RectTransform* targetTransform) {
    target = targetTransform;
    if (targetTransform) GameLog::Log(kTargetLog, targetTransform->position());
    if (engine::ParticleSystem* ps = system.Get()) {
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
        ps->main.customSimulationSpace = targetTransform;
    }
}

void ParticleAttractor::Play() {
    if (engine::ParticleSystem* ps = system.Get()) {
        // Undoes the custom space left by an earlier run, so particles are again emitted in the
        // original space until the delay ends.
        ps->main.simulationSpace = startSpace;
        if (ps->isPlaying()) {
            ps->Stop();
            attracting = false;
        }
    }
    StartCoroutine(PlayRoutine());
}

void ParticleAttractor::Play(engine::RectTransform* targetTransform) {
    target = targetTransform;
    Play();
}

engine::Routine ParticleAttractor::PlayRoutine() {
    co_await engine::WaitForEndOfFrame{};
    if (engine::ParticleSystem* ps = system.Get()) ps->Play(true);
    if (!flyToTarget) co_return;
    co_await engine::WaitForSeconds(delay);
    SetTarget(target.Get());
    attracting = true;
}

void ParticleAttractor::Update() {
    engine::ParticleSystem* ps = system.Get();
    if (!target || !ps || !ps->isPlaying() || !attracting || !flyToTarget) return;
    liveCount = ps->GetParticles(buffer);
    for (int i = 0; i < liveCount; ++i) {
        engine::Particle& p = buffer[static_cast<std::size_t>(i)];
        // Covers a fraction of the remaining distance per frame, not scaled by frame time: with
        // speed 0.1, a distance of 10 becomes 9, then 8.1.
        p.position = engine::Vector3::Lerp(p.position, engine::Vector3::zero(), speed);
    }
    // The loop edits the buffer, so the new positions take effect only once written back.
    ps->SetParticles(buffer, liveCount);
}
