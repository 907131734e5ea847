#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AuManager.h"
#include "foundation/ui/FillSlider.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/input/ToggleButton.h"
#include "slot/presentation/sound/ButtonClickSound.h"
#include "slot/presentation/sound/SoundGUIController.h"
#include "slot/presentation/sound/SoundMaster.h"
#include "slot/presentation/sound/StartMusic.h"
#include "slot/presentation/sound/VolumeController.h"

namespace {

using Lines = std::vector<std::string>;

// A fill slider that remembers what it was asked to show.
class RecordingFill : public FillSlider {
public:
    std::vector<float> shown;
    void SetFillAmount(float fillAmount) override { shown.push_back(fillAmount); }
};

class SoundSettingsControlsTest : public presentationtest::PresentationTest {
protected:
    SoundMaster* MakeMaster() {
        Make("Audio")->AddComponent<AuManager>();
        return Make("Sound")->AddComponent<SoundMaster>();
    }
    SoundGUIController* MakeRelay() {
        auto* relay = Make("Relay")->AddComponent<SoundGUIController>();
        auto noteBool = [this](const char* what) {
            return [this, what](bool on) { lines.push_back(std::string(what) + (on ? " on" : " off")); };
        };
        auto noteFloat = [this](const char* what) {
            return [this, what](float v) { lines.push_back(std::string(what) + " " + std::to_string(v)); };
        };
        relay->LoadVolumeEvent.AddListener(noteFloat("load volume"));
        relay->LoadMusicVolumeEvent.AddListener(noteFloat("load music volume"));
        relay->LoadSoundOnEvent.AddListener(noteBool("load sound"));
        relay->LoadMusicOnEvent.AddListener(noteBool("load music"));
        relay->ChangeVolumeEvent.AddListener(noteFloat("volume"));
        relay->ChangeMusicVolumeEvent.AddListener(noteFloat("music volume"));
        relay->SoundOnOffEvent.AddListener(noteBool("sound"));
        relay->MusicOnOffEvent.AddListener(noteBool("music"));
        return relay;
    }
    Lines lines;
};

TEST_F(SoundSettingsControlsTest, RelayConnectsOnceTheManagerExistsAndShowsAudibleSwitches) {
    engine::Prefs::SetFloat(SoundMaster::kVolumeKey, 0.f);
    SoundGUIController* relay = MakeRelay();
    Frames(3);
    EXPECT_FALSE(relay->IsConnected());
    EXPECT_TRUE(lines.empty());

    SoundMaster* master = MakeMaster();
    Frames(2);
    ASSERT_TRUE(relay->IsConnected());
    // Sound is on but silent: the switches read off.
    EXPECT_EQ(lines, (Lines{"load volume 0.000000", "load music volume 0.000000", "load sound off", "load music off"}));
    lines.clear();

    master->SetVolume(0.1f);
    EXPECT_EQ(lines, (Lines{"volume 0.100000", "sound on", "music volume 0.100000", "music on"}));
    lines.clear();
    relay->ToggleSound();
    relay->ToggleMusik();
    EXPECT_EQ(lines, (Lines{"sound off", "music off"}));
    EXPECT_FALSE(master->SoundOn());
    EXPECT_FALSE(master->MusicOn());
}

TEST_F(SoundSettingsControlsTest, DestroyedRelayHearsNothingMore) {
    SoundMaster* master = MakeMaster();
    SoundGUIController* relay = MakeRelay();
    Frames(2);
    ASSERT_TRUE(relay->IsConnected());
    engine::Destroy(relay->gameObject());
    Frames(1);
    lines.clear();
    master->SetVolume(0.5f);
    master->SetSound(false);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(master->ChangeVolumeEvent.Count(), 0u);
}

TEST_F(SoundSettingsControlsTest, VolumeButtonsStepByATenthWithinTheRange) {
    SoundMaster* master = MakeMaster();
    auto* controller = Make("Volume")->AddComponent<VolumeController>();
    auto* fill = Make("Fill")->AddComponent<RecordingFill>();
    controller->volumeSlider = fill;
    Frames(2);
    EXPECT_EQ(fill->shown, (std::vector<float>{1.f}));
    std::vector<float> changes;
    master->ChangeVolumeEvent.Subscribe([&changes](float v) { changes.push_back(v); });

    controller->VolumePlusButton_Click();  // already at 1
    EXPECT_TRUE(changes.empty());
    controller->SetVolume(0.05f);
    controller->VolumeMinusButton_Click();
    EXPECT_FLOAT_EQ(master->Volume(), 0.f);
    EXPECT_EQ(fill->shown, (std::vector<float>{1.f, 0.05f, 0.f}));
}

TEST_F(SoundSettingsControlsTest, ToggleButtonRedrawsAndRaisesOnlyOnPress) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Toggle");
    auto* image = go->AddComponent<engine::Image>();
    auto* text =
        engine::GameObject::CreateWith<engine::RectTransform>("Label", go->transform())->AddComponent<engine::Text>();
    auto* toggle = go->AddComponent<ToggleButton>();
    toggle->onSprite = std::make_shared<engine::Sprite>();
    toggle->offSprite = std::make_shared<engine::Sprite>();
    toggle->onOffText = text;
    toggle->onText = "ON";
    toggle->offText = "OFF";
    int clicks = 0;
    toggle->clickEvent.AddListener([&clicks] { ++clicks; });

    toggle->SetIsOn(true);
    EXPECT_EQ(image->sprite, toggle->onSprite);
    EXPECT_EQ(text->text(), "ON");
    EXPECT_EQ(clicks, 0);

    engine::PointerEventData press;
    toggle->OnPointerDown(press);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(image->sprite, toggle->offSprite);
    EXPECT_EQ(text->text(), "OFF");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SoundSettingsControlsTest, ClickSoundAndStartMusic) {
    SoundMaster* master = MakeMaster();
    master->buttonClick = std::make_shared<engine::AudioClip>();
    master->buttonClick->length = 0.5f;
    auto track = std::make_shared<engine::AudioClip>();
    track->length = 60.f;
    Make("Music")->AddComponent<StartMusic>()->startClip = track;
    engine::GameObject* buttonObject = engine::GameObject::CreateWith<engine::RectTransform>("Button");
    auto* button = buttonObject->AddComponent<engine::Button>();
    buttonObject->AddComponent<ButtonClickSound>();
    Frames(2);
    EXPECT_EQ(master->MusicSource()->clip, track);

    button->Press();
    EXPECT_TRUE(AuManager::instance()->soundSource->isPlaying());
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

}  // namespace
