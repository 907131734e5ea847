/*
 * Sends vibration requests through the public calls and reads back what a recording backend
 * received. The fixture puts in a new recorder for each test, so event counts start from nothing.
 * The first test covers the switch held by the audio manager, the second the component with its
 * own vibrate flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/audio/Haptics.h"
#include "engine/input/Device.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/audio/AuManager.h"
#include "foundation/audio/HapticSwitch.h"
#include "foundation/audio/VibrateUtil.h"

namespace {

using Kind = engine::HapticEvent::Kind;

class VibrateUtilTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        haptics = std::make_shared<engine::RecordingHapticsBackend>();
        engine::Haptics::SetBackend(haptics);
    }
    std::shared_ptr<engine::RecordingHapticsBackend> haptics;
};

TEST_F(VibrateUtilTest, FollowsTheVibrationSwitchOnEveryPlatform) {
    VibrateUtil::Vibrate(50);  // no audio manager: the switch reads off
    AuManager* au = engine::GameObject::Create("Audio")->AddComponent<AuManager>();
    VibrateUtil::Vibrate(50);
    // One event after two calls shows that the call made before AuManager existed was dropped, not
    // queued.
    ASSERT_EQ(haptics->Count(Kind::Vibrate), 1u);
    EXPECT_EQ(haptics->events.back().milliseconds, 50);
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    VibrateUtil::VibrateLong(300);
    // On IPhonePlayer the 300 ms request arrives as DefaultVibrate, a different kind of event.
    EXPECT_EQ(haptics->Count(Kind::DefaultVibrate), 1u);

    au->ChangeVibrateStatus();
    for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer,
                          engine::RuntimePlatform::OSXPlayer, engine::RuntimePlatform::WindowsPlayer}) {
        engine::Device::SetPlatform(platform);
        VibrateUtil::Vibrate(50);
    }
    // The two events date from before the switch was flipped, so the four platforms in the loop
    // added none.
    EXPECT_EQ(haptics->events.size(), 2u);
}

TEST_F(VibrateUtilTest, HapticSwitchTicksOnlyWhenOn) {
    HapticSwitch* haptic = engine::GameObject::Create("Haptic")->AddComponent<HapticSwitch>();
    EXPECT_EQ(HapticSwitch::instance(), haptic);
    EXPECT_EQ(haptics->Count(Kind::Initialize), 1u);
    haptic->Impact();
    // The vibrate flag starts off, so this Impact leaves no event.
    EXPECT_EQ(haptics->Count(Kind::Impact), 0u);
    haptic->vibrate = true;
    haptic->Impact();
    ASSERT_EQ(haptics->Count(Kind::Impact), 1u);
    EXPECT_EQ(haptics->events.back().impact, engine::HapticImpact::Light);
    engine::Destroy(haptic->gameObject());
    Frames(1);
    EXPECT_EQ(haptics->Count(Kind::Release), 1u);
}

}  // namespace
