/*
 * Plays effects, music and voice lines through three audio sources that Awake adds to the
 * manager's own object, and keeps the sound, music and vibration settings in Prefs. The static
 * calls reach those sources through instance_, so they need an awake manager. A settings change
 * runs one way: the Change methods flip and save a value, then the matching Set...Status method
 * pushes it to the sources, SoundMaster and the icons as far as each applies. The current music
 * and the chatting flag are static, shared by all managers and cleared on engine reset.
 */
#include "foundation/audio/AuManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/ResUtil.h"
#include "slot/presentation/sound/SoundMaster.h"

ENGINE_REGISTER_COMPONENT(AuManager)

namespace {
constexpr std::string_view kWhatSound = "a sound";
constexpr std::string_view kWhatClip = "a clip";
constexpr std::string_view kWhatMusic = "music";
constexpr std::string_view kWhatChat = "a voice line";
constexpr std::string_view kWhatMusicVolume = "a music volume change";
}  // namespace

void AuManager::EnsureResetHook() {
    // The static initialiser runs once, so several managers waking up still add a single hook.
    static const bool registered = [] {
        engine::Engine::AddResetHook([] {
            currentMusic_.reset();
            // Left set, the flag would make PlayChat refuse exclusive lines after a reset.
            chatting_ = false;
        });
        return true;
    }();
    (void)registered;
}

AuManager* AuManager::InstanceOrWarn(std::string_view what) {
    AuManager* manager = instance_.Get();
    if (!manager) engine::Log::Warning(std::string(kNoInstance) + std::string(what));
    return manager;
}

std::shared_ptr<engine::AudioClip> AuManager::LoadClip(std::string_view path) {
    return ResUtil::LoadRes<engine::AudioClip>(path);
}

void AuManager::Awake() {
    EnsureResetHook();
    instance_ = this;
    // The sources and stored values must be in place before Start applies one to the other. A
    // setting never saved counts as fully on.
    soundSource = gameObject()->AddComponent<engine::AudioSource>();
    chatSource = gameObject()->AddComponent<engine::AudioSource>();
    musicSource = gameObject()->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
    soundVolume = engine::Prefs::GetFloat(kSoundKey, 1.f);
    musicVolume = engine::Prefs::GetFloat(kMusicKey, 1.f);
    vibrateValue = engine::Prefs::GetFloat(kVibrateKey, 1.f);
}

void AuManager::Start() {
    SetSoundStatus();
    SetMusicStatus();
    SetVibrateStatus();
}

void AuManager::PlaySound(std::string_view name, std::string_view defName, float pitch) {
    if (name.empty()) return;
    AuManager* manager = InstanceOrWarn(kWhatSound);
    if (!manager) return;
    // A name starting with kRootMark is a path of its own once the mark is cut off; other names
    // are looked up in kSoundFolder.
    const std::string path = name.substr(0, kRootMark.size()) == kRootMark
                                 ? std::string(name.substr(kRootMark.size()))
                                 : std::string(kSoundFolder) + std::string(name);
    std::shared_ptr<engine::AudioClip> clip = LoadClip(path);
    if (clip) {
        if (engine::AudioSource* source = manager->soundSource.Get()) {
            // The pitch stays on the shared source, and PlayClip does not set one of its own.
            source->pitch = pitch;
            source->PlayOneShot(clip);
        }
        return;
    }
    // The fallback is tried at normal pitch and with no fallback of its own, so the recursion ends
    // after one step.
    if (!defName.empty()) PlaySound(defName, {}, 1.f);
}

void AuManager::PlaySoundTap() { PlaySound(kTapSound, {}, 1.f); }

void AuManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    AuManager* manager = InstanceOrWarn(kWhatClip);
    if (!manager || !clip) return;
    if (engine::AudioSource* source = manager->soundSource.Get()) source->PlayOneShot(clip);
}

void AuManager::PlayMusic(std::string_view name) {
    AuManager* manager = InstanceOrWarn(kWhatMusic);
    if (!manager) return;
    std::shared_ptr<engine::AudioClip> clip = LoadClip(std::string(kSoundFolder) + std::string(name));
    engine::AudioSource* source = manager->musicSource.Get();
    // Asking for the track already current leaves it running instead of restarting it, and a
    // failed load keeps the old track. The comparison is by clip object, not by name.
    if (!clip || clip == currentMusic_ || !source) return;
    source->Stop();
    source->clip = clip;
    source->loop = true;
    source->Play();
    currentMusic_ = clip;
}

// The callback gets false at once when the line cannot start, and true when the scheduled clip
// length has passed. An exclusive request gives way to a line in progress; a non-exclusive one
// cuts it off.
void AuManager::PlayChat(std::string_view name, bool exclusive, std::function<void(bool)> cbk) {
    if (exclusive && chatting_) {
        if (cbk) cbk(false);
        return;
    }
    AuManager* manager = InstanceOrWarn(kWhatChat);
    std::shared_ptr<engine::AudioClip> clip =
        manager ? LoadClip(std::string(kVoiceFolder) + std::string(name)) : nullptr;
    engine::AudioSource* source = manager ? manager->chatSource.Get() : nullptr;
    if (!clip || !source) {
        if (cbk) cbk(false);
        return;
    }
    source->Stop();
    // The previous line's timer must go first, or it would clear chatting_ in the middle of the
    // new line.
    GameScheduler::StopSchedule(kChatSchedule);
    chatting_ = true;
    source->clip = clip;
    source->loop = false;
    source->Play();
    GameScheduler::Schedule(kChatSchedule, clip->length, [cbk = std::move(cbk)]() {
        // Cleared before the callback, so the callback can itself start another exclusive line.
        chatting_ = false;
        if (cbk) cbk(true);
    });
}

void AuManager::StopChat() {
    if (AuManager* manager = instance_.Get()) {
        if (engine::AudioSource* source = manager->chatSource.Get()) source->Stop();
    }
    // Runs even without a manager, so that the timer and the flag are cleared in any case.
    GameScheduler::StopSchedule(kChatSchedule);
    chatting_ = false;
}

bool AuManager::IsVibrate() {
    AuManager* manager = instance_.Get();
    // Without a manager vibration counts as off and, in IsSoundMuted, sound as muted; neither logs
    // a warning.
    return manager && manager->vibrateValue > Epsilon;
}

bool AuManager::IsSoundMuted() {
    AuManager* manager = instance_.Get();
    return !manager || manager->soundVolume <= Epsilon;
}

void AuManager::Pause() {
    AuManager* manager = InstanceOrWarn(kWhatMusicVolume);
    // Only the source's volume drops: the track is not stopped and musicVolume keeps the level
    // that Resume restores.
    if (manager && manager->musicSource) manager->musicSource->volume = 0.f;
}

void AuManager::Resume() {
    AuManager* manager = InstanceOrWarn(kWhatMusicVolume);
    if (manager && manager->musicSource) manager->musicSource->volume = manager->musicVolume;
}

void AuManager::ShowOnImages(const ImageBag& bag, std::string_view iconPrefix, bool on) {
    if (!bag) return;
    // One sprite, chosen by prefix plus on or off suffix, is loaded once and shared by every image
    // in the bag. Images that no longer exist are skipped.
    std::shared_ptr<engine::Sprite> sprite =
        ResUtil::LoadSprite(std::string(iconPrefix) + std::string(on ? kOnSuffix : kOffSuffix));
    for (const engine::Ref<engine::Image>& image : bag->List()) {
        if (!image) continue;
        image->sprite = sprite;
        image->SetAllDirty();
    }
}

void AuManager::SetSoundStatus() {
    if (soundSource) soundSource->volume = soundVolume;
    // Voice lines have no setting of their own and follow the sound volume.
    if (chatSource) chatSource->volume = soundVolume;
    const bool on = soundVolume > Epsilon;
    ShowOnImages(imgSound_, kSoundIcon, on);
    // SoundMaster receives only on or off, not the level. Without one, the sources and icons are
    // still updated.
    if (SoundMaster* master = SoundMaster::Instance()) {
        master->SetSound(on);
    } else {
        engine::Log::Warning(kNoSoundMaster);
    }
}

void AuManager::SetMusicStatus() {
    if (musicSource) musicSource->volume = musicVolume;
    const bool on = musicVolume > Epsilon;
    ShowOnImages(imgMusic_, kMusicIcon, on);
    if (SoundMaster* master = SoundMaster::Instance()) {
        master->SetMusic(on);
    } else {
        engine::Log::Warning(kNoSoundMaster);
    }
}

void AuManager::SetVibrateStatus() { ShowOnImages(imgVibrate_, kVibrateIcon, vibrateValue > Epsilon); }

void AuManager::ChangeSoundStatus() {
    // A toggle between the two ends: a stored 0.4 becomes 0, and the next call gives 1, not 0.4.
    soundVolume = soundVolume > Epsilon ? 0.f : 1.f;
    engine::Prefs::SetFloat(kSoundKey, soundVolume);
    SetSoundStatus();
}

void AuManager::ChangeMusicStatus() {
    musicVolume = musicVolume > Epsilon ? 0.f : 1.f;
    engine::Prefs::SetFloat(kMusicKey, musicVolume);
    SetMusicStatus();
}

void AuManager::ChangeVibrateStatus() {
    vibrateValue = vibrateValue > Epsilon ? 0.f : 1.f;
    engine::Prefs::SetFloat(kVibrateKey, vibrateValue);
    SetVibrateStatus();
}

void AuManager::SetImgSound(ImageBag bag) {
    imgSound_ = std::move(bag);
    // Applying the status again makes the newly assigned icons show the current setting; the
    // volumes and SoundMaster are set again along the way.
    SetSoundStatus();
}

void AuManager::SetImgMusic(ImageBag bag) {
    imgMusic_ = std::move(bag);
    SetMusicStatus();
}

void AuManager::SetImgVibrate(ImageBag bag) {
    imgVibrate_ = std::move(bag);
    SetVibrateStatus();
}
