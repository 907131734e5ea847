/*
 * Follows a single particle through a play, a delay and the pull towards a target. The fixture
 * configures a system that emits one motionless particle and an attractor on the same object. Play
 * starts the system and, once the delay has passed, the attractor switches the simulation space to
 * Custom and shortens the particle's remaining way by a tenth per frame. A further Play undoes
 * that state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/ParticleAttractor.h"

namespace {

using engine::Vector3;

class ParticleAttractorTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Sparks");
        // The object stays inactive while it is set up, so that the system cannot start before
        // playOnAwake is turned off and the attractor has its delay.
        go->SetActive(false);
        system = go->AddComponent<engine::ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = false;
        // With no speed and a lifetime far longer than the test, the attractor is the sole cause
        // of the movement measured.
        system->main.startSpeed = 0.f;
        system->main.startLifetime = 10.f;
        system->emission.rateOverTime = 0.f;
        system->emission.bursts = {engine::Burst{0.f, 1, 1, 0.01f}};
        attractor = go->AddComponent<ParticleAttractor>();
        attractor->flyToTarget = true;
        attractor->delay = 0.1f;
        go->SetActive(true);
        target = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>("Target")->transform());
        target->SetPosition({10, 0, 0});
    }
    engine::ParticleSystem* system = nullptr;
    ParticleAttractor* attractor = nullptr;
    engine::RectTransform* target = nullptr;
};

TEST_F(ParticleAttractorTest, AfterTheDelayParticlesCoverAShareOfTheWayEachFrame) {
    // The attractor found the system on its own object; the fixture does not assign it.
    EXPECT_EQ(attractor->system.Get(), system);
    attractor->Play(target);
    Frames(3);  // played at the end of the first frame, emitted on the next
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(attractor->attracting);
    std::vector<engine::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 1);
    // Moving the particle to distance 5 by hand gives the pull a known start: successive frames
    // leave 4.5, 4.05 and so on.
    particles[0].position = {3, 4, 0};
    system->SetParticles(particles);
    // The delay of 0.1 s is six frames. Three frames after Play were too early, while nine are
    // enough for the pull to have begun.
    Frames(6);
    ASSERT_TRUE(attractor->attracting);
    EXPECT_EQ(system->main.simulationSpace, engine::ParticleSystemSimulationSpace::Custom);
    ASSERT_EQ(system->GetParticles(particles), 1);
    const float before = particles[0].position.Magnitude();
    EXPECT_GT(before, 0.5f);
    EXPECT_LT(before, 5.f);  // already pulled for a few frames
    Frames(1);
    system->GetParticles(particles);
    EXPECT_NEAR(particles[0].position.Magnitude(), before * 0.9f, 1e-3f);

    attractor->Play();  // a new play starts in the system's own space without the pull
    EXPECT_EQ(system->main.simulationSpace, engine::ParticleSystemSimulationSpace::Local);
    EXPECT_FALSE(attractor->attracting);
}

}  // namespace
