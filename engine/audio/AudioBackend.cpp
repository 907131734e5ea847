/*
 * Holds the one back end that audio sources report to, and implements the silent and the recording
 * ones. Current always has an object to return, because the state starts with the silent back end
 * and Set puts it back when given null. The recording back end turns each call into an AudioEvent
 * through Record and appends it to events, which Count and Of then filter by kind.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

// Lets sources report without first asking whether a back end is present.
class SilentAudioBackend final : public AudioBackend {
public:
    void OnPlay(const AudioSource&, const AudioClip&, float) override {}
    void OnPlayOneShot(const AudioSource&, const AudioClip&, float) override {}
    void OnStop(const AudioSource&) override {}
    void OnPause(const AudioSource&) override {}
    void OnUnPause(const AudioSource&) override {}
    void OnVolumeChanged(const AudioSource&, float) override {}
};

struct BackendState {
    std::shared_ptr<AudioBackend> silent = std::make_shared<SilentAudioBackend>();
    // Members are initialised in order, so silent must stay declared before current.
    std::shared_ptr<AudioBackend> current = silent;
    bool resetHooked = false;
};

BackendState& S() {
    static BackendState s;
    return s;
}

}  // namespace

// The reference is good only until the next Set or reset, which may drop the last owner of the
// back end.
AudioBackend& AudioBackend::Current() { return *S().current; }

void AudioBackend::Set(std::shared_ptr<AudioBackend> backend) {
    auto& s = S();
    // Until the first Set the silent back end is current and a reset has nothing to undo. The flag
    // is never cleared, so later calls add no second hook.
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { S().current = S().silent; });
    }
    s.current = backend ? std::move(backend) : s.silent;
}

void RecordingAudioBackend::Record(AudioEvent::Kind kind, const AudioSource& source, const AudioClip* played,
                                   float volume) {
    AudioEvent e;
    e.kind = kind;
    e.sourceId = source.GetInstanceID();
    e.objectName = source.GetName();
    // A one-shot may differ from the source's own clip, so the clip passed in wins. Stop, pause
    // and volume events pass null and fall back to source.clip; with neither, clipName stays
    // empty.
    const AudioClip* named = played ? played : source.clip.get();
    if (named) e.clipName = named->name;
    e.volume = volume;
    e.pitch = source.pitch;
    e.loop = source.loop;
    e.time = Time::time();
    // The event holds copies of the names and values, so it stays readable after the source is
    // gone.
    events.push_back(std::move(e));
}

void RecordingAudioBackend::OnPlay(const AudioSource& source, const AudioClip& clip, float volume) {
    Record(AudioEvent::Kind::Play, source, &clip, volume);
}
void RecordingAudioBackend::OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) {
    Record(AudioEvent::Kind::PlayOneShot, source, &clip, volume);
}
void RecordingAudioBackend::OnStop(const AudioSource& source) { Record(AudioEvent::Kind::Stop, source, nullptr, 0.f); }
void RecordingAudioBackend::OnPause(const AudioSource& source) {
    Record(AudioEvent::Kind::Pause, source, nullptr, 0.f);
}
void RecordingAudioBackend::OnUnPause(const AudioSource& source) {
    Record(AudioEvent::Kind::UnPause, source, nullptr, 0.f);
}
void RecordingAudioBackend::OnVolumeChanged(const AudioSource& source, float volume) {
    Record(AudioEvent::Kind::Volume, source, nullptr, volume);
}

std::size_t RecordingAudioBackend::Count(AudioEvent::Kind kind) const {
    std::size_t n = 0;
    for (const auto& e : events) n += e.kind == kind ? 1 : 0;
    return n;
}

// Returns copies, so the result outlives a later Clear.
std::vector<AudioEvent> RecordingAudioBackend::Of(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

}  // namespace engine
