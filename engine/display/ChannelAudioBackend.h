#pragma once
// Plays the audio sources' clips on the sound device through mixer channels: each source's
// main clip on a channel of its own, one-shots on further channels, at the effective volume the
// source reports (0 when muted). Clips are the WAV files next to their resource paths; a clip
// without a file plays silently (its length still drives the source). Pitch is not applied.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::display {

class ChannelAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    static constexpr int kFrequency = 44100;
    static constexpr int kChunkSize = 1024;
    static constexpr const char* kWavExtension = ".wav";

    // Opens the sound device (the audio subsystem must be started); ok() tells whether it did.
    ChannelAudioBackend();
    ~ChannelAudioBackend() override;
    ChannelAudioBackend(const ChannelAudioBackend&) = delete;
    ChannelAudioBackend& operator=(const ChannelAudioBackend&) = delete;
    bool ok() const { return open_; }

    void OnPlay(const AudioSource& source, const AudioClip& clip, float volume) override;
    void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source) override;
    void OnUnPause(const AudioSource& source) override;
    void OnVolumeChanged(const AudioSource& source, float volume) override;

    // What the device does for a source now: channels sounding, and the main channel's volume
    // (0..1, -1 when its main clip is not sounding).
    int SoundingChannels(std::int64_t sourceId) const;
    float MainVolume(std::int64_t sourceId) const;

private:
    struct Playing {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // what the channel was started with, to tell reuse apart
    };
    struct SourceChannels {
        Playing main;
        std::vector<Playing> oneShots;
    };
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    static bool Sounding(const Playing& playing);
    static int ToMixerVolume(float volume);
    Playing Start(const AudioClip& clip, float volume, bool loop);
    template <class Fn>
    void ForEachChannel(std::int64_t sourceId, Fn&& fn);

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::int64_t, SourceChannels> sources_;
};

}  // namespace engine::display
