#pragma once
// A particle emitter with a simple, deterministic simulation, advanced every frame while enabled
// on an active object (by deltaTime, or unscaled time with main.useUnscaledTime, times
// main.simulationSpeed).
//
// Each step: live particles age, die when their remaining lifetime runs out, fall by gravity
// (Physics::gravity() x gravityModifier) and move by their velocity; then new particles are
// emitted: bursts whose time was passed and rateOverTime per second (fractions carry over), never
// above maxParticles. The system time runs from 0 to main.duration and wraps when main.loop;
// otherwise emission stops at the end. A system that no longer emits stops playing once its last
// particle is gone.
//
// Random draws per new particle, in order, only for values that are random ranges: start
// lifetime, start speed, start size, then the shape's direction angle (when the shape is on) and
// its radius fraction (when its radius is above 0). Before those, each step draws the gravity
// modifier and then rateOverTime, each only when it is a range. Particles start at the emitter (plus the shape's point)
// moving along the shape's direction (local +z with the shape off) at the start speed.
//
// Positions and velocities are in the simulation space: the system's own transform (Local), world
// (World) or main.customSimulationSpace (Custom); WorldPosition converts.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {

class Transform;

enum class ParticleSystemSimulationSpace { Local, World, Custom };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemCurveMode { Constant, TwoConstants };

// A value that is either fixed or drawn from a range on each use.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.f;
    float constantMin = 0.f;
    float constantMax = 0.f;
    ENGINE_FIELDS(mode, constant, constantMin, constantMax)

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a plain number is a fixed curve
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    // The fixed value, or Random::Range(constantMin, constantMax).
    float Evaluate() const;
};

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;  // units per second
    float remainingLifetime = 0.f;
    float startLifetime = 0.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    // The velocity the particle moves with (there are no extra velocity modules).
    Vector3 totalVelocity() const { return velocity; }
};

struct Burst {
    float time = 0.f;  // seconds into the cycle
    int count = 30;
    int cycleCount = 1;            // repeats; 0 means every repeatInterval until the cycle ends
    float repeatInterval = 0.01f;  // seconds between repeats
    ENGINE_FIELDS(time, count, cycleCount, repeatInterval)
};

struct ParticleMainModule {
    float duration = 5.f;  // seconds per cycle
    bool loop = true;
    MinMaxCurve startLifetime{5.f};
    MinMaxCurve startSpeed{5.f};
    MinMaxCurve startSize{1.f};
    Color startColor = Color::white();
    MinMaxCurve gravityModifier{0.f};
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    Ref<Transform> customSimulationSpace;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ENGINE_FIELDS(duration, loop, startLifetime, startSpeed, startSize, startColor, gravityModifier, simulationSpace,
                  customSimulationSpace, simulationSpeed, useUnscaledTime, playOnAwake, maxParticles)
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.f};  // particles per second
    std::vector<Burst> bursts;
    ENGINE_FIELDS(enabled, rateOverTime, bursts)
};

// Emits from a circle in the local xy plane, outwards; off: from the centre along local +z.
struct ParticleShapeModule {
    bool enabled = false;
    float radius = 1.f;
    ENGINE_FIELDS(enabled, radius)
};

class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem, Behaviour)
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;

    ENGINE_FIELDS(main, emission, shape)

    // Starts (or resumes when paused); a system that stopped emitting starts a new cycle at time 0
    // and keeps its live particles. withChildren: also the systems on active objects below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Advances by t seconds at once and leaves the system paused; restart first clears and rewinds.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits count particles now (playing or not).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies the live particles into out (resized to the count); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first size entries (all when size < 0), at most
    // maxParticles; those with no remaining lifetime are dropped.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);

    // The transform positions are relative to; null for world space.
    Transform* SimulationSpaceTransform() const;
    Vector3 WorldPosition(const Particle& particle) const;

    // One simulation step of dt seconds (the frame loop calls it; tests may too).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    template <class Fn>
    void ForSystems(bool withChildren, Fn&& fn);
    void EmitOne();
    void EmitBursts(float from, float to, bool includeStart);
    Vector3 EmitterPosition() const;
    Vector3 EmitterDirection(Vector3& offset);

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool cycleStart_ = false;  // bursts at time 0 are due
    float time_ = 0.f;
    float rateCarry_ = 0.f;
};

}  // namespace engine
