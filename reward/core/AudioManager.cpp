/*
 * Plays short sounds on pooled audio sources and music on a separate one, all as children of one
 * manager object that outlives scene changes. PlayClip takes an idle source or makes one, names
 * its object after the sound and starts a timer that later calls ReturnToPool. A source in use has
 * an entry in audioTimeDic and an idle one sits in audioSourceArr, so code that destroys a source
 * has to clear both. Music has neither and is reached through BGMAudioSource_.
 */
#include "reward/core/AudioManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "reward/core/TimerManager.h"
#include "reward/core/views/SDKResConfig.h"

ENGINE_REGISTER_COMPONENT(AudioManager)

void AudioManager::Awake() {
    if (instance_) {
        engine::Destroy(gameObject());
        return;
    }
    instance_.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

void AudioManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the handle of the live manager.
    if (instance_.Get() == this) instance_.Reset();
    // Pending returns would only touch sources that go with this object.
    for (const auto& [id, timer] : audioTimeDic) TimerManager::Instance().DeleteTimer(timer);
    audioTimeDic.clear();
}

void AudioManager::SoundPlay(std::string_view audioname, float volume) {
    if (auto clip = GetAudioClip(audioname)) PlayClip(clip, volume, audioname);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(std::string_view audioname) {
    if (auto cached = audioClipDic.find(audioname); cached != audioClipDic.end()) return cached->second;
    std::shared_ptr<engine::AudioClip> clip;
    bool found = false;
    if (const SDKResConfig* config = SDKResConfig::Instance()) {
        for (const SDKAudioConfig& row : config->audioConfig) {
            // There is no early exit, so a later row of the same name wins, even one whose clip is
            // null.
            if (SoundNameName(row.name) != audioname) continue;
            clip = row.clip;
            found = true;
        }
    }
    if (found && clip) audioClipDic.emplace(std::string(audioname), clip);
    return clip;
}

void AudioManager::PlayClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, std::string_view name) {
    if (!audioClip) return;
    engine::AudioSource* source = nullptr;
    // Handles whose source has been destroyed meanwhile give null and are dropped on the way to a
    // usable one.
    while (!source && !audioSourceArr.empty()) {
        source = audioSourceArr.back().Get();
        audioSourceArr.pop_back();
    }
    if (!source) {
        engine::GameObject* holder = engine::GameObject::Create(std::string(kSourceObjectName), transform());
        source = holder->AddComponent<engine::AudioSource>();
    }
    // The timer's callback keeps handles instead of raw pointers, because the manager or the
    // source may be gone when it fires. The id is taken now, while the source exists, so its entry
    // can be erased even then.
    const std::int64_t sourceId = source->GetInstanceID();
    engine::Ref<engine::AudioSource> kept(source);
    engine::Ref<AudioManager> self(this);
    const int timer = TimerManager::Instance().CallActionDelta(
        [self, sourceId, kept] {
            if (AudioManager* manager = self.Get()) manager->ReturnToPool(sourceId, kept);
        },
        1.f, 1, audioClip->length);
    audioTimeDic.insert_or_assign(sourceId, timer);
    // The name is how SoundStop finds the source. A reused source still carries its last sound's
    // settings, so name, pitch, volume and clip are all set anew.
    source->gameObject()->SetName(std::string(name));
    source->pitch = 1.f;
    source->volume = volume;
    source->clip = audioClip;
    source->Play();
    lastAudioSource_ = source;
}

void AudioManager::ReturnToPool(std::int64_t sourceId, const engine::Ref<engine::AudioSource>& source) {
    // The entry goes even when the source is gone, which keeps BusyCount right.
    audioTimeDic.erase(sourceId);
    if (source) audioSourceArr.push_back(source);
}

// Returns a separate list, so callers can destroy sources while walking it without upsetting the
// child indexes.
std::vector<engine::AudioSource*> AudioManager::ChildSources() const {
    std::vector<engine::AudioSource*> sources;
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        if (child->IsDestroyed()) continue;
        if (auto* source = child->GetComponent<engine::AudioSource>()) sources.push_back(source);
    }
    return sources;
}

void AudioManager::SoundStop(std::string_view audioname) {
    for (engine::AudioSource* source : ChildSources()) {
        if (source->gameObject()->name() != audioname) continue;
        if (auto timer = audioTimeDic.find(source->GetInstanceID()); timer != audioTimeDic.end()) {
            TimerManager::Instance().DeleteTimer(timer->second);
            audioTimeDic.erase(timer);
        }
        // An idle source keeps the name of its last sound, so the match may be one from the pool
        // and must leave it before being destroyed.
        std::erase_if(audioSourceArr, [source](const auto& idle) { return idle.Get() == source; });
        engine::Destroy(source->gameObject());
        return;
    }
}

void AudioManager::SoundPause(std::string_view /*audioname*/) {
    if (engine::AudioSource* source = lastAudioSource_.Get()) source->Pause();
}

void AudioManager::SoundAllPause() {
    for (engine::AudioSource* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>()) source->Pause();
}

void AudioManager::SoundClear() {
    for (engine::AudioSource* source : ChildSources()) {
        if (auto timer = audioTimeDic.find(source->GetInstanceID()); timer != audioTimeDic.end()) {
            TimerManager::Instance().DeleteTimer(timer->second);
            audioTimeDic.erase(timer);
        }
        // Music started with isLoop false has another name and is destroyed here too.
        if (source->gameObject()->name() != LoopAudioPlayerName) engine::Destroy(source->gameObject());
    }
    audioClipDic.clear();
    audioSourceArr.clear();
}

void AudioManager::BGMPlay(std::string_view bgmname, float volume, bool isLoop) {
    // The old music stops first, so an empty or unknown name leaves silence.
    BGMStop();
    if (bgmname.empty()) return;
    auto clip = GetAudioClip(bgmname);
    if (!clip) return;
    // isLoop decides only the object's name, which is what SoundClear goes by.
    if (isLoop) {
        PlayLoopBGMAudioClip(clip, volume, LoopAudioPlayerName);
    } else {
        PlayOnceBGMAudioClip(clip, volume, kDefaultMusicName);
    }
}

// Overwrites BGMAudioSource_ without stopping the source it held, so BGMStop has to run first, as
// in BGMPlay; otherwise the earlier music plays on beyond the reach of the BGM methods.
void AudioManager::PlayBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, bool /*isloop*/,
                                    std::string_view name) {
    if (!audioClip) return;
    engine::GameObject* holder = engine::GameObject::Create(std::string(name), transform());
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->clip = audioClip;
    source->volume = volume;
    source->pitch = 1.f;
    source->loop = true;  // music always loops
    source->Play();
    BGMAudioSource_ = source;
}

void AudioManager::PlayOnceBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume,
                                        std::string_view name) {
    PlayBGMAudioClip(audioClip, volume, false, name.empty() ? kDefaultMusicName : name);
}

void AudioManager::PlayLoopBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume,
                                        std::string_view name) {
    PlayBGMAudioClip(audioClip, volume, true, name.empty() ? LoopAudioPlayerName : name);
}

void AudioManager::BGMStop() {
    if (engine::AudioSource* source = BGMAudioSource_.Get()) engine::Destroy(source->gameObject());
    BGMAudioSource_.Reset();
}

// Like the BGM controls below, does nothing while no music source exists.
void AudioManager::BGMPause() {
    if (engine::AudioSource* source = BGMAudioSource_.Get()) source->Pause();
}

void AudioManager::BGMUnPause() {
    if (engine::AudioSource* source = BGMAudioSource_.Get()) source->UnPause();
}

void AudioManager::BGMReplay() {
    if (engine::AudioSource* source = BGMAudioSource_.Get()) source->Play();
}

void AudioManager::BGMSetVolume(float volume) {
    if (engine::AudioSource* source = BGMAudioSource_.Get()) source->volume = volume;
}
