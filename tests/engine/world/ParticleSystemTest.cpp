#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Random.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"

using namespace engine;

namespace {

class ParticleSystemTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        Random::ClearScript();
        EngineTest::TearDown();
    }
    // An inactive system set up by the caller, then activated (playOnAwake starts it).
    ParticleSystem* Make(float rate, float lifetime, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Coins", parent);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = rate;
        ps->main.startLifetime = lifetime;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieOfAge) {
    // A lifetime a little over 30 frames keeps the counts clear of float rounding.
    ParticleSystem* ps = Make(60, 0.51f);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Frames(20);
    EXPECT_EQ(ps->particleCount(), 20);
    Frames(40);  // steady: the particles of this frame and the 30 before
    EXPECT_EQ(ps->particleCount(), 31);
    ps->emission.rateOverTime = 30;  // one every other frame
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST_F(ParticleSystemTest, StartValuesUseTheScriptedRandomInOrder) {
    ParticleSystem* ps = Make(0, 5);
    ps->main.startLifetime = MinMaxCurve(1, 3);
    ps->main.startSpeed = MinMaxCurve(0, 10);
    ps->main.startSize = MinMaxCurve(1, 2);
    ps->shape.enabled = true;
    ps->shape.radius = 2;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform()->SetPosition({5, 0, 0});
    // lifetime, speed, size, direction angle (0.25 of 360: straight up), radius fraction.
    Random::Script({0.5, 0.2, 1.0, 0.25, 0.5});
    ps->Emit(1);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    std::vector<Particle> particles;
    ASSERT_EQ(ps->GetParticles(particles), 1);
    const Particle& p = particles[0];
    EXPECT_FLOAT_EQ(p.startLifetime, 2);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 2);
    EXPECT_FLOAT_EQ(p.startSize, 2);
    EXPECT_NEAR(p.position.x, 5, 1e-4f);
    EXPECT_NEAR(p.position.y, 1, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 2, 1e-4f);
    EXPECT_NEAR(p.totalVelocity().x, 0, 1e-4f);
}

TEST_F(ParticleSystemTest, BurstsFireEachCycleAndAOneShotSystemStopsWhenEmpty) {
    ParticleSystem* ps = Make(0, 0.5f);
    ps->main.duration = 1;
    ps->emission.bursts = {{0.f, 5, 1, 0.01f}, {0.5f, 2, 2, 0.1f}};
    ps->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(40);  // 0.683 s: both repeats of the second burst; the first five are gone
    EXPECT_EQ(ps->particleCount(), 4);
    Frames(21);  // into the second cycle: the time 0 burst again; those of 0.5 s have died
    EXPECT_NEAR(ps->time(), 2.f / 60.f, 1e-3f);
    EXPECT_EQ(ps->particleCount(), 7);

    ps->main.loop = false;
    Frames(60);  // the cycle ends, emission stops
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the last ones still live
    Frames(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopPauseAndChildren) {
    ParticleSystem* parent = Make(60, 1);
    ParticleSystem* child = Make(60, 1, parent->transform());
    child->main.playOnAwake = false;
    child->gameObject()->SetActive(true);
    parent->main.playOnAwake = false;
    parent->gameObject()->SetActive(true);
    EXPECT_TRUE(child->isStopped());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    Frames(10);
    parent->Pause();
    Frames(10);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(child->particleCount(), 10);

    parent->Stop();  // emitting stops, particles live on
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(parent->isEmitting());
    Frames(61);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());

    parent->Play(false);
    Frames(5);
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());
}

TEST_F(ParticleSystemTest, ParticlesWrittenBackReplaceTheLiveOnes) {
    ParticleSystem* ps = Make(0, 5);
    ps->main.startSpeed = 0;
    ps->main.gravityModifier = 1;
    Physics::SetGravity({0, -6, 0});
    ps->gameObject()->SetActive(true);
    ps->Emit(3);
    std::vector<Particle> particles;
    ps->GetParticles(particles);
    particles[1].remainingLifetime = 0;  // dies
    particles[2].position = {1, 1, 1};
    ps->SetParticles(particles);
    ASSERT_EQ(ps->particleCount(), 2);
    Frames(6);  // 0.1 s of fall from rest
    ps->GetParticles(particles);
    EXPECT_NEAR(particles[1].velocity.y, -0.6f, 1e-4f);
    EXPECT_LT(particles[1].position.y, 1.f);

    ps->Stop();
    ps->SetParticles({}, 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, SimulateAdvancesAtOnceAndPauses) {
    ParticleSystem* ps = Make(10, 5);
    ps->gameObject()->SetActive(true);
    ps->Simulate(1.f);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPaused());
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();
    Frames(6);
    EXPECT_EQ(ps->particleCount(), 11);
    ps->gameObject()->SetActive(false);  // deactivation clears
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
