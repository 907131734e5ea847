#pragma once
// The lucky wheel's pointer: each pin of the turning wheel that hits it swings it to 20 degrees and
// back, with a spark and a tick. A hit during a swing restarts it from where the pointer is.
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics2D.h"

class ZyTurntablePointer : public engine::Behaviour, public engine::Collision2DHandler {
    ENGINE_COMPONENT(ZyTurntablePointer, engine::Behaviour)
public:
    static constexpr std::string_view kPinName = "WheelPin";
    static constexpr float kSwingAngle = 20.f;
    static constexpr float kSwingSeconds = 0.2f;

    engine::Ref<engine::ParticleSystem> pointerParticle;
    ENGINE_FIELDS(pointerParticle)

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // One tick of a pin.
    void Tick();
};
