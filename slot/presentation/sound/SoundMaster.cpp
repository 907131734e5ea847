/*
 * Keeps the sound settings, plays the music and runs the effects. Music requests meet in
 * PlayCurrentMusic, which brings one child source in line with musicOn_ and currentMusic_, with
 * musicTweenId_ naming the latest fade. Effects without a callback go to AuManager; those with a
 * callback or a loop go through PlayOnSource to EffectRoutine, which plays, waits, cleans up and
 * calls back. Start creates the music source, so music requests before it make no sound.
 */
#include "slot/presentation/sound/SoundMaster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AuManager.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(SoundMaster)

void SoundMaster::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    OnValidate();
}

void SoundMaster::OnValidate() { musicVolumeMult = engine::math::Clamp01(musicVolumeMult); }

void SoundMaster::Start() {
    // Without saveSettings the fields keep their defaults and no events are raised here. A key not
    // stored yet reads as on, or as full volume.
    if (saveSettings) {
        soundOn_ = engine::Prefs::GetInt(kSoundOnKey, 1) > 0;
        musicOn_ = engine::Prefs::GetInt(kMusicOnKey, 1) > 0;
        volume_ = engine::Prefs::GetFloat(kVolumeKey, 1.f);
        volumeMusic_ = useMusicVolumeControl ? engine::Prefs::GetFloat(kVolumeMusicKey, 1.f) : volume_;
        // Events go out after all four fields are set, because a listener may combine them, as
        // SoundGUIController does with a switch and its volume.
        ChangeVolumeEvent.Invoke(volume_);
        ChangeVolumeMusicEvent.Invoke(volumeMusic_);
        ChangeMusicOnEvent.Invoke(musicOn_);
        ChangeSoundOnEvent.Invoke(soundOn_);
        VolumeMusicOnEvent.Invoke(volumeMusic_ > 0.f);
        VolumeOnEvent.Invoke(volume_ > 0.f);
    }

    // A child of this object, so the searches through child sources find it; they tell it from
    // effects by comparing with musicSource_.
    engine::GameObject* holder = engine::GameObject::Create(std::string(kMusicSourceName), transform());
    holder->transform()->SetPosition(transform()->position());
    engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    musicSource_ = source;

    effectSources_.clear();
    currentMusic_ = music;
    ApplyVolumes();
    PlayCurrentMusic();
}

// False drops the fade without running its completion, unlike the true passed elsewhere.
void SoundMaster::OnDestroy() { SimpleTween::Cancel(musicTweenId_, false); }

// With volume 0.8, no separate music control and a multiplier of 0.1, the level is 0.08.
float SoundMaster::MusicLevel() const { return (useMusicVolumeControl ? volumeMusic_ : volume_) * musicVolumeMult; }

void SoundMaster::ApplyVolumes() {
    engine::AudioSource* musicSource = musicSource_.Get();
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
        source->volume = source == musicSource ? MusicLevel() : volume_;
    }
}

// ---- Settings.

void SoundMaster::SetVolume(float volume) {
    const float value = engine::math::Clamp01(volume);
    const float old = volume_;
    if (value != old) {
        volume_ = value;
        ChangeVolumeEvent.Invoke(value);
        // Raised when zero is crossed: 0.5 to 0 sends false, 0 to 0.3 sends true, and 0.5 to 0.3
        // sends nothing here.
        if ((old > 0.f) != (value > 0.f)) VolumeOnEvent.Invoke(value > 0.f);
    }
    if (!useMusicVolumeControl) {
        // Music follows the sound volume, but is compared with its own old value so its events
        // match its own change.
        const float oldMusic = volumeMusic_;
        volumeMusic_ = value;
        if (value != oldMusic) {
            ChangeVolumeMusicEvent.Invoke(value);
            if ((oldMusic > 0.f) != (value > 0.f)) VolumeMusicOnEvent.Invoke(value > 0.f);
        }
    }
    if (saveSettings) engine::Prefs::SetFloat(kVolumeKey, volume_);
    ApplyVolumes();
}

void SoundMaster::SetVolumeMusic(float volume) {
    // Without its own control volumeMusic_ mirrors volume_, and a separate value would break that.
    if (!useMusicVolumeControl) return;
    const float value = engine::math::Clamp01(volume);
    const float old = volumeMusic_;
    volumeMusic_ = value;
    if (value != old) {
        ChangeVolumeMusicEvent.Invoke(value);
        if ((old > 0.f) != (value > 0.f)) VolumeMusicOnEvent.Invoke(value > 0.f);
    }
    if (saveSettings) engine::Prefs::SetFloat(kVolumeMusicKey, volumeMusic_);
    ApplyVolumes();
}

void SoundMaster::SetSound(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    if (saveSettings) engine::Prefs::SetInt(kSoundOnKey, on ? 1 : 0);
    if (!on) {
        // Every effect source; the music has its own switch.
        for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
            // Stopping ends the wait in EffectRoutine, which then destroys the source and calls
            // its callback.
            if (source != musicSource_.Get()) source->Stop();
        }
    }
    // Raised last, so listeners that read the manager back see the new state.
    ChangeSoundOnEvent.Invoke(on);
}

void SoundMaster::SetMusic(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (saveSettings) engine::Prefs::SetInt(kMusicOnKey, on ? 1 : 0);
    // Reads musicOn_, so the field must be set first: on starts a fade-in, off a fade-out.
    PlayCurrentMusic();
    ChangeMusicOnEvent.Invoke(on);
}

// ---- Music.

void SoundMaster::Fade(float from, float to, bool stopAtEnd) {
    // The tween's callbacks hold a Ref, so steps that arrive after the source is destroyed do
    // nothing.
    const engine::Ref<engine::AudioSource> source = musicSource_;
    // The id is kept so the next request can end this fade; two running at once would both write
    // the volume.
    musicTweenId_ = SimpleTween::Value(gameObject(), from, to, kMusicFadeTime)
                        .SetOnUpdate([source](float v) {
                            if (engine::AudioSource* s = source.Get()) s->volume = v;
                        })
                        .AddCompleteCallBack([source, to, stopAtEnd] {
                            engine::AudioSource* s = source.Get();
                            if (!s) return;
                            if (stopAtEnd) {
                                s->Stop();
                                s->volume = 0.f;
                            } else {
                                // Lands exactly on the target, which lets later calls compare the
                                // volume with the level and skip a needless fade.
                                s->volume = to;
                            }
                        })
                        .ID();
}

void SoundMaster::PlayCurrentMusic() {
    engine::AudioSource* source = musicSource_.Get();
    if (!source || !currentMusic_) return;
    // A fade-out cut short here stops the source at once.
    SimpleTween::Cancel(musicTweenId_, true);
    if (!musicOn_) {
        StopMusic();
        return;
    }
    const float level = MusicLevel();
    // The right clip is already playing, so it goes on from where it is and only its volume is
    // corrected. If the cancel above ended a fade-out, isPlaying is false and the track starts
    // afresh below.
    if (source->isPlaying() && source->clip == currentMusic_) {
        if (source->volume != level) Fade(source->volume, level, false);
        return;
    }
    // Another clip is playing: it is swapped at the present volume, so a track at 0.1 with a level
    // of 0.1 changes without a fade.
    if (source->isPlaying()) {
        source->Stop();
        source->clip = currentMusic_;
        source->Play();
        if (source->volume != level) Fade(source->volume, level, false);
        return;
    }
    source->clip = currentMusic_;
    // Silenced before Play, so the track doesn't begin at an old volume ahead of the fade.
    source->volume = 0.f;
    source->Play();
    Fade(0.f, level, false);
}

void SoundMaster::PlayMusic(int idx) {
    currentMusic_ = idx == 1 ? music : music2;
    PlayCurrentMusic();
}

void SoundMaster::SetMusicAndPlay(const std::shared_ptr<engine::AudioClip>& newMusic) {
    // A null clip is refused so that the current track stays in place.
    if (!newMusic) return;
    currentMusic_ = newMusic;
    PlayCurrentMusic();
}

void SoundMaster::StopMusic() {
    // Finishes a running fade first. If that was a fade-out the source has now stopped, and no
    // second one starts.
    SimpleTween::Cancel(musicTweenId_, true);
    engine::AudioSource* source = musicSource_.Get();
    if (source && source->isPlaying()) Fade(MusicLevel(), 0.f, true);
}

void SoundMaster::ForceStopMusic() {
    SimpleTween::Cancel(musicTweenId_, true);
    engine::AudioSource* source = musicSource_.Get();
    if (source && source->isPlaying()) {
        source->Stop();
        source->volume = 0.f;
    }
}

// ---- Effects.

void SoundMaster::PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip) {
    PlayWithoutCallback(delay, clip);
}

void SoundMaster::PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip, Callback completeCallBack) {
    PlayClip(delay, clip, transform()->position(), std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position,
                           Callback completeCallBack) {
    SoundPlayClipAtPos(delay, clip, position, 1.f, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, bool loop, const std::shared_ptr<engine::AudioClip>& clip) {
    // A loop gets its own source even without a callback, so that StopClips or StopAllClip can end
    // it.
    PlayOnSource(delay, clip, transform()->position(), 1.f, loop, nullptr);
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, const std::shared_ptr<engine::AudioClip>& aC, engine::Vector3 pos,
                                     float volumeMultiplier, Callback callBack) {
    // Position and multiplier matter only with a callback; the shared source takes neither.
    if (!callBack) {
        PlayWithoutCallback(playDelay, aC);
        return;
    }
    PlayOnSource(playDelay, aC, pos, volumeMultiplier, false, std::move(callBack));
}

void SoundMaster::SoundPlayClick(float playDelay, Callback callBack) {
    PlayClip(playDelay, buttonClick, std::move(callBack));
}

void SoundMaster::SoundPlayOpenWindow(float playDelay, Callback callBack) {
    PlayClip(playDelay, openWindow, std::move(callBack));
}

void SoundMaster::SoundPlayCloseWindow(float playDelay, Callback callBack) {
    PlayClip(playDelay, closeWindow, std::move(callBack));
}

void SoundMaster::PlayWithoutCallback(float delay, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!soundOn_) return;
    if (delay <= kNoDelay) {
        AuManager::PlayClip(clip);
        return;
    }
    StartCoroutine(DelayedShared(delay, clip));
}

// The clip is taken by value: the coroutine outlives the call, and a reference could dangle during
// the wait.
engine::Routine SoundMaster::DelayedShared(float delay, std::shared_ptr<engine::AudioClip> clip) {
    co_await engine::WaitForSeconds(delay);
    AuManager::PlayClip(clip);
}

void SoundMaster::PlayOnSource(float delay, const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position,
                               float volumeMultiplier, bool loop, Callback callBack) {
    // Sources still waiting out their delay count too. With a limit of 10 and 10 listed, the next
    // effect is skipped and its callback runs at once, so a caller waiting on it can go on.
    if (!soundOn_ || effectSources_.size() >= audioSourcesMaxCount) {
        if (callBack) callBack();
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create(std::string(kEffectSourceName), transform());
    holder->transform()->SetPosition(position);
    engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    // A multiplier of 0.5 at volume 0.8 gives 0.4.
    source->volume = volumeMultiplier * volume_;
    // Listed before the routine starts, so the limit holds during the delay as well.
    effectSources_.emplace_back(source);
    StartCoroutine(EffectRoutine(delay, clip, source, std::move(callBack)));
}

engine::Routine SoundMaster::EffectRoutine(float delay, std::shared_ptr<engine::AudioClip> clip,
                                           engine::Ref<engine::AudioSource> source, Callback callBack) {
    float waited = 0.f;
    // Counts whole frames: a delay of 0.05 s with 0.02 s frames ends after the third, at 0.06. A
    // delay of 0 skips the loop.
    while (waited < delay) {
        co_await engine::WaitForEndOfFrame{};
        waited += engine::Time::deltaTime();
    }
    if (clip && source) {
        source->clip = clip;
        source->Play();
    }
    // Waits at least one frame, even when there was no clip to play. A looping source stays here
    // until it is stopped or destroyed.
    do {
        co_await engine::WaitForEndOfFrame{};
    } while (source && source->isPlaying());
    engine::AudioSource* finished = source.Get();
    std::erase_if(effectSources_, [finished](const engine::Ref<engine::AudioSource>& playing) {
        // Also drops entries whose source was destroyed meanwhile; finished is null in that case.
        return !playing || playing.Get() == finished;
    });
    if (finished) engine::Destroy(finished->gameObject());
    // Called last, when the slot is free again, so the callback can start another effect even if
    // the limit had been reached.
    if (callBack) callBack();
}

void SoundMaster::StopAllClip(bool stopMusic) {
    // The music fades out over its usual time while the effects stop at once, which is why the
    // loop below leaves its source alone.
    if (stopMusic && musicSource_) StopMusic();
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
        if (source != musicSource_.Get()) source->Stop();
    }
}

void SoundMaster::StopClips(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
        // A source still in its delay has no clip assigned yet, so it doesn't match and will play
        // when the delay ends.
        if (source != musicSource_.Get() && source->clip == clip) source->Stop();
    }
}
