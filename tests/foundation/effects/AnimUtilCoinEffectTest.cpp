/*
 * Runs coin bursts from template files written by each test and follows their particles frame by
 * frame. A coin effect first lets the burst emit for the given time, then takes over the
 * particles, flies them to the target and returns the burst to the pool. The promise settles at
 * the first landing, before the remaining coins arrive. Scripted random values fix the delay and
 * flight time of the coins, so the frame counts below depend on both the script and the emission
 * time. The canvas variant also needs a main camera and converts world points to canvas points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "foundation/AnimUtilTestUtil.h"
#include "foundation/ui/CanvasUtil.h"

namespace {

using engine::Vector3;
using foundationtest::AnimUtilTest;

// A burst with one coin system of count coins (still, long-lived, world space unless local) and
// one child that is not a coin system.
std::string BurstJson(int count, bool local) {
    // Zero start speed and rate leave exactly count motionless coins, so any movement seen comes
    // from the effect. The lifetime of 10 s outlasts the flights, and the gravity of 2 gives the
    // tests a non-zero value to see switched off and restored.
    const std::string space = local ? "0" : "1";
    return R"({"name": "CoinBurst", "children": [
        {"name": "cn_coins", "components": [
            {"type": "ParticleSystem",
             "main": {"loop": false, "startLifetime": {"constant": 10}, "startSpeed": {"constant": 0},
                      "gravityModifier": {"constant": 2}, "simulationSpace": )" +
           space + R"(},
             "emission": {"rateOverTime": {"constant": 0}, "bursts": [{"time": 0, "count": )" +
           std::to_string(count) + R"(}]}},
            {"type": "ParticleSystemRenderer"}]},
        {"name": "glow", "components": [{"type": "ParticleSystem"}]}]})";
}

class CoinEffectTest : public AnimUtilTest {
protected:
    // Gives null when no burst was spawned. Tests take the pointer while the burst is running and
    // keep it, since the pooled object still exists after it is deactivated.
    engine::ParticleSystem* CoinSystem() {
        engine::GameObject* coins = engine::GameObject::Find("cn_coins");
        return coins ? coins->GetComponent<engine::ParticleSystem>() : nullptr;
    }
};

TEST_F(CoinEffectTest, CoinsFlyToTheTargetAndTheFirstLandingResolves) {
    assets->Write("effects/CoinBurst.json", BurstJson(2, false));
    assets->Write("materials/CoinGold.json", R"({"shaderName": "coin", "color": [1, 0.8, 0, 1]})");
    // Start delays and flight times: coin 0 lands after 0 + 0.5 s, coin 1 after 0.2 + 0.8 s.
    engine::Random::Script({0.0, 0.0, 1.0, 1.0});
    AnimUtil::Promise promise = AnimUtil::PlayCoinEffect({1, 1, 0}, {4, 5, 0}, AnimUtil::kCoinTypeA, 0.5f);
    engine::ParticleSystem* system = CoinSystem();
    ASSERT_NE(system, nullptr);
    auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(renderer->sharedMaterial, nullptr);
    EXPECT_EQ(renderer->sharedMaterial->shaderName, "coin");
    engine::GameObject* burst = system->transform()->parent()->gameObject();
    EXPECT_EQ(burst->transform()->position(), (Vector3{1, 1, 0}));

    // Emission of 0.5 s takes 30 frames at 1/60 s; the extra frame lets the flight take over.
    // Gravity has to be off by then, or it would pull the coins from their paths.
    Frames(31);  // emitting, then the flight begins
    EXPECT_EQ(system->main.gravityModifier.constant, 0.f);
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 2);
    EXPECT_TRUE(promise.IsPending());

    Frames(31);  // 0.5 s into the flight: the first coin has landed
    EXPECT_TRUE(promise.IsResolved());
    ASSERT_EQ(system->GetParticles(particles), 1);
    // Now about 0.68 s into the flight phase, coin 1 has used some 0.48 s of its 0.8 s, yet easing
    // out has already brought it close to the target.
    Frames(10);
    system->GetParticles(particles);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_NEAR(particles[0].position.x, 4.f, 0.5f);  // nearly there, eased out
    EXPECT_NEAR(particles[0].position.y, 5.f, 0.5f);
    EXPECT_GT(particles[0].startSize, 0.9f);

    // Coin 1 needs 0.2 + 0.8 = 1 s, or 60 frames, and 66 have passed since the flight phase began.
    Frames(25);  // the last coin has landed: gravity back, burst back in the pool
    EXPECT_EQ(system->GetParticles(particles), 0);
    EXPECT_EQ(system->main.gravityModifier.constant, 2.f);
    EXPECT_FALSE(burst->activeSelf());
}

TEST_F(CoinEffectTest, LocalSpaceCoinsAimAtTheTargetRelativeToTheBurst) {
    assets->Write("effects/CoinBurst.json", BurstJson(1, true));
    engine::Random::Script({0.0, 0.0});
    AnimUtil::PlayCoinEffect({2, 0, 0}, {3, 4, 0}, AnimUtil::kCoinTypeA, 0.1f);
    engine::ParticleSystem* system = CoinSystem();
    Frames(33);  // 0.1 s of emission, then most of a 0.5 s flight
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 1);
    // Local particles are stored relative to the burst, so the target (3, 4, 0) seen from (2, 0,
    // 0) becomes (1, 4, 0). Using the world target directly would put the coin two units too far
    // along x.
    EXPECT_NEAR(particles[0].position.x, 1.f, 0.01f);
    EXPECT_NEAR(particles[0].position.y, 4.f, 0.01f);
}

// With no particle there is no landing to settle the promise, so only the fallback does. The burst
// itself does not wait for that and is pooled right after its 0.2 s, or 12 frames, of emission.
TEST_F(CoinEffectTest, ABurstWithoutCoinsResolvesOnlyAfterTheLongFallback) {
    assets->Write("effects/CoinBurst.json", BurstJson(0, false));
    AnimUtil::Promise promise = AnimUtil::PlayCoinEffect({}, {}, AnimUtil::kCoinTypeA, 0.2f);
    engine::GameObject* burst = CoinSystem()->transform()->parent()->gameObject();
    Frames(12);
    EXPECT_TRUE(burst->activeSelf());
    Frames(1);  // the frame after the emission: back to the pool
    EXPECT_FALSE(burst->activeSelf());
    engine::Engine::Advance(900.0, 1.f);
    EXPECT_TRUE(promise.IsPending());
    engine::Engine::Advance(100.0, 1.f);
    EXPECT_TRUE(promise.IsResolved());
}

TEST_F(CoinEffectTest, AMissingBurstOrCameraSkipsTheEffect) {
    engine::LogCapture log;
    EXPECT_TRUE(AnimUtil::PlayCoinEffect({}, {}, AnimUtil::kCoinTypeA, 0.8f).IsResolved());
    EXPECT_TRUE(AnimUtil::PlayCoinEffect({}, {}, AnimUtil::kCoinTypeA, 0.8f, "effects/Nope").IsResolved());
    EXPECT_TRUE(log.Contains(AnimUtil::kNoTemplate, engine::LogLevel::Warning));
    // The template now exists, so the missing camera is the only reason left for the next call to
    // skip the effect.
    assets->Write("effects/CoinBurst.json", BurstJson(1, false));
    EXPECT_TRUE(AnimUtil::PlayCoinEffectW({}, {}, AnimUtil::kCoinTypeA, 0.8f).IsResolved());
    EXPECT_TRUE(log.Contains(AnimUtil::kNoCamera, engine::LogLevel::Warning));
    EXPECT_EQ(engine::GameObject::Find("cn_coins"), nullptr);  // nothing was spawned
}

TEST_F(CoinEffectTest, OnTheCanvasTheBurstStandsAtTheCanvasPointOfTheWorldPoint) {
    auto* main = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    main->isMain = true;
    main->transform()->SetPosition({0, 0, -10});
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
    canvas->AddComponent<engine::Canvas>();
    // The camera and canvas must exist before this call, and AnimUtil is initialized again after
    // it because the fixture's effects root was made without a canvas.
    CanvasUtil::Init();
    AnimUtil::Init(host);  // the effects root now goes under the canvas
    ASSERT_EQ(AnimUtil::EffectsRoot()->parent(), canvas->transform());
    EXPECT_EQ(AnimUtil::EffectsRoot()->localScale(), Vector3::one());

    assets->Write("effects/CoinBurst.json", BurstJson(1, false));
    AnimUtil::PlayCoinEffectW({1, 1, 0}, {}, AnimUtil::kCoinTypeA, 0.2f);
    engine::Transform* burst = CoinSystem()->transform()->parent();
    EXPECT_EQ(burst->parent(), AnimUtil::EffectsRoot());
    const engine::Vector2 expected = CanvasUtil::World2Canvas({1, 1, 0});
    // Guards the next check: a conversion that merely gave zero would otherwise match a burst left
    // at the origin.
    EXPECT_NE(expected, engine::Vector2::zero());
    EXPECT_EQ(burst->localPosition(), (Vector3{expected.x, expected.y, 0}));
}

}  // namespace
