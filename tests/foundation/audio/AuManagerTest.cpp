/*
 * Drives AuManager against a recording audio backend and small asset files written for each test,
 * so playback is judged by the recorded events and the state of the audio sources. Preferences
 * feed the manager when it is created, and the first frame passes the switches on to the
 * SoundMaster, which is why most tests call MakeManagers and then step one frame. Clip lengths in
 * seconds matter only for voice lines, whose end is reached by stepping frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/audio/AuManager.h"
#include "foundation/time/GameScheduler.h"
#include "slot/presentation/sound/SoundMaster.h"

namespace {

using Kind = engine::AudioEvent::Kind;

class Host : public engine::Behaviour {};

class AuManagerTest : public foundationtest::FoundationTest {
protected:
    // The order matters: the base SetUp points Resources at the shipped assets, so the temporary
    // root has to be installed after it. The backend and the scheduler host are in place before a
    // test creates its managers.
    void SetUp() override {
        FoundationTest::SetUp();
        assets = std::make_unique<foundationtest::TempAssets>();
        for (const char* name :
             {"sounds/tap", "sounds/win", "sounds/fallback", "sounds/bgm", "sounds/bgm2", "fx/boom"}) {
            assets->Write(std::string(name) + ".audio.json", R"({"length": 1})");
        }
        // At 60 frames a second "hello" lasts 120 frames and "bye" 60, which the voice line test
        // relies on.
        assets->Write("sounds/voice/hello.audio.json", R"({"length": 2})");
        assets->Write("sounds/voice/bye.audio.json", R"({"length": 1})");
        for (const char* icon : {"ui/settings/sound_on", "ui/settings/sound_off", "ui/settings/music_on",
                                 "ui/settings/music_off", "ui/settings/vibrate_on", "ui/settings/vibrate_off"}) {
            assets->Write(std::string(icon) + ".sprite.json", R"({"width": 10, "height": 10})");
        }
        audio = std::make_shared<engine::RecordingAudioBackend>();
        engine::AudioBackend::Set(audio);
        GameScheduler::Init(engine::GameObject::Create("Host")->AddComponent<Host>());
    }
    // The world is torn down first, while the asset files still exist. Releasing assets then
    // deletes them and restores the shipped root.
    void TearDown() override {
        FoundationTest::TearDown();
        assets.reset();
    }
    // The sound master first, as the scene has it, then the audio manager.
    AuManager* MakeManagers() {
        master = engine::GameObject::Create("SoundMaster")->AddComponent<SoundMaster>();
        return engine::GameObject::Create("Audio")->AddComponent<AuManager>();
    }
    // Lists clip names in the order they were played. Music isn't included, as it is recorded
    // under the Play kind.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> names;
        for (const auto& e : audio->Of(Kind::PlayOneShot)) names.push_back(e.clipName);
        return names;
    }

    std::unique_ptr<foundationtest::TempAssets> assets;
    std::shared_ptr<engine::RecordingAudioBackend> audio;
    SoundMaster* master = nullptr;
};

TEST_F(AuManagerTest, SwitchesAreReadWhenCreatedAndAppliedAtTheFirstFrame) {
    // Stored before the manager exists, because the value is read at creation.
    engine::Prefs::SetFloat(AuManager::kSoundKey, 0.f);
    AuManager* au = MakeManagers();
    EXPECT_FLOAT_EQ(au->soundVolume, 0.f);
    EXPECT_FLOAT_EQ(au->musicVolume, 1.f);
    // The manager already holds volume 0 while the master still reports sound on; the next frame
    // brings them together.
    EXPECT_TRUE(master->SoundOn());  // not applied yet
    Frames(1);
    EXPECT_FALSE(master->SoundOn());
    EXPECT_TRUE(master->MusicOn());
    EXPECT_FLOAT_EQ(au->soundSource->volume, 0.f);
    // The voice source follows the sound switch, not the music one.
    EXPECT_FLOAT_EQ(au->chatSource->volume, 0.f);
    EXPECT_TRUE(au->musicSource->loop);
    EXPECT_TRUE(AuManager::IsSoundMuted());
    EXPECT_TRUE(AuManager::IsVibrate());
}

TEST_F(AuManagerTest, ChangingASwitchStoresAndAppliesIt) {
    AuManager* au = MakeManagers();
    Frames(1);
    std::vector<bool> soundEvents;
    // Subscribed after the first frame, so the list holds just the two changes made below.
    master->ChangeSoundOnEvent.Subscribe([&](bool on) { soundEvents.push_back(on); });
    au->ChangeSoundStatus();
    // The default of -1 is never a stored switch value, so it would reveal a preference that was
    // not written.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AuManager::kSoundKey, -1.f), 0.f);
    EXPECT_FALSE(master->SoundOn());
    au->ChangeSoundStatus();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AuManager::kSoundKey, -1.f), 1.f);
    EXPECT_EQ(soundEvents, (std::vector<bool>{false, true}));

    au->ChangeMusicStatus();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AuManager::kMusicKey, -1.f), 0.f);
    EXPECT_FALSE(master->MusicOn());
    EXPECT_FLOAT_EQ(au->musicSource->volume, 0.f);
    au->ChangeVibrateStatus();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AuManager::kVibrateKey, -1.f), 0.f);
    EXPECT_FALSE(AuManager::IsVibrate());

    // A new manager reads the stored switches.
    engine::Destroy(au->gameObject());
    Frames(1);
    AuManager* again = engine::GameObject::Create("Audio2")->AddComponent<AuManager>();
    // Music and vibration were switched once and stay off, while sound was switched twice and is
    // on again.
    EXPECT_FLOAT_EQ(again->musicVolume, 0.f);
    EXPECT_FLOAT_EQ(again->vibrateValue, 0.f);
    EXPECT_FLOAT_EQ(again->soundVolume, 1.f);
}

TEST_F(AuManagerTest, WithoutASoundMasterTheSwitchIsWarnedAboutAndKept) {
    AuManager* au = engine::GameObject::Create("Audio")->AddComponent<AuManager>();
    engine::LogCapture log;
    Frames(1);
    au->ChangeSoundStatus();
    // Three is the total for the first frame and the switch together. The missing master doesn't
    // stop the new value from being stored.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AuManager::kSoundKey, -1.f), 0.f);
}

TEST_F(AuManagerTest, SwitchImagesShowTheStateAtOnce) {
    AuManager* au = MakeManagers();
    Frames(1);
    auto* image = engine::GameObject::CreateWith<engine::RectTransform>("Icon")->AddComponent<engine::Image>();
    // Adding to the current bag yields a new one with the image included, and setting it gives the
    // image its sprite without waiting for a frame or a switch.
    au->SetImgSound(au->ImgSound() + engine::Ref<engine::Image>(image));
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->path, "ui/settings/sound_on");
    au->ChangeSoundStatus();
    EXPECT_EQ(image->sprite->path, "ui/settings/sound_off");
    // The same image now joins the vibrate bag, so its sprite changes from the sound icon to the
    // vibrate icon, which is on by default.
    au->SetImgVibrate(AuManager::ImageBag::element_type::Of(image));
    EXPECT_EQ(image->sprite->path, "ui/settings/vibrate_on");
}

TEST_F(AuManagerTest, PlaySoundFallsBackToTheDefaultAtPitchOne) {
    AuManager* au = MakeManagers();
    Frames(1);
    AuManager::PlaySound("win", {}, 1.5f);
    EXPECT_FLOAT_EQ(au->soundSource->pitch, 1.5f);
    // PlayClip takes no pitch, so the clip plays at whatever the previous sound left on the
    // source.
    AuManager::PlayClip(engine::Resources::Load<engine::AudioClip>("sounds/bgm"));
    EXPECT_EQ(audio->Of(Kind::PlayOneShot).back().pitch, 1.5f);  // the pitch stays for later clips
    // The fallback plays at pitch 1 although 2 was asked for: the requested pitch applies to the
    // named clip alone.
    AuManager::PlaySound("missing", "fallback", 2.f);
    EXPECT_FLOAT_EQ(au->soundSource->pitch, 1.f);
    // A missing clip without a fallback and an empty name both play nothing, so six play calls and
    // the tap leave four entries.
    AuManager::PlaySound("missing");
    AuManager::PlaySound("");
    AuManager::PlaySoundTap();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"win", "bgm", "fallback", "tap"}));
}

TEST_F(AuManagerTest, RootPathsStayInsideTheAssetRoot) {
    MakeManagers();
    Frames(1);
    // A leading slash means the path starts at the asset root and not in the sounds folder, so
    // this loads "fx/boom".
    AuManager::PlaySound("/fx/boom");
    engine::LogCapture log;
    AuManager::PlaySound("/../sounds/win");
    AuManager::PlaySound("//etc/passwd");
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"boom"}));
    // One warning for each of the two refused paths, and neither adds a one-shot.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(AuManagerTest, MusicIsNotRestartedWhenCurrent) {
    AuManager* au = MakeManagers();
    Frames(1);
    AuManager::PlayMusic("bgm");
    AuManager::PlayMusic("bgm");
    // A clip that can't be found leaves the current music alone, so "bgm" is still current and one
    // Play is recorded for the three calls.
    AuManager::PlayMusic("missing");
    EXPECT_EQ(audio->Count(Kind::Play), 1u);
    EXPECT_EQ(AuManager::currentMusic()->name, "bgm");
    AuManager::PlayMusic("bgm2");
    EXPECT_EQ(audio->Of(Kind::Play).back().clipName, "bgm2");
    EXPECT_TRUE(au->musicSource->loop);

    // Pausing turns the volume down to 0 but leaves the source running, so Resume just has to
    // restore the volume.
    AuManager::Pause();
    EXPECT_FLOAT_EQ(au->musicSource->volume, 0.f);
    EXPECT_TRUE(au->musicSource->isPlaying());
    AuManager::Resume();
    EXPECT_FLOAT_EQ(au->musicSource->volume, 1.f);
}

TEST_F(AuManagerTest, VoiceLinesPlayOneAtATime) {
    MakeManagers();
    Frames(1);
    std::vector<std::string> answers;
    // Builds a callback that records the line's name with "+" for a true answer and "-" for a
    // false one. The answers list is captured by reference and has to outlive the callbacks.
    auto note = [&](const char* who) {
        return [&answers, who](bool ok) { answers.push_back(std::string(who) + (ok ? "+" : "-")); };
    };
    AuManager::PlayChat("hello", false, note("hello"));
    EXPECT_TRUE(AuManager::IsChating());
    // With the second argument true the request gives way to the line already playing and is
    // answered false at once.
    AuManager::PlayChat("bye", true, note("exclusive"));
    EXPECT_EQ(answers, (std::vector<std::string>{"exclusive-"}));
    // Half a second, well within the two seconds of "hello".
    Frames(30);
    AuManager::PlayChat("bye", false, note("bye"));  // cuts hello: its answer never comes
    // "bye" needs 60 frames; the other ten are margin.
    Frames(70);
    EXPECT_EQ(answers, (std::vector<std::string>{"exclusive-", "bye+"}));
    EXPECT_FALSE(AuManager::IsChating());
    // Steps past the point where "hello" would have ended, to show that its answer stays away for
    // good.
    Frames(120);
    EXPECT_EQ(answers.size(), 2u);

    AuManager::PlayChat("missing", false, note("missing"));
    EXPECT_EQ(answers.back(), "missing-");
    AuManager::PlayChat("hello", false, note("stopped"));
    AuManager::StopChat();
    // Three seconds outlast the two-second clip, so a stopped line is shown never to answer.
    Frames(180);
    EXPECT_EQ(answers.back(), "missing-");
    EXPECT_FALSE(AuManager::IsChating());
}

TEST_F(AuManagerTest, StaticOperationsWithoutAManagerAreSkipped) {
    engine::LogCapture log;
    AuManager::PlaySound("win");
    AuManager::PlayMusic("bgm");
    bool answered = false;
    // The flag turns true only if the callback really runs and receives false.
    AuManager::PlayChat("hello", false, [&](bool ok) { answered = !ok; });
    EXPECT_TRUE(answered);
    // Vibration counts as off when there is no manager, although its stored default is on.
    EXPECT_FALSE(AuManager::IsVibrate());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(audio->events.size(), 0u);
}

}  // namespace
