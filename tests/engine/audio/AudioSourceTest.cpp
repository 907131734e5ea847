/*
 * Steps audio sources through game time against a back end that records events instead of making
 * sound. Each test sets up a source, advances frames of a fixed length, and then compares the
 * source's state and position with the recorded events. The back end and the listener's volume and
 * pause are set through static calls, so they are not tied to one source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestUtil.h"
#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

using Kind = AudioEvent::Kind;

std::shared_ptr<AudioClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

class AudioSourceTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_shared<RecordingAudioBackend>();
        AudioBackend::Set(backend);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    static void Step(int frames, float dt) { Frames(frames, dt); }
    std::shared_ptr<RecordingAudioBackend> backend;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOverPitchInGameTime) {
    struct Case {
        float pitch;
        int framesPlaying;  // of 0.25 s
    };
    // At pitch 2 the 2 s clip lasts 1 s, or four frames: it still plays after three and has ended
    // after the fourth. Pitch 0.5 stretches it to 16 frames, and a negative pitch takes as long as
    // its positive value.
    for (const Case& c : {Case{1.f, 7}, Case{2.f, 3}, Case{0.5f, 15}, Case{-1.f, 7}}) {
        source->clip = Clip("Spin", 2.f);
        source->pitch = c.pitch;
        source->Play();
        Step(c.framesPlaying, 0.25f);
        EXPECT_TRUE(source->isPlaying()) << c.pitch;
        Step(1, 0.25f);
        EXPECT_FALSE(source->isPlaying()) << c.pitch;
    }
    source->pitch = 1;
    source->Play();
    Time::SetTimeScale(0);  // game time stands still, so does the sound
    Step(20, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    // Four plays come from the loop above and one from the play under the stopped clock.
    EXPECT_EQ(backend->Count(Kind::Play), 5u);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndPauseHoldsThePosition) {
    source->clip = Clip("Music", 1.f);
    source->loop = true;
    source->Play();
    // Ten steps make 2.5 s, so the 1 s clip has wrapped twice and stands at 0.5.
    Step(10, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(10, 0.25f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.25f);
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);

    AudioListener::SetPause(true);
    EXPECT_FALSE(source->isPlaying());
    Step(2, 0.25f);
    AudioListener::SetPause(false);
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    // Neither the wraps of the loop nor the listener's pause adds an event of its own.
    const Kind expected[] = {Kind::Play, Kind::Pause, Kind::UnPause, Kind::Stop};
    ASSERT_EQ(backend->events.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(backend->events[i].kind, expected[i]);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecorded) {
    source->volume = 0.8f;
    AudioListener::SetVolume(0.5f);
    source->PlayOneShot(Clip("Coin", 0.5f), 0.5f);
    // Coin sounds from 0 to 0.5 s and Click from 0.25 to 0.75 s, so the source counts as playing
    // until the third step.
    Step(1, 0.25f);
    source->PlayOneShot(Clip("Click", 0.5f));
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.25f);
    EXPECT_TRUE(source->isPlaying());  // Click still sounds
    Step(1, 0.25f);
    EXPECT_FALSE(source->isPlaying());

    auto shots = backend->Of(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clipName, "Coin");
    // The source's volume, the shot's own scale and the listener's volume are multiplied: 0.8 *
    // 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.8f * 0.5f * 0.5f);
    EXPECT_EQ(shots[0].objectName, "Speaker");
    EXPECT_DOUBLE_EQ(shots[1].time, 0.25);

    // A null clip is ignored and leaves no event, so the count below is Coin, Click and Long.
    source->PlayOneShot(nullptr);
    source->PlayOneShot(Clip("Long", 10.f));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->Count(Kind::PlayOneShot), 3u);
}

TEST_F(AudioSourceTest, DelayedPlayStartsLaterAndVolumeChangesAreReported) {
    source->clip = Clip("Voice", 1.f);
    source->PlayDelayed(0.5f);
    // The source already counts as playing during the wait, although the back end hears of it only
    // when the sound starts.
    EXPECT_TRUE(source->isPlaying());
    Step(1, 0.25f);
    EXPECT_EQ(backend->Count(Kind::Play), 0u);
    Step(2, 0.25f);  // the wait ends half way through the second step
    ASSERT_EQ(backend->Count(Kind::Play), 1u);
    // Three steps make 0.75 s; less the 0.5 s delay, the clip is 0.25 s in.
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);

    source->volume = 0.3f;
    Step(1, 0.25f);
    source->mute = true;
    Step(1, 0.25f);
    // Muting reaches the back end as a volume of 0, not as an event kind of its own.
    auto volumes = backend->Of(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.f);
}

TEST_F(AudioSourceTest, EnablePlaysOnAwakeAndDisableStops) {
    GameObject* go = GameObject::Create("Jingle");
    // The object is switched off first so that the clip is in place by the time the source is
    // enabled and plays by itself.
    go->SetActive(false);
    auto* jingle = go->AddComponent<AudioSource>();
    jingle->clip = Clip("Jingle", 3.f);
    go->SetActive(true);
    EXPECT_TRUE(jingle->isPlaying());
    jingle->SetEnabled(false);
    EXPECT_FALSE(jingle->isPlaying());
    source->Play();  // no clip: nothing
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->Count(Kind::Play), 1u);
    EXPECT_EQ(backend->Count(Kind::Stop), 1u);
}

}  // namespace
