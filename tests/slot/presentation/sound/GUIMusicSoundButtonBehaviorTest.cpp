#include "slot/presentation/sound/GUIMusicSoundButtonBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AuManager.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/sound/SoundMaster.h"

namespace {

std::shared_ptr<engine::Sprite> NamedSprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class GUIMusicSoundButtonBehaviorTest : public presentationtest::PresentationTest {
protected:
    SoundMaster* MakeMaster() {
        Make("Audio")->AddComponent<AuManager>();
        return Make("Sound")->AddComponent<SoundMaster>();
    }
    struct SwitchButton {
        GUIMusicSoundButtonBehavior* behavior = nullptr;
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* label = nullptr;
    };
    SwitchButton MakeButton(SoundMusic kind) {
        SwitchButton b;
        auto* go = Make(kind == SoundMusic::Sound ? "SoundButton" : "MusicButton");
        b.image = go->AddComponent<engine::Image>();
        b.button = go->AddComponent<engine::Button>();
        b.icon = engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
        b.label = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
        b.behavior = go->AddComponent<GUIMusicSoundButtonBehavior>();
        b.behavior->soundOrMusic = kind;
        b.behavior->iconOnOff = b.icon;
        b.behavior->textOnOff = b.label;
        b.behavior->buttonSpriteOn = buttonOn;
        b.behavior->buttonSpriteOff = buttonOff;
        b.behavior->iconSpriteOn = iconOn;
        b.behavior->iconSpriteOff = iconOff;
        b.behavior->textOn = "ON";
        b.behavior->textOff = "OFF";
        return b;
    }
    void ExpectShows(const SwitchButton& b, bool on) {
        EXPECT_EQ(b.image->sprite, on ? buttonOn : buttonOff);
        EXPECT_EQ(b.icon->sprite, on ? iconOn : iconOff);
        EXPECT_EQ(b.label->text(), on ? "ON" : "OFF");
    }

    std::shared_ptr<engine::Sprite> buttonOn = NamedSprite("buttonOn");
    std::shared_ptr<engine::Sprite> buttonOff = NamedSprite("buttonOff");
    std::shared_ptr<engine::Sprite> iconOn = NamedSprite("iconOn");
    std::shared_ptr<engine::Sprite> iconOff = NamedSprite("iconOff");
};

TEST_F(GUIMusicSoundButtonBehaviorTest, WaitsForTheManagerAndClicksFlipItsOwnSwitch) {
    SwitchButton sound = MakeButton(SoundMusic::Sound);
    SwitchButton music = MakeButton(SoundMusic::Music);
    Frames(3);
    sound.button->Press();  // no manager yet: nothing happens
    EXPECT_EQ(sound.label->text(), "");
    SoundMaster* master = MakeMaster();
    Frames(2);
    ExpectShows(sound, master->SoundOn());
    ExpectShows(music, master->MusicOn());
    ASSERT_TRUE(master->SoundOn());
    ASSERT_TRUE(master->MusicOn());

    sound.button->Press();
    EXPECT_FALSE(master->SoundOn());
    EXPECT_TRUE(master->MusicOn());
    ExpectShows(sound, false);
    ExpectShows(music, true);  // the music button keeps showing the music switch

    music.button->Press();
    EXPECT_FALSE(master->MusicOn());
    ExpectShows(music, false);
    ExpectShows(sound, false);
    sound.button->Press();
    ExpectShows(sound, true);
    ExpectShows(music, false);
}

TEST_F(GUIMusicSoundButtonBehaviorTest, OneBindingPerButtonAndMissingPartsAreSkipped) {
    SoundMaster* master = MakeMaster();
    SwitchButton sound = MakeButton(SoundMusic::Sound);
    sound.behavior->iconOnOff.Reset();
    sound.behavior->textOnOff.Reset();
    Frames(2);
    sound.behavior->Start();  // a second start must not bind the click twice
    EXPECT_EQ(sound.button->onClick.ListenerCount(), 1u);
    sound.button->Press();
    EXPECT_FALSE(master->SoundOn());
    EXPECT_EQ(sound.image->sprite, buttonOff);
    EXPECT_EQ(sound.label->text(), "");

    engine::LogCapture log;
    auto* bare = Make("NoButton")->AddComponent<GUIMusicSoundButtonBehavior>();
    Frames(2);
    EXPECT_TRUE(log.Contains(GUIMusicSoundButtonBehavior::kNoButton));
    bare->ToggleSwitch();
    EXPECT_TRUE(master->SoundOn()) << "a toggle from code still flips the switch";
}

TEST_F(GUIMusicSoundButtonBehaviorTest, DestroyedButtonsLeaveTheManager) {
    SoundMaster* master = MakeMaster();
    const std::size_t before = master->ChangeSoundOnEvent.Count();
    const std::size_t musicBefore = master->ChangeMusicOnEvent.Count();
    SwitchButton sound = MakeButton(SoundMusic::Sound);
    Frames(2);
    EXPECT_EQ(master->ChangeSoundOnEvent.Count(), before + 1);
    engine::Destroy(sound.behavior->gameObject());
    Frames(1);
    EXPECT_EQ(master->ChangeSoundOnEvent.Count(), before);
    EXPECT_EQ(master->ChangeMusicOnEvent.Count(), musicBefore);
    master->SetSound(false);
}

}  // namespace
