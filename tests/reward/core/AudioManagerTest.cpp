/*
 * Plays sounds and music through the AudioManager and follows its audio sources from busy to
 * pooled to reused or destroyed. A small registry and clips of known length replace the shipped
 * ones, so stepping a known number of frames decides which sounds have ended. Sources are child
 * objects of the manager, which lets the tests count them next to the busy and pool counts. A last
 * group runs on the shipped registry instead and checks that each sound has a clip.
 */
#include "reward/core/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKResConfig.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

// Rows name their sound by enum number: 0 is GameAward, 1 GameCancel, 2 GameEnsure. The number 2
// appears twice to show that the later row wins, and GameWheel is left out to stand for a sound
// without a clip.
constexpr const char* kRegistry = R"({"uiConfig": [], "audioConfig": [
  {"name": 0, "clip": "sounds/Short"},
  {"name": 1, "clip": "sounds/Long"},
  {"name": 2, "clip": "sounds/Half"},
  {"name": 2, "clip": "sounds/Long"}]})";

class AudioManagerTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        assets.Write("reward/registry/SDKResConfig.json", kRegistry);
        assets.Write("sounds/Short.audio.json", R"({"length": 1})");
        assets.Write("sounds/Long.audio.json", R"({"length": 2})");
        assets.Write("sounds/Half.audio.json", R"({"length": 0.5})");
    }
    // One test stops game time. The scale is global, so without this reset a failure halfway
    // through would leave the following tests standing still.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        RewardTest::TearDown();
    }
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static int Children() { return Audio().transform()->childCount(); }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 1.1
    // gives 66 even if the product falls a hair short of it.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    foundationtest::TempAssets assets;
};

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndAReturnedSourceIsReused) {
    ASSERT_NE(AudioManager::Instance(), nullptr);  // made by the SDK host behaviour
    Frames(1);
    Audio().SoundPlay("GameAward", 1.f);                                                                // 1 s
    // The source has to be fetched right after its own sound, since the next SoundPlay changes
    // lastAudioSource.
    engine::AudioSource* longest = (Audio().SoundPlay("GameCancel", 0.5f), Audio().lastAudioSource());  // 2 s
    Audio().SoundPlay("GameEnsure", 1.f);  // the later row: 2 s
    Audio().SoundPlay("GameWheel", 1.f);   // no row: nothing
    EXPECT_EQ(Children(), 3);
    EXPECT_EQ(Audio().BusyCount(), 3u);
    EXPECT_EQ(longest->gameObject()->name(), "GameCancel");
    EXPECT_FLOAT_EQ(longest->volume, 0.5f);
    EXPECT_TRUE(longest->isPlaying());
    // After 1.1 s only the one-second clip has ended; its source waits in the pool while the
    // two-second ones play on until 2.1 s.
    Seconds(1.1);
    EXPECT_EQ(Audio().BusyCount(), 2u);
    EXPECT_EQ(Audio().PoolSize(), 1u);
    Seconds(1.0);
    EXPECT_EQ(Audio().BusyCount(), 0u);
    EXPECT_EQ(Audio().PoolSize(), 3u);
    // The fourth sound takes the source that came back last.
    Audio().SoundPlay("GameAward", 1.f);
    EXPECT_EQ(Children(), 3);
    engine::AudioSource* reused = Audio().lastAudioSource();
    EXPECT_EQ(reused->gameObject()->name(), "GameAward");
    // One of the three pooled sources was taken out again and no new child was made.
    EXPECT_EQ(Audio().PoolSize(), 2u);
    EXPECT_NE(reused, longest);  // GameCancel and GameEnsure came back in the same frame, GameEnsure last
}

TEST_F(AudioManagerTest, ASourceStaysBusyUntilGameTimeHasRunTheClipsLength) {
    Frames(1);
    engine::Time::SetTimeScale(0);
    Audio().SoundPlay("GameAward", 1.f);
    // Three seconds of frames at scale 0 add no game time, so the one-second clip has not run at
    // all. The 1.1 s that follow at scale 1 are what bring the source back.
    Seconds(3);
    EXPECT_EQ(Audio().BusyCount(), 1u);
    engine::Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_EQ(Audio().BusyCount(), 0u);
    EXPECT_EQ(Audio().PoolSize(), 1u);
}

TEST_F(AudioManagerTest, MusicAlwaysLoopsAndClearingSparesOnlyTheLoopingMusic) {
    // The last argument does not decide whether the music loops. It picks the name of its object,
    // and with that whether SoundClear spares it.
    Audio().BGMPlay("GameCancel", 0.7f, false);
    engine::AudioSource* music = Audio().BGMAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->gameObject()->name(), AudioManager::kDefaultMusicName);
    Audio().SoundPlay("GameAward", 1.f);
    Audio().SoundClear();
    // Destroyed objects leave the hierarchy with the frame, so the children are counted only after
    // one step.
    Frames(1);
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(Audio().BGMAudioSource(), nullptr);
    EXPECT_EQ(Audio().BusyCount(), 0u);

    Audio().BGMPlay("GameCancel", 1.f, true);
    Audio().SoundPlay("GameAward", 1.f);
    Audio().SoundClear();
    Frames(1);
    // The one child left is the looping music; the sound played beside it is gone.
    ASSERT_EQ(Children(), 1);
    EXPECT_EQ(Audio().BGMAudioSource()->gameObject()->name(), AudioManager::LoopAudioPlayerName);
    EXPECT_TRUE(Audio().BGMAudioSource()->isPlaying());
    Audio().BGMPause();
    EXPECT_FALSE(Audio().BGMAudioSource()->isPlaying());
    Audio().BGMStop();
    Audio().BGMPlay("GameWheel", 1.f, true);  // no clip: stopped, nothing new
    Frames(1);
    EXPECT_EQ(Children(), 0);
    // The pool started over: the next sound makes a new source.
    Audio().SoundPlay("GameAward", 1.f);
    EXPECT_EQ(Children(), 1);
}

TEST_F(AudioManagerTest, StoppingASoundDestroysItsSourceAndItsReturn) {
    Frames(1);
    Audio().SoundPlay("GameAward", 1.f);
    Audio().SoundStop("GameCancel");  // not playing: nothing
    EXPECT_EQ(Children(), 1);
    Audio().SoundStop("GameAward");
    // The busy count drops at once, before a frame has passed.
    EXPECT_EQ(Audio().BusyCount(), 0u);
    // Longer than the one-second clip, so a return still pending for the stopped source would have
    // run by now and shown up in the pool.
    Seconds(1.5);
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(Audio().PoolSize(), 0u);  // the stopped source never comes back
    Audio().SoundPlay("GameAward", 1.f);
    // Pausing acts on the latest source whatever name it is given.
    Audio().SoundPause("anything");
    EXPECT_FALSE(Audio().lastAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstSurvivesTheReturns) {
    AudioManager* first = AudioManager::Instance();
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<AudioManager>();
    // The extra manager takes its whole object with it, not just the component, so Find no longer
    // sees Other.
    Frames(1);
    EXPECT_EQ(AudioManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Other"), nullptr);
    // A manager destroyed while its sounds play: their returns do nothing.
    first->SoundPlay("GameAward", 1.f);
    // Destroyed with a one-second sound running; the 1.5 s that follow pass the moment its return
    // is due, which must not touch the dead manager.
    engine::Destroy(first->gameObject());
    Seconds(1.5);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

using ShippedAudioTest = rewardtest::RewardTest;

TEST_F(ShippedAudioTest, EverySoundHasAClipAndTheHostBehaviourMakesTheAudioObjectAndHandsOverItsCamera) {
    // Walks the enum from 0 to GameWheel, so a sound added after GameWheel is checked only if this
    // bound moves with it.
    for (int name = 0; name <= static_cast<int>(SoundName::GameWheel); ++name) {
        const std::string_view sound = SoundNameName(static_cast<SoundName>(name));
        auto clip = AudioManager::Instance()->GetAudioClip(sound);
        ASSERT_NE(clip, nullptr) << sound;
        EXPECT_GT(clip->length, 0.f) << sound;
    }
    EXPECT_EQ(AudioManager::Instance()->gameObject()->name(), SDKGaming::kAudioObjectName);

    // Starts from an empty scene, so the manager found at the end can only come from the host
    // object built here.
    engine::Engine::Reset();
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    auto* host = engine::GameObject::Create("SDKGaming");
    // Kept inactive until the camera is assigned: the behaviour hands its camera over when it
    // wakes, and on an active object that would happen before uiCamera is set.
    host->SetActive(false);
    host->AddComponent<SDKGaming>()->uiCamera = camera;
    host->SetActive(true);
    EXPECT_EQ(SDKUIManager::Instance().UICamera(), camera);
    EXPECT_NE(AudioManager::Instance(), nullptr);
}

}  // namespace
