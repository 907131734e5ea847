/*
 * Plays clips through real mixer channels on SDL's dummy audio device and asks the back end how
 * many channels a source uses and how loud its main one is. The tests write small files under the
 * fixture's root, load them as resources and drive a source with them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/display/ChannelAudioBackend.h"
#include "engine/display/DisplayTestUtil.h"

using namespace engine;

namespace {

// Sound on the dummy device: real mixer channels, no speaker needed.
class ChannelAudioBackendTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // The driver has to be chosen before the audio subsystem starts, since SDL reads the
        // variable then. The last argument replaces a value that is already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        backend = std::make_shared<display::ChannelAudioBackend>();
        ASSERT_TRUE(backend->ok());
        AudioBackend::Set(backend);
    }
    void TearDown() override {
        // The engine's reference and the fixture's are both dropped before SDL audio shuts down,
        // so the back end does not outlive the device through them.
        AudioBackend::Set(nullptr);
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        DisplayTest::TearDown();
    }
    // A mono 16-bit WAV of silence, seconds long.
    void WriteWav(const std::string& path, float seconds) {
        const std::uint32_t rate = 8000;
        const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
        std::filesystem::create_directories((std::filesystem::path(root) / path).parent_path());
        std::ofstream out(std::filesystem::path(root) / (path + ".wav"), std::ios::binary);
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers plus 2 per sample. A
        // 2 s file has 16000 samples, so it is 32036.
        u32(36 + samples * 2);
        out << "WAVEfmt ";
        // The 16-byte format chunk: PCM, one channel, the sample rate, bytes per second, 2 bytes
        // per sample frame and 16 bits per sample.
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out << "data";
        u32(samples * 2);
        for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    }
    AudioSource* Source(const char* clipPath) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Starting is left to the tests, which set loop and volume first where they need them.
        source->playOnAwake = false;
        source->clip = Resources::Load<AudioClip>(clipPath);
        return source;
    }
    std::shared_ptr<display::ChannelAudioBackend> backend;
};

TEST_F(ChannelAudioBackendTest, SourcesPlayStopAndFollowVolumeAndMuteOnDeviceChannels) {
    WriteWav("audio/loop", 2.f);
    WriteWav("audio/ding", 5.f);  // long enough to outlast a slow machine
    AudioSource* source = Source("audio/loop");
    ASSERT_TRUE(source->clip);
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    EXPECT_EQ(backend->SoundingChannels(source->GetInstanceID()), 1);
    EXPECT_NEAR(backend->MainVolume(source->GetInstanceID()), 0.5f, 0.01f);

    source->mute = true;
    Frames(1);
    EXPECT_EQ(backend->MainVolume(source->GetInstanceID()), 0.f);
    source->PlayOneShot(Resources::Load<AudioClip>("audio/ding"));
    // The one-shot takes a channel of its own beside the looping clip, even while the source is
    // muted.
    EXPECT_EQ(backend->SoundingChannels(source->GetInstanceID()), 2);
    source->Play();  // again: the main clip restarts on one channel, the one-shot goes on
    EXPECT_EQ(backend->SoundingChannels(source->GetInstanceID()), 2);

    source->Stop();
    EXPECT_EQ(backend->SoundingChannels(source->GetInstanceID()), 0);
    // With no main clip on a channel the volume reads -1, which sets it apart from the 0 of a
    // muted one.
    EXPECT_EQ(backend->MainVolume(source->GetInstanceID()), -1.f);
}

TEST_F(ChannelAudioBackendTest, ClipsWithoutSoundFilesPlaySilentlyAndKeepTheirLength) {
    std::filesystem::create_directories(std::filesystem::path(root) / "audio");
    // Only a length is given and no WAV is written, so the source keeps time for 0.5 s without
    // taking a channel.
    std::ofstream(std::filesystem::path(root) / "audio/quiet.audio.json") << R"({"length": 0.5})";
    AudioSource* source = Source("audio/quiet");
    ASSERT_TRUE(source->clip);
    source->Play();
    EXPECT_EQ(backend->SoundingChannels(source->GetInstanceID()), 0);
    EXPECT_TRUE(source->isPlaying());
    Frames(40);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
