#pragma once
// Where sounds go. Audio sources tell the current back end when they start, stop, pause and
// resume and when their loudness changes; a device back end plays them, the recording one keeps a
// journal for tests, the default one is silent. Volumes given are effective: source volume x
// one-shot scale x AudioListener volume, 0 when muted.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void OnPlay(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void OnStop(const AudioSource& source) = 0;
    virtual void OnPause(const AudioSource& source) = 0;
    virtual void OnUnPause(const AudioSource& source) = 0;
    virtual void OnVolumeChanged(const AudioSource& source, float volume) = 0;

    static AudioBackend& Current();
    // Null restores the silent back end (also done by Engine::Reset).
    static void Set(std::shared_ptr<AudioBackend> backend);
};

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Volume };
    Kind kind = Kind::Play;
    std::int64_t sourceId = 0;  // the source's instance id
    std::string objectName;     // the source's object
    std::string clipName;       // Play, PlayOneShot: the clip; otherwise the source's clip, if any
    float volume = 0.f;         // effective volume (Play, PlayOneShot, Volume)
    float pitch = 1.f;
    bool loop = false;
    double time = 0.0;  // Time::time() when it happened
};

class RecordingAudioBackend : public AudioBackend {
public:
    std::vector<AudioEvent> events;

    void OnPlay(const AudioSource& source, const AudioClip& clip, float volume) override;
    void OnPlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source) override;
    void OnUnPause(const AudioSource& source) override;
    void OnVolumeChanged(const AudioSource& source, float volume) override;

    std::size_t Count(AudioEvent::Kind kind) const;
    // Events of the kind, in order.
    std::vector<AudioEvent> Of(AudioEvent::Kind kind) const;
    void Clear() { events.clear(); }

private:
    void Record(AudioEvent::Kind kind, const AudioSource& source, const AudioClip* clip, float volume);
};

}  // namespace engine
