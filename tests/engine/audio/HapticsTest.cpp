/*
 * Checks that haptic calls reach a recording back end in order, with their arguments and the game
 * time, and that an unsupported device or an engine reset keeps them away from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestUtil.h"
#include "engine/audio/Haptics.h"

using namespace engine;

namespace {

using Kind = HapticEvent::Kind;

class HapticsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_shared<RecordingHapticsBackend>();
        Haptics::SetBackend(backend);
    }
    std::shared_ptr<RecordingHapticsBackend> backend;
};

TEST_F(HapticsTest, CallsAreRecordedInOrderWithTheirArguments) {
    Haptics::Initialize();
    Frames(3, 0.5f);
    Haptics::Vibrate(40);
    Haptics::Vibrate(0);  // nothing to feel
    Haptics::DefaultVibrate();
    Haptics::ImpactLight();
    Haptics::ImpactHeavy();
    Haptics::Release();
    // Seven calls give six events because the zero-length vibration is dropped, which puts the
    // light impact at index 3.
    ASSERT_EQ(backend->events.size(), 6u);
    EXPECT_EQ(backend->events[1].kind, Kind::Vibrate);
    EXPECT_EQ(backend->events[1].milliseconds, 40);
    EXPECT_DOUBLE_EQ(backend->events[1].time, 1.5);
    EXPECT_EQ(backend->events[3].impact, HapticImpact::Light);
    EXPECT_EQ(backend->events[4].impact, HapticImpact::Heavy);
    EXPECT_EQ(backend->Count(Kind::Release), 1u);
}

TEST_F(HapticsTest, AnUnsupportedDeviceIgnoresEverything) {
    Haptics::SetSupported(false);
    Haptics::Vibrate(100);
    Haptics::ImpactMedium();
    EXPECT_TRUE(backend->events.empty());
    // The reset restores the support flag too. The fixture still holds the old back end, so its
    // list can show that nothing more arrived.
    Engine::Reset();
    EXPECT_TRUE(Haptics::supported());
    Haptics::Vibrate(100);  // the back end went back to the silent one
    EXPECT_TRUE(backend->events.empty());
}

}  // namespace
