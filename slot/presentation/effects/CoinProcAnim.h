#pragma once
// Coin effects made by code: copies of coin templates under this object. Jump throws a burst of
// coins on ballistic paths that vanish after lifeTime seconds (the jackpot's and the chest game's
// coin fountains); MoveToTarget pops a burst into view, lets the coins drift and flies them one
// after another to target, raising startEvent and endEvent for each. Every coin owns its animation:
// a jump is a routine of this component, the pop-in, drift and flight are kit tweens on the coin.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class GameObject;
}

class CoinProcAnim : public engine::Behaviour {
    ENGINE_COMPONENT(CoinProcAnim, engine::Behaviour)
public:
    static constexpr std::string_view kJumpLog = "CoinProcAnim: jump";
    static constexpr std::string_view kMoveToTargetLog = "CoinProcAnim: move to target";
    // Start rotation of a jumping coin, degrees either way about z.
    static constexpr float kMaxTilt = 30.f;
    // Pop-in: the coin grows to this times its scaled size over kPopTime seconds.
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopTime = 0.1f;
    static constexpr float kPopStagger = 0.03f;
    // Flights start kFlightLead after the pop-ins and kFlightStagger apart.
    static constexpr float kFlightLead = 0.1f;
    static constexpr float kFlightStagger = 0.15f;
    // A popping coin drifts one way for the first half of this time and back for the second.
    static constexpr float kDriftTime = 10.f;

    float coinScale = 1.f;
    int coinsCount = 5;
    float maxDelay = 1.f;          // upper bound of the random start delay, seconds
    float gravity = 9.8f;          // local units per second squared, downwards
    float lifeTime = 4.f;          // seconds a jumping coin lives after its jump begins
    engine::Vector3 V01{1, 2, 0};  // corners of the box of start velocities, local units per second
    engine::Vector3 V02{1, 2, 0};
    // Used in turn: coin i copies template i mod count.
    std::vector<engine::Ref<engine::GameObject>> coinTemplates;
    float radius = 1.f;  // half size of the square where jumping coins appear
    bool autoJump = false;
    float autoJumpdelay = 0.f;
    engine::Ref<engine::GameObject> target;
    float moveTime = 1.f;         // seconds of each coin's flight to target
    engine::Vector2 maxOffset{};  // spread of popping coins: x in [-x, x], y in [0, y]
    float randomSpeed = 1.f;      // drift per tween update (not per second), local units
    EaseAnim ease = EaseAnim::EaseLinear;
    ENGINE_FIELDS(coinScale, coinsCount, maxDelay, gravity, lifeTime, V01, V02, coinTemplates, radius, autoJump,
                  autoJumpdelay, target, moveTime, maxOffset, randomSpeed, ease)

    engine::UiEvent<> startEvent;
    engine::UiEvent<> endEvent;

    void Jump();
    void MoveToTarget();

    // The coins of the last burst (destroyed ones read as null).
    const std::vector<engine::Ref<engine::GameObject>>& Coins() const { return coins_; }

    void Start() override;

    // Each component drawn uniformly between the two corners' components.
    static engine::Vector3 RandomBetween(engine::Vector3 a, engine::Vector3 b);

private:
    void CreateCoins();
    engine::Routine AutoJump();
    engine::Routine JumpRoutine(engine::Ref<engine::GameObject> coin, float delay);
    void StartDrift(engine::GameObject* coin);
    void Fly(engine::GameObject* coin, float delay);

    std::vector<engine::Ref<engine::GameObject>> coins_;
};
