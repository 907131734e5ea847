#pragma once
// The slot kit's sound manager: one looping music source that fades in and out, short effects, and
// four settings (sound on, music on, sound volume, music volume) kept in the preference store with
// change events that settings widgets follow. One instance: the first that wakes; a later one
// destroys its own object unless the first is gone. It lives as long as its scene object.
//
// Effects without a completion callback play once on the game audio manager's shared source, gated
// by SoundOn. Effects with a callback get a temporary source (a child object) of their own, at most
// audioSourcesMaxCount at once; a skipped or finished effect always calls its callback.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
}

class SoundMaster : public engine::Behaviour {
    ENGINE_COMPONENT(SoundMaster, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kSoundOnKey = "SoundMaster.SoundOn";
    static constexpr std::string_view kMusicOnKey = "SoundMaster.MusicOn";
    static constexpr std::string_view kVolumeKey = "SoundMaster.Volume";
    static constexpr std::string_view kVolumeMusicKey = "SoundMaster.VolumeMusic";
    static constexpr std::string_view kMusicSourceName = "MusicSource";
    static constexpr std::string_view kEffectSourceName = "EffectSource";
    // Music fades last this many seconds.
    static constexpr float kMusicFadeTime = 1.f;
    // A delay at or below this plays at once.
    static constexpr float kNoDelay = 0.000001f;

    // Music tracks 1 and 2 (track 1 plays at start), and the click, window-open and window-close
    // sounds.
    std::shared_ptr<engine::AudioClip> music;
    std::shared_ptr<engine::AudioClip> music2;
    std::shared_ptr<engine::AudioClip> buttonClick;
    std::shared_ptr<engine::AudioClip> openWindow;
    std::shared_ptr<engine::AudioClip> closeWindow;
    // Most effect sources playing at once on this object (default 10).
    unsigned int audioSourcesMaxCount = 10;
    // Whether the settings are read from and written to the preference store (default true).
    bool saveSettings = true;
    // The music plays at this fraction (0..1, default 0.1) of its volume setting.
    float musicVolumeMult = 0.1f;
    // Whether music has its own volume setting; otherwise it follows the sound volume (default false).
    bool useMusicVolumeControl = false;
    ENGINE_FIELDS(music, music2, buttonClick, openWindow, closeWindow, audioSourcesMaxCount, saveSettings,
                  musicVolumeMult, useMusicVolumeControl)

    // The active sound manager, or null.
    static SoundMaster* Instance() { return instance_.Get(); }

    bool SoundOn() const { return soundOn_; }
    bool MusicOn() const { return musicOn_; }
    float Volume() const { return volume_; }
    float VolumeMusic() const { return volumeMusic_; }
    // VolumeMusic (or Volume without its own control) x musicVolumeMult.
    float MusicLevel() const;

    // Clamped to 0..1; raise their change events when the value changed and the on events when it
    // crossed between zero and above zero.
    void SetVolume(float volume);
    // Ignored unless useMusicVolumeControl.
    void SetVolumeMusic(float volume);
    // A change stores the value (and saves it), stops the playing effects when sound goes off,
    // restarts or stops the current music, and raises the matching event. The current value
    // changes nothing.
    virtual void SetSound(bool on);
    virtual void SetMusic(bool on);

    // Plays the current music clip as MusicOn says, fading to the music level over a second;
    // nothing without a music source or a clip.
    void PlayCurrentMusic();
    // Track 1 for idx 1, else track 2.
    void PlayMusic(int idx);
    // A present clip becomes the current one and plays.
    void SetMusicAndPlay(const std::shared_ptr<engine::AudioClip>& newMusic);
    void StopMusic();
    void ForceStopMusic();

    // Effects; all return at once. Where no position is given the manager's own is used.
    void PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip);
    void PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip, Callback completeCallBack);
    void PlayClip(float delay, const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position,
                  Callback completeCallBack);
    // A looping effect on a source of its own; it keeps the source until stopped.
    void PlayClip(float delay, bool loop, const std::shared_ptr<engine::AudioClip>& clip);
    void SoundPlayClipAtPos(float playDelay, const std::shared_ptr<engine::AudioClip>& aC, engine::Vector3 pos,
                            float volumeMultiplier, Callback callBack);
    void SoundPlayClick(float playDelay, Callback callBack);
    void SoundPlayOpenWindow(float playDelay, Callback callBack);
    void SoundPlayCloseWindow(float playDelay, Callback callBack);
    // Stops every effect source (and the music with stopMusic). Effects still waiting out their
    // delay start when it ends.
    void StopAllClip(bool stopMusic);
    // Stops every effect source playing that clip.
    void StopClips(const std::shared_ptr<engine::AudioClip>& clip);

    // Effect sources playing now (with a callback or looping).
    std::size_t PlayingEffectCount() const { return effectSources_.size(); }
    engine::AudioSource* MusicSource() const { return musicSource_.Get(); }

    engine::Event<float> ChangeVolumeEvent;
    engine::Event<float> ChangeVolumeMusicEvent;
    engine::Event<bool> VolumeOnEvent;
    engine::Event<bool> VolumeMusicOnEvent;
    engine::Event<bool> ChangeSoundOnEvent;
    engine::Event<bool> ChangeMusicOnEvent;

    // Keeps musicVolumeMult within 0..1; run when the fields have been set (wake).
    virtual void OnValidate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyVolumes();
    void Fade(float from, float to, bool stopAtEnd);
    void PlayWithoutCallback(float delay, const std::shared_ptr<engine::AudioClip>& clip);
    void PlayOnSource(float delay, const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position,
                      float volumeMultiplier, bool loop, Callback callBack);
    engine::Routine DelayedShared(float delay, std::shared_ptr<engine::AudioClip> clip);
    engine::Routine EffectRoutine(float delay, std::shared_ptr<engine::AudioClip> clip,
                                  engine::Ref<engine::AudioSource> source, Callback callBack);

    static inline engine::Ref<SoundMaster> instance_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    float volume_ = 1.f;
    float volumeMusic_ = 1.f;
    engine::Ref<engine::AudioSource> musicSource_;  // created at start
    std::shared_ptr<engine::AudioClip> currentMusic_;
    std::vector<engine::Ref<engine::AudioSource>> effectSources_;
    int musicTweenId_ = -1;
};
