#pragma once
// Plays audio clips. Playback follows game time (Time::deltaTime, after the frame's Update):
// a clip of length L at pitch p plays for L / |p| seconds, then the source stops, unless loop is
// set; pitch 0 holds it. One-shots overlap the main clip and each other and keep isPlaying true
// until they end; Stop ends everything. Pausing (the source, or AudioListener::pause) holds the
// playback and reads as not playing. A source plays its clip when enabled with playOnAwake and
// stops when disabled or destroyed.
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource, Behaviour)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback speed; negative plays at the same speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.f;  // 0 2D .. 1 3D; kept for the device back end

    ENGINE_FIELDS(clip, volume, pitch, loop, mute, playOnAwake, spatialBlend)

    // Starts the clip from its beginning (again, when already playing); nothing without a clip.
    void Play();
    // Play after delay seconds of game time; isPlaying is true while waiting.
    void PlayDelayed(float delaySeconds);
    // Plays a clip once on top of whatever plays, at volume x volumeScale; nothing without a clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    // volume x AudioListener volume, 0 when muted.
    float EffectiveVolume(float scale = 1.f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float remaining = 0.f;  // seconds of clip time
    };
    bool HasSound() const { return playing_ || !oneShots_.empty(); }
    void Advance(float dt);

    std::vector<OneShot> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    float delay_ = 0.f;
    float time_ = 0.f;
    float reportedVolume_ = -1.f;
};

}  // namespace engine
