#pragma once
// Lets the particle system on its object play and, after a delay, pulls its live particles into
// a target: the system then simulates in the target's space and every frame each particle covers
// speed of its remaining distance to the target's origin. The pull lasts until the next Play.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/world/ParticleSystem.h"

namespace engine {
class RectTransform;
}

class ParticleAttractor : public engine::Behaviour {
    ENGINE_COMPONENT(ParticleAttractor, engine::Behaviour)
public:
    static constexpr const char* kTargetLog = "ParticleAttractor target at";

    engine::Ref<engine::ParticleSystem> system;  // the system on this object, found at creation
    std::vector<engine::Particle> buffer;        // room for the system's maximum count
    int liveCount = 0;                           // particles read in the last frame
    engine::Ref<engine::RectTransform> target;
    float speed = 0.1f;  // fraction of the remaining distance covered per frame
    float delay = 0.f;   // seconds between the start of play and the pull
    bool flyToTarget = false;
    bool attracting = false;
    engine::ParticleSystemSimulationSpace startSpace = engine::ParticleSystemSimulationSpace::Local;

    ENGINE_FIELDS(target, speed, delay, flyToTarget)

    // Simulate in the target's space.
    void SetTarget(engine::RectTransform* targetTransform);
    // Restarts the system at the end of the frame and pulls after delay when flyToTarget.
    void Play();
    void Play(engine::RectTransform* targetTransform);

    void Awake() override;
    void Update() override;

private:
    engine::Routine PlayRoutine();
};
