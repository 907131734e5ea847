#pragma once
// The game's sound front: one-shot sounds and the tap sound by resource name, one looping music
// track, voice lines one at a time, and the three player switches (sound, music, vibration) kept
// in the preference store and shown on any number of UI images. The slot kit's sound master is
// told of every sound and music switch change. The scene places one; static operations work on the
// last one that woke and are warned about and skipped before one exists.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "foundation/util/ListBag.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

class AuManager : public engine::Behaviour {
    ENGINE_COMPONENT(AuManager, engine::Behaviour)
public:
    using ImageBag = ListBag<engine::Ref<engine::Image>>::Handle;

    static constexpr std::string_view kSoundKey = "AuManager.Sound";
    static constexpr std::string_view kMusicKey = "AuManager.Music";
    static constexpr std::string_view kVibrateKey = "AuManager.Vibrate";
    // Sounds and music live under the sound folder, voice lines under the voice folder; a name
    // starting with kRootMark is a path from the asset root instead.
    static constexpr std::string_view kSoundFolder = "sounds/";
    static constexpr std::string_view kVoiceFolder = "sounds/voice/";
    static constexpr std::string_view kRootMark = "/";
    static constexpr std::string_view kTapSound = "tap";
    static constexpr std::string_view kSoundIcon = "ui/settings/sound_";
    static constexpr std::string_view kMusicIcon = "ui/settings/music_";
    static constexpr std::string_view kVibrateIcon = "ui/settings/vibrate_";
    static constexpr std::string_view kOnSuffix = "on";
    static constexpr std::string_view kOffSuffix = "off";
    static constexpr std::string_view kChatSchedule = "AuManager.Chat";
    static constexpr std::string_view kNoInstance = "AuManager: no audio manager; skipped ";
    static constexpr std::string_view kNoSoundMaster = "AuManager: no sound master; switch not passed on";
    // A switch is on above this value.
    static constexpr float Epsilon = 0.000001f;

    // The last manager that woke, or null.
    static AuManager* instance() { return instance_.Get(); }

    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> chatSource;
    // Switches, 1 on and 0 off; also the volumes of the sources.
    float soundVolume = 1.f;
    float musicVolume = 1.f;
    float vibrateValue = 1.f;

    // The images showing each switch; setting a bag shows the switch's state on it at once.
    const ImageBag& ImgSound() const { return imgSound_; }
    void SetImgSound(ImageBag bag);
    const ImageBag& ImgMusic() const { return imgMusic_; }
    void SetImgMusic(ImageBag bag);
    const ImageBag& ImgVibrate() const { return imgVibrate_; }
    void SetImgVibrate(ImageBag bag);

    // Plays a one-shot sound by name at pitch (which stays on the sound source); when it is
    // missing, defName at pitch 1. An empty name plays nothing.
    static void PlaySound(std::string_view name, std::string_view defName = {}, float pitch = 1.f);
    static void PlaySoundTap();
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    // Loops the named music unless it is the current one; a missing clip changes nothing.
    static void PlayMusic(std::string_view name);
    // Plays a voice line, cutting the one playing (whose callback then never runs) unless
    // exclusive, in which case cbk(false) answers at once. cbk(true) when the line has played;
    // cbk(false) for a missing clip.
    static void PlayChat(std::string_view name, bool exclusive, std::function<void(bool)> cbk);
    static void StopChat();
    static bool IsChating() { return chatting_; }
    static bool IsVibrate();
    static bool IsSoundMuted();
    // Silences the music (it keeps playing) / gives it its volume back.
    static void Pause();
    static void Resume();
    static const std::shared_ptr<engine::AudioClip>& currentMusic() { return currentMusic_; }

    // Toggle, store and apply one switch.
    void ChangeSoundStatus();
    void ChangeMusicStatus();
    void ChangeVibrateStatus();
    // Apply the current value of one switch: volumes, images, and the sound master.
    void SetSoundStatus();
    void SetMusicStatus();
    void SetVibrateStatus();

    void Awake() override;
    void Start() override;

private:
    static AuManager* InstanceOrWarn(std::string_view what);
    static std::shared_ptr<engine::AudioClip> LoadClip(std::string_view name);
    static void EnsureResetHook();
    void ShowOnImages(const ImageBag& bag, std::string_view iconPrefix, bool on);

    static inline engine::Ref<AuManager> instance_;
    static inline std::shared_ptr<engine::AudioClip> currentMusic_;
    static inline bool chatting_ = false;
    ImageBag imgSound_;
    ImageBag imgMusic_;
    ImageBag imgVibrate_;
};
