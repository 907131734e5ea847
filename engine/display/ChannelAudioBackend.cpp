/*
 * Maps audio source events to SDL_mixer channels. OnPlay and OnPlayOneShot go through Start, which
 * gets the decoded clip from ChunkOf, takes a free channel and returns the pair that sources_
 * stores under the source's instance id. The mixer releases a channel by itself when its clip
 * ends, so stored pairs go stale; Sounding is checked before a stored channel is touched. Without
 * a device open_ stays false, Start returns an empty pair and the other callbacks find nothing to
 * act on.
 */
#include "engine/display/ChannelAudioBackend.h"

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"

namespace engine::display {
namespace {

constexpr const char* kNoDevice = "Audio: no sound device, the game plays silently: ";
constexpr const char* kUnreadableClip = "Audio: cannot read the clip ";

}  // namespace

ChannelAudioBackend::ChannelAudioBackend() {
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        Log::Warning(std::string(kNoDevice) + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
}

ChannelAudioBackend::~ChannelAudioBackend() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, because the mixer reads chunk memory
    // while it plays; the device closes last.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

Mix_Chunk* ChannelAudioBackend::ChunkOf(const AudioClip& clip) {
    if (clip.path.empty() || !Resources::IsSafePath(clip.path)) return nullptr;
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second;
    const auto file = Resources::Root() / (clip.path + kWavExtension);
    Mix_Chunk* chunk = nullptr;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) Log::Warning(std::string(kUnreadableClip) + clip.path + ": " + Mix_GetError());
    }
    // A null is cached too, so a missing or unreadable file is looked up once and warned about at
    // most once. Chunks stay until the destructor because Playing holds bare pointers to them.
    chunks_.emplace(clip.path, chunk);
    return chunk;
}

// The range test comes first because Mix_Playing(-1) counts all channels. A paused channel still
// counts as playing, which lets OnUnPause find it again.
bool ChannelAudioBackend::Sounding(const Playing& playing) {
    return playing.channel >= 0 && Mix_Playing(playing.channel) && Mix_GetChunk(playing.channel) == playing.chunk;
}

// MIX_MAX_VOLUME is 128, so 0.3 gives 38.4, rounded to 38, and 1.5 is clamped to give 128.
int ChannelAudioBackend::ToMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * static_cast<float>(MIX_MAX_VOLUME)));
}

ChannelAudioBackend::Playing ChannelAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Playing playing;
    if (!open_) return playing;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return playing;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return playing;  // every channel busy: this sound is dropped
    // A mixer channel keeps the volume of its previous clip, so it is set at each start.
    Mix_Volume(channel, ToMixerVolume(volume));
    playing.channel = channel;
    playing.chunk = chunk;
    return playing;
}

template <class Fn>
void ChannelAudioBackend::ForEachChannel(std::int64_t sourceId, Fn&& fn) {
    auto it = sources_.find(sourceId);
    if (it == sources_.end()) return;
    if (Sounding(it->second.main)) fn(it->second.main.channel);
    for (const Playing& shot : it->second.oneShots) {
        if (Sounding(shot)) fn(shot.channel);
    }
}

void ChannelAudioBackend::OnPlay(const AudioSource& source, const AudioClip& clip, float volume) {
    SourceChannels& channels = sources_[source.GetInstanceID()];
    if (Sounding(channels.main)) Mix_HaltChannel(channels.main.channel);
    channels.main = Start(clip, volume, source.loop);
}

void ChannelAudioBackend::OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    SourceChannels& channels = sources_[source.GetInstanceID()];
    // Finished shots are dropped here; otherwise the list would grow with each shot until OnStop.
    std::erase_if(channels.oneShots, [](const Playing& shot) { return !Sounding(shot); });
    Playing shot = Start(clip, volume, false);
    if (shot.channel >= 0) channels.oneShots.push_back(shot);
}

void ChannelAudioBackend::OnStop(const AudioSource& source) {
    ForEachChannel(source.GetInstanceID(), [](int channel) { Mix_HaltChannel(channel); });
    sources_.erase(source.GetInstanceID());
}

void ChannelAudioBackend::OnPause(const AudioSource& source) {
    ForEachChannel(source.GetInstanceID(), [](int channel) { Mix_Pause(channel); });
}

void ChannelAudioBackend::OnUnPause(const AudioSource& source) {
    ForEachChannel(source.GetInstanceID(), [](int channel) { Mix_Resume(channel); });
}

// Only the main clip follows the change; one-shots keep the volume they were started with.
void ChannelAudioBackend::OnVolumeChanged(const AudioSource& source, float volume) {
    auto it = sources_.find(source.GetInstanceID());
    if (it != sources_.end() && Sounding(it->second.main)) Mix_Volume(it->second.main.channel, ToMixerVolume(volume));
}

int ChannelAudioBackend::SoundingChannels(std::int64_t sourceId) const {
    int count = 0;
    const_cast<ChannelAudioBackend*>(this)->ForEachChannel(sourceId, [&count](int) { ++count; });
    return count;
}

float ChannelAudioBackend::MainVolume(std::int64_t sourceId) const {
    auto it = sources_.find(sourceId);
    if (it == sources_.end() || !Sounding(it->second.main)) return -1.f;
    // Passing -1 asks for the volume without setting it. Rounding shows in the result: 0.3 reads
    // back as 38/128, about 0.297.
    return static_cast<float>(Mix_Volume(it->second.main.channel, -1)) / static_cast<float>(MIX_MAX_VOLUME);
}

}  // namespace engine::display
