/*
 * Spawns coins from templates as children of this object and animates them in one of two ways.
 * Jump scatters them and gives each a coroutine that throws it under gravity until its life time
 * ends. MoveToTarget lets them pop up in turn, drift and fly to the target, with startEvent and
 * endEvent raised around the flights. Both refill coins_ through CreateCoins, so running
 * animations hold their own references and destroy their own coins.
 */
#include "slot/presentation/effects/CoinProcAnim.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/effects/TweenHelpers.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(CoinProcAnim)

using engine::Vector3;

// Draws each axis on its own, so the points fill the box between the two corners.
Vector3 CoinProcAnim::RandomBetween(Vector3 a, Vector3 b) {
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    const float z = engine::Random::Range(a.z, b.z);
    return {x, y, z};
}

void CoinProcAnim::Start() {
    if (autoJump) StartCoroutine(AutoJump());
}

engine::Routine CoinProcAnim::AutoJump() {
    co_await engine::WaitForSeconds(autoJumpdelay);
    Jump();
}

void CoinProcAnim::CreateCoins() {
    // Drops only the references; coins of an earlier call stay alive until their own animation
    // destroys them.
    coins_.clear();
    const std::size_t templates = coinTemplates.size();
    for (int i = 0; i < coinsCount; ++i) {
        // Takes the templates in turn: 5 coins from 3 templates use 0, 1, 2, 0, 1. Callers must
        // rule out an empty template list first, as the remainder would divide by zero.
        engine::GameObject* original = coinTemplates[static_cast<std::size_t>(i) % templates].Get();
        // An empty template slot costs its coins, so coins_ can end up shorter than coinsCount.
        if (!original) continue;
        engine::GameObject* coin = engine::Instantiate(original, transform());
        if (!coin) continue;
        coin->SetActive(true);  // templates are kept inactive
        coins_.emplace_back(coin);
    }
}

void CoinProcAnim::Jump() {
    engine::Log::Info(kJumpLog);
    if (coinTemplates.empty()) return;
    CreateCoins();
    for (const engine::Ref<engine::GameObject>& ref : coins_) {
        engine::GameObject* coin = ref.Get();
        if (!coin) continue;
        engine::Transform* t = coin->transform();
        t->SetLocalPosition(RandomBetween({-radius, -radius, 0.f}, {radius, radius, 0.f}));
        t->SetLocalEulerAngles({0.f, 0.f, engine::Random::Range(-kMaxTilt, kMaxTilt)});
        t->SetLocalScale(t->localScale() * coinScale);
        StartCoroutine(JumpRoutine(coin, engine::Random::Range(0.f, maxDelay)));
    }
}

engine::Routine CoinProcAnim::JumpRoutine(engine::Ref<engine::GameObject> coin, float delay) {
    co_await engine::WaitForSeconds(delay);
    const Vector3 v = RandomBetween(V01, V02);
    const Vector3 a{0.f, -gravity, 0.f};
    // Read after the delay, so the throw starts from where the coin is at that moment.
    const Vector3 p0 = coin ? coin->transform()->localPosition() : Vector3{};
    float t = 0.f;
    while (t < lifeTime) {
        t += engine::Time::deltaTime();
        // The position follows from the total time, not from the previous frame. With an upward
        // speed of 10 and gravity 20, the coin is 5 - 2.5 = 2.5 above its start after half a
        // second.
        if (engine::GameObject* live = coin.Get()) live->transform()->SetLocalPosition(p0 + v * t + a * (t * t / 2.f));
        co_await engine::WaitForEndOfFrame{};
    }
    if (engine::GameObject* live = coin.Get()) engine::Destroy(live);
}

void CoinProcAnim::MoveToTarget() {
    engine::Log::Info(kMoveToTargetLog);
    if (!target || coinTemplates.empty()) return;
    CreateCoins();
    // One random delay shifts the whole group; the coins then follow each other by kPopStagger.
    float delay = engine::Random::Range(0.f, maxDelay);
    for (const engine::Ref<engine::GameObject>& ref : coins_) {
        engine::GameObject* coin = ref.Get();
        if (!coin) continue;
        engine::Transform* t = coin->transform();
        t->SetLocalPosition(RandomBetween({-maxOffset.x, 0.f, 0.f}, {maxOffset.x, maxOffset.y, 0.f}));
        // The full size has to be read before the scale is set to zero for the pop.
        const Vector3 scale = t->localScale() * coinScale;
        t->SetLocalScale(Vector3::zero());
        // The callback needs its own copy, because the loop's reference points into coins_, which
        // the next call clears.
        engine::Ref<engine::GameObject> coinRef = ref;
        SimpleTween::Value(coin, Vector3::zero(), scale * kPopScale, kPopTime)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetDelay(delay)
            .SetOnUpdate([coinRef](Vector3 s) {
                if (engine::GameObject* live = coinRef.Get()) live->transform()->SetLocalScale(s);
            });
        StartDrift(coin);
        delay += kPopStagger;
    }
    // A second pass, so that delay already includes the stagger of all the pops when the first
    // flight is timed. Each further flight waits kFlightStagger longer.
    for (const engine::Ref<engine::GameObject>& ref : coins_) {
        if (engine::GameObject* coin = ref.Get()) Fly(coin, delay + kFlightLead);
        delay += kFlightStagger;
    }
}

void CoinProcAnim::StartDrift(engine::GameObject* coin) {
    // One sign for both axes sends the coin along a diagonal, up or down.
    const float sign = engine::Random::Range(0, 2) == 0 ? -1.f : 1.f;
    const Vector3 step = Vector3{randomSpeed, randomSpeed, 0.f} * sign;
    engine::Ref<engine::GameObject> coinRef(coin);
    SimpleTween::Value(coin, 0.f, 1.f, kDriftTime).SetOnUpdate([coinRef, step](float v) {
        engine::GameObject* live = coinRef.Get();
        if (!live) return;
        engine::Transform* t = live->transform();
        // Steps away during the first half of the tween and back during the second, relative to
        // the current position.
        t->SetLocalPosition(v < 0.5f ? t->localPosition() + step : t->localPosition() - step);
    });
}

void CoinProcAnim::Fly(engine::GameObject* coin, float delay) {
    engine::Ref<engine::GameObject> coinRef(coin);
    // Shared by both ways out, so a coin whose target has vanished is removed at once and not left
    // hanging.
    auto arrive = [coinRef] {
        if (engine::GameObject* live = coinRef.Get()) engine::Destroy(live);
    };
    engine::GameObject* goal = target.Get();
    if (!goal) {
        arrive();
        return;
    }
    engine::Ref<CoinProcAnim> self(this);
    // Scheduled with the same delay as the move below, so startEvent accompanies the coin's
    // departure.
    TweenHelpers::DelayAction(gameObject(), delay, [self] {
        if (CoinProcAnim* anim = self.Get()) anim->startEvent.Invoke();
    });
    // Both end points are read now, before the delay, so a target that moves later isn't followed.
    SimpleTween::Move(coin, transform()->position(), goal->transform()->position(), moveTime)
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack([self, arrive] {
            // Only the event depends on this component; the coin is destroyed even if the
            // component is gone by then.
            if (CoinProcAnim* anim = self.Get()) anim->endEvent.Invoke();
            arrive();
        });
}
