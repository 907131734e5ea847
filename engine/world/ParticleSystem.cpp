/*
 * Runs a particle emitter as a small state machine. Play, Stop, Pause and Emit change the state,
 * and Update passes scaled frame time to Step, which ages and moves the live particles before it
 * emits new ones. Whether the system runs (state_) and whether it still emits (emitting_) are kept
 * apart, so particles can live on after emission ends; Step stops the system once both are over.
 * New particles go through EmitOne, which enforces the limit and converts into the simulation
 * space.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/world/Physics.h"

namespace engine {
namespace {

constexpr float kMinDuration = 0.05f;  // shorter cycles would spin the step loop
constexpr float kMinRepeatInterval = 0.001f;
// Bounds the work of one long step. With the shortest cycle of 0.05 s, 64 cycles cover 3.2 s of
// emission; time beyond that emits nothing.
constexpr int kMaxCyclesPerStep = 64;
// Absorbs float error when rate x frame time should add up to whole particles (60/s at 1/60 s).
constexpr float kRateEpsilon = 1e-4f;

}  // namespace

ENGINE_REGISTER_COMPONENT(ParticleSystem)

float MinMaxCurve::Evaluate() const {
    if (mode == ParticleSystemCurveMode::TwoConstants) return Random::Range(constantMin, constantMax);
    return constant;
}

// Runs fn on this system first, then on those below. The child search can return this system too,
// so it is skipped there and not handled twice.
template <class Fn>
void ParticleSystem::ForSystems(bool withChildren, Fn&& fn) {
    fn(*this);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* child : gameObject()->GetComponentsInChildren<ParticleSystem>(false)) {
        if (child != this) fn(*child);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        ps.particles_.clear();
        // With emission over and no particles left, nothing would ever happen again, so the system
        // stops here instead of at the next step.
        if (ps.state_ == State::Playing && !ps.emitting_) ps.state_ = State::Stopped;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSystems(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart || ps.state_ == State::Stopped) {
            ps.particles_.clear();
            // PlaySelf only resumes a paused system and ignores one that is emitting; setting
            // Stopped first makes it rewind.
            ps.state_ = State::Stopped;
            ps.PlaySelf();
        }
        // Step does nothing unless the state is Playing, so a paused system is woken for this one
        // call. Afterwards it is paused again, unless the step itself ended it.
        ps.state_ = State::Playing;
        ps.Step(t);
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::PlaySelf() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    // Playing a system that already emits changes nothing; in particular its time is not rewound.
    if (state_ == State::Playing && emitting_) return;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.f;
    cycleStart_ = true;
    rateCarry_ = 0.f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // Without particles the stop is immediate. Otherwise the state stays Playing and Step ends it
    // when the last particle dies.
    if (particles_.empty()) {
        state_ = State::Stopped;
    } else if (state_ == State::Paused) {
        state_ = State::Playing;  // let the rest die out
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (state_ == State::Stopped) {
        state_ = State::Playing;  // alive while these particles live
        emitting_ = false;
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // A size beyond the list is cut to the list's length, and the result is then cut to
    // maxParticles, with a negative limit taken as 0.
    std::size_t n = size < 0 ? particles.size() : std::min(particles.size(), static_cast<std::size_t>(size));
    n = std::min(n, static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
    if (state_ != State::Stopped && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

Transform* ParticleSystem::SimulationSpaceTransform() const {
    switch (main.simulationSpace) {
        case ParticleSystemSimulationSpace::Local:
            return transform();
        case ParticleSystemSimulationSpace::World:
            return nullptr;
        case ParticleSystemSimulationSpace::Custom:
            return main.customSimulationSpace.Get();
    }
    return nullptr;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    Transform* space = SimulationSpaceTransform();
    return space ? space->TransformPoint(particle.position) : particle.position;
}

// Picks a random direction in the xy plane and a start point along it. With radius 2, an angle of
// 90 degrees and a fraction of 0.5, the offset is about (0, 1, 0) and the direction (0, 1, 0).
Vector3 ParticleSystem::EmitterDirection(Vector3& offset) {
    offset = Vector3{};
    if (!shape.enabled) return Vector3::forward();
    float angle = Random::Range(0.f, 360.f) * math::kDeg2Rad;
    Vector3 direction{std::cos(angle), std::sin(angle), 0.f};
    if (shape.radius > 0.f) offset = direction * (shape.radius * Random::Value());
    return direction;
}

void ParticleSystem::EmitOne() {
    // At the limit nothing is drawn, so a refused particle does not advance the random sequence.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    p.startLifetime = main.startLifetime.Evaluate();
    p.remainingLifetime = p.startLifetime;
    float speed = main.startSpeed.Evaluate();
    p.startSize = main.startSize.Evaluate();
    p.startColor = main.startColor;
    Vector3 offset;
    Vector3 direction = EmitterDirection(offset);
    // Tested only after every draw, so a particle without lifetime uses up as many random numbers
    // as one that is kept.
    if (p.remainingLifetime <= 0.f) return;
    Transform* own = transform();
    Transform* space = SimulationSpaceTransform();
    // When the simulation space is the emitter's own transform, offset and direction are already
    // in it and need no conversion.
    if (own && space != own) {
        // Emitter point and direction in world, then into the simulation space.
        Vector3 worldPoint = own->TransformPoint(offset);
        Vector3 worldVelocity = own->TransformDirection(direction) * speed;
        p.position = space ? space->InverseTransformPoint(worldPoint) : worldPoint;
        p.velocity = space ? space->InverseTransformDirection(worldVelocity) : worldVelocity;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

// Fires the repeats whose time lies in (from, to], plus those exactly at from when includeStart is
// set, so adjoining windows never fire one twice. With time 0, interval 0.5 and three cycles,
// repeats fall at 0, 0.5 and 1; a window from 0.4 to 0.6 fires only the second.
void ParticleSystem::EmitBursts(float from, float to, bool includeStart) {
    float duration = std::max(main.duration, kMinDuration);
    for (const Burst& burst : emission.bursts) {
        float interval = std::max(burst.repeatInterval, kMinRepeatInterval);
        for (int k = 0; burst.cycleCount <= 0 || k < burst.cycleCount; ++k) {
            float at = burst.time + static_cast<float>(k) * interval;
            if (at > to || at >= duration) break;
            if (at > from || (includeStart && at >= from)) {
                for (int i = 0; i < burst.count; ++i) EmitOne();
            }
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (state_ != State::Playing) return;
    // Written as a negated test so that NaN becomes 0 as well. A step of 0 still fires the bursts
    // due at the cycle start.
    if (!(dt > 0.f)) dt = 0.f;

    float gravityScale = main.gravityModifier.Evaluate();
    Vector3 gravity = Physics::gravity() * gravityScale;
    if (Transform* space = SimulationSpaceTransform(); space && gravityScale != 0.f) {
        gravity = space->InverseTransformDirection(gravity);
    }
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.f;
    });
    for (Particle& p : particles_) {
        // Velocity changes before position. From rest, with gravity -9.81 and dt 0.1, the speed
        // becomes -0.981 and the particle moves -0.0981 in this same step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }

    if (emitting_) {
        float duration = std::max(main.duration, kMinDuration);
        float remaining = dt;
        float rate = emission.enabled ? std::max(emission.rateOverTime.Evaluate(), 0.f) : 0.f;
        // Splits the step at cycle ends. With duration 1, time 0.9 and dt 0.3, the first pass
        // covers 0.1 and wraps, and the second covers the other 0.2.
        for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
            float segment = std::min(remaining, std::max(duration - time_, 0.f));
            if (emission.enabled) {
                EmitBursts(time_, time_ + segment, cycleStart_);
                rateCarry_ += rate * segment;
                // At 10 per second and a segment of 0.25 s the carry is 2.5: two are emitted and
                // 0.5 is kept, so the next such segment gives three. The epsilon can leave the
                // carry slightly below zero, which evens out later.
                int count = static_cast<int>(std::floor(rateCarry_ + kRateEpsilon));
                rateCarry_ -= static_cast<float>(count);
                for (int i = 0; i < count; ++i) EmitOne();
            }
            cycleStart_ = false;
            time_ += segment;
            remaining -= segment;
            if (time_ >= duration) {
                if (!main.loop) {
                    time_ = duration;
                    emitting_ = false;
                    break;
                }
                time_ = 0.f;
                // Set even when no time remains, so bursts at time 0 fire at the start of the next
                // step.
                cycleStart_ = true;
            }
            if (remaining <= 0.f) break;
        }
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

// Affects this system alone, not its children, and drops its particles at once.
void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    if (state_ != State::Playing) return;
    float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(dt * main.simulationSpeed);
}

}  // namespace engine
