/*
 * Simulates playback in game time and tells the current back end about it. Play, PlayOneShot, Stop
 * and the pause calls change the state and report at once. Advance, run from Update, counts down a
 * delay, moves the main clip and the one-shots on, and reports volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0.f;
    // The scale has no upper limit: volume 1, scale 2 and listener volume 1 give 2. A negative
    // scale counts as 0.
    return math::Clamp01(volume) * std::max(scale, 0.f) * AudioListener::volume();
}

bool AudioSource::isPlaying() const { return HasSound() && !paused_ && !AudioListener::pause(); }

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    delay_ = 0.f;
    time_ = 0.f;
    // Remembered so that Advance reports only later changes.
    reportedVolume_ = EffectiveVolume();
    AudioBackend::Current().OnPlay(*this, *clip, reportedVolume_);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!clip) return;
    // Written as a negation so that NaN also plays at once.
    if (!(delaySeconds > 0.f)) {
        Play();
        return;
    }
    // The back end hears nothing yet; Advance sends OnPlay when the delay has run out.
    playing_ = true;
    paused_ = false;
    delay_ = delaySeconds;
    time_ = 0.f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    paused_ = false;
    oneShots_.push_back(OneShot{oneShot, std::max(oneShot->length, 0.f)});
    AudioBackend::Current().OnPlayOneShot(*this, *oneShot, EffectiveVolume(volumeScale));
}

void AudioSource::Stop() {
    // Asked before the state is cleared, so stopping a source without sound sends no event.
    bool had = HasSound();
    playing_ = false;
    paused_ = false;
    delay_ = 0.f;
    time_ = 0.f;
    oneShots_.clear();
    if (had) AudioBackend::Current().OnStop(*this);
}

void AudioSource::Pause() {
    if (!HasSound() || paused_) return;
    paused_ = true;
    AudioBackend::Current().OnPause(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend::Current().OnUnPause(*this);
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length : 0.f;
    time_ = math::Clamp(seconds, 0.f, std::max(length, 0.f));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() { Advance(Time::deltaTime()); }

void AudioSource::Advance(float dt) {
    // A zero time scale gives dt 0, which leaves delay, position and one-shots as they are.
    if (!HasSound() || paused_ || AudioListener::pause() || !(dt > 0.f)) return;
    const float rate = std::fabs(pitch);
    float clipStep = dt * rate;
    if (playing_) {
        if (delay_ > 0.f) {
            delay_ -= dt;
            if (delay_ > 0.f) {
                clipStep = -1.f;  // still waiting
            } else {
                // With 0.03 s left, a frame of 0.05 s and pitch 2, delay_ is now -0.02 and the
                // clip moves on by 0.04.
                clipStep = -delay_ * rate;  // the part of the frame after the wait
                delay_ = 0.f;
                reportedVolume_ = EffectiveVolume();
                if (clip) AudioBackend::Current().OnPlay(*this, *clip, reportedVolume_);
            }
        }
        if (clipStep >= 0.f) {
            float length = clip ? clip->length : 0.f;
            time_ += clipStep;
            if (loop) {
                // The overshoot carries into the next round: 2.2 in a clip of length 2 becomes
                // 0.2. The length test avoids fmod by zero, which gives NaN.
                if (length > 0.f) time_ = std::fmod(time_, length);
            } else if (time_ >= length) {
                playing_ = false;  // ran out; the device back end ends it on its own
                time_ = 0.f;
            }
        }
    }
    // Computed afresh because clipStep may have been changed by the delay, which holds back only
    // the main clip.
    const float oneShotStep = dt * rate;
    std::erase_if(oneShots_, [oneShotStep](OneShot& shot) {
        shot.remaining -= oneShotStep;
        return shot.remaining <= 0.f;
    });
    // Volume, mute and the listener's volume can change without a call to this source, so the
    // result is compared on each advance.
    if (playing_ && delay_ <= 0.f) {
        float now = EffectiveVolume();
        if (now != reportedVolume_) {
            reportedVolume_ = now;
            AudioBackend::Current().OnVolumeChanged(*this, now);
        }
    }
}

}  // namespace engine
