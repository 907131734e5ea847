#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AuManager.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/sound/SoundMaster.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = seconds;
    return clip;
}

class SoundMasterTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        audio = Make("Audio")->AddComponent<AuManager>();
        master = Make("Sound")->AddComponent<SoundMaster>();
        master->music = Clip("music", 100.f);
        master->music2 = Clip("music2", 100.f);
        master->buttonClick = Clip("click", 0.1f);
    }
    // Starts the manager and lets the first music fade end.
    void StartAndSettle() { Frames(90); }
    engine::AudioSource* Music() const { return master->MusicSource(); }

    AuManager* audio = nullptr;
    SoundMaster* master = nullptr;
    std::shared_ptr<engine::AudioClip> effect = Clip("effect", 5.f);
};

TEST_F(SoundMasterTest, FirstRunPlaysTrackOneAtATenthOfFullVolume) {
    Frames(1);
    ASSERT_NE(Music(), nullptr);
    EXPECT_TRUE(master->SoundOn());
    EXPECT_TRUE(master->MusicOn());
    EXPECT_FLOAT_EQ(master->Volume(), 1.f);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_LT(Music()->volume, 0.1f);  // fading in from 0
    StartAndSettle();
    EXPECT_FLOAT_EQ(Music()->volume, 0.1f);
    EXPECT_EQ(Music()->clip, master->music);
}

TEST_F(SoundMasterTest, TheFirstManagerStays) {
    SoundMaster* first = master;
    SoundMaster* second = Make("second")->AddComponent<SoundMaster>();
    EXPECT_EQ(SoundMaster::Instance(), first);
    EXPECT_TRUE(second->gameObject()->IsDestroyed());
    // Once the first is gone, a new one takes its place.
    engine::Destroy(first->gameObject());
    Frames(1);
    SoundMaster* third = Make("third")->AddComponent<SoundMaster>();
    EXPECT_EQ(SoundMaster::Instance(), third);
}

TEST_F(SoundMasterTest, SwitchesChangeStoreAndRaiseOnlyOnChange) {
    StartAndSettle();
    auto* effect = engine::GameObject::Create("effect", master->transform())->AddComponent<engine::AudioSource>();
    effect->clip = Clip("effect", 5.f);
    effect->Play();
    std::vector<bool> sound;
    std::vector<bool> music;
    master->ChangeSoundOnEvent.Subscribe([&sound](bool on) { sound.push_back(on); });
    master->ChangeMusicOnEvent.Subscribe([&music](bool on) { music.push_back(on); });

    master->SetSound(true);  // unchanged
    master->SetMusic(true);
    EXPECT_TRUE(sound.empty());
    EXPECT_TRUE(music.empty());

    master->SetSound(false);
    EXPECT_EQ(sound, (std::vector<bool>{false}));
    EXPECT_EQ(engine::Prefs::GetInt(SoundMaster::kSoundOnKey, -1), 0);
    EXPECT_FALSE(effect->isPlaying());  // effects stop, the music does not
    EXPECT_TRUE(Music()->isPlaying());

    master->SetMusic(false);
    master->SetMusic(false);
    EXPECT_EQ(music, (std::vector<bool>{false}));
    EXPECT_EQ(engine::Prefs::GetInt(SoundMaster::kMusicOnKey, -1), 0);
}

TEST_F(SoundMasterTest, StoredSettingsAreReadAtStartAndAnnouncedInOrder) {
    engine::Prefs::SetInt(SoundMaster::kSoundOnKey, 0);
    engine::Prefs::SetFloat(SoundMaster::kVolumeKey, 0.3f);
    std::vector<std::string> events;
    master->ChangeVolumeEvent.Subscribe([&](float v) { events.push_back("volume " + std::to_string(v)); });
    master->ChangeVolumeMusicEvent.Subscribe([&](float v) { events.push_back("music volume " + std::to_string(v)); });
    master->ChangeMusicOnEvent.Subscribe([&](bool on) { events.push_back(on ? "music on" : "music off"); });
    master->ChangeSoundOnEvent.Subscribe([&](bool on) { events.push_back(on ? "sound on" : "sound off"); });
    master->VolumeMusicOnEvent.Subscribe([&](bool on) { events.push_back(on ? "music audible" : "music mute"); });
    master->VolumeOnEvent.Subscribe([&](bool on) { events.push_back(on ? "audible" : "mute"); });
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"volume 0.300000", "music volume 0.300000", "music on", "sound off",
                                                "music audible", "audible"}));
    EXPECT_FALSE(master->SoundOn());
    EXPECT_FLOAT_EQ(master->VolumeMusic(), 0.3f);  // music follows the sound volume
}

TEST_F(SoundMasterTest, VolumeIsClampedStoredAndAnnouncedWhenItChanges) {
    StartAndSettle();
    std::vector<float> changes;
    std::vector<bool> audible;
    master->ChangeVolumeEvent.Subscribe([&](float v) { changes.push_back(v); });
    master->VolumeOnEvent.Subscribe([&](bool on) { audible.push_back(on); });

    master->SetVolume(1.5f);  // already 1: nothing to announce
    EXPECT_TRUE(changes.empty());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(SoundMaster::kVolumeKey, -1.f), 1.f);

    master->SetVolume(0.5f);
    master->SetVolume(0.4f);
    EXPECT_TRUE(audible.empty());
    master->SetVolume(0.f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.4f, 0.f}));
    EXPECT_EQ(audible, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(master->VolumeMusic(), 0.f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.f);

    master->SetVolumeMusic(0.8f);  // no music volume control: ignored
    EXPECT_FLOAT_EQ(master->VolumeMusic(), 0.f);
}

TEST_F(SoundMasterTest, MusicSwitchFadesOutThenStopsAndFadesBackIn) {
    StartAndSettle();
    std::vector<bool> musicOn;
    master->ChangeMusicOnEvent.Subscribe([&](bool on) { musicOn.push_back(on); });
    master->SetMusic(false);
    EXPECT_EQ(engine::Prefs::GetInt(SoundMaster::kMusicOnKey, -1), 0);
    Frames(30);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_NEAR(Music()->volume, 0.05f, 0.01f);
    Frames(40);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.f);

    master->SetMusic(true);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.f);
    StartAndSettle();
    EXPECT_FLOAT_EQ(Music()->volume, 0.1f);
    master->SetMusic(true);  // unchanged: nothing
    EXPECT_EQ(musicOn, (std::vector<bool>{false, true}));
}

TEST_F(SoundMasterTest, SwitchingTracksChangesTheClipAtOnce) {
    StartAndSettle();
    master->PlayMusic(2);
    EXPECT_EQ(Music()->clip, master->music2);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.1f);
    master->SetMusicAndPlay(nullptr);  // no clip: unchanged
    EXPECT_EQ(Music()->clip, master->music2);
    master->ForceStopMusic();
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(SoundMasterTest, EffectsWithoutCallbackGoThroughTheAudioManager) {
    StartAndSettle();
    master->SoundPlayClick(0.f, nullptr);
    EXPECT_TRUE(audio->soundSource->isPlaying());
    EXPECT_EQ(master->PlayingEffectCount(), 0u);

    audio->soundSource->Stop();
    master->PlayClip(0.5f, effect);
    Frames(20);
    EXPECT_FALSE(audio->soundSource->isPlaying());
    Frames(20);
    EXPECT_TRUE(audio->soundSource->isPlaying());

    audio->soundSource->Stop();
    master->SetSound(false);
    master->PlayClip(0.f, effect);
    EXPECT_FALSE(audio->soundSource->isPlaying());
}

TEST_F(SoundMasterTest, EffectSourcesAreCappedAndEveryCallbackRuns) {
    StartAndSettle();
    int done = 0;
    for (int i = 0; i < 10; ++i) master->PlayClip(0.f, effect, [&done] { ++done; });
    EXPECT_EQ(master->PlayingEffectCount(), 10u);
    master->PlayClip(0.f, effect, [&done] { ++done; });  // the eleventh is skipped at once
    EXPECT_EQ(done, 1);
    EXPECT_EQ(master->PlayingEffectCount(), 10u);

    master->StopAllClip(false);
    Frames(1);
    EXPECT_EQ(done, 11);
    EXPECT_EQ(master->PlayingEffectCount(), 0u);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundMasterTest, EffectWithCallbackEndsWithItsClip) {
    StartAndSettle();
    int done = 0;
    master->SoundPlayClipAtPos(0.25f, Clip("short", 0.5f), engine::Vector3{3, 0, 0}, 0.5f, [&done] { ++done; });
    ASSERT_EQ(master->PlayingEffectCount(), 1u);
    Frames(30);
    EXPECT_EQ(done, 0);
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(master->PlayingEffectCount(), 0u);

    master->SetSound(false);
    master->PlayClip(0.f, effect, [&done] { ++done; });  // sound off: skipped, callback at once
    EXPECT_EQ(done, 2);
}

TEST_F(SoundMasterTest, LoopingEffectKeepsItsSourceUntilStopped) {
    StartAndSettle();
    const auto loop = Clip("loop", 0.2f);
    master->PlayClip(0.f, true, loop);
    Frames(60);
    EXPECT_EQ(master->PlayingEffectCount(), 1u);
    master->StopClips(Clip("other", 1.f));
    Frames(1);
    EXPECT_EQ(master->PlayingEffectCount(), 1u);
    master->StopClips(loop);
    Frames(1);
    EXPECT_EQ(master->PlayingEffectCount(), 0u);
}

}  // namespace
