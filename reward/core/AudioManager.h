#pragma once
// The reward layer's sounds and music, apart from the slot kit's sound manager. Short sounds play
// on a pool of reusable sources that return to the pool when their clip's length has passed in
// game time, whether or not it was heard to the end; the pool grows to the most sounds that ever
// overlapped. Music plays on a source of its own and always loops. Clips come from the scene view
// registry's sound rows; callers name a sound by its SoundName's name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/audio/AudioSource.h"

class AudioManager : public engine::Behaviour {
    ENGINE_COMPONENT(AudioManager, engine::Behaviour)
public:
    static constexpr std::string_view LoopAudioPlayerName = "LoopAudioPlayer";
    static constexpr std::string_view kDefaultMusicName = "BGMAudioPlayer";
    static constexpr std::string_view kSourceObjectName = "AudioSource";

    ENGINE_FIELDS()

    // The one live manager, or null.
    static AudioManager* Instance() { return instance_.Get(); }

    void SoundPlay(std::string_view audioname, float volume);
    // The clip of the last registry row of that name (cached once found); null when none.
    std::shared_ptr<engine::AudioClip> GetAudioClip(std::string_view audioname);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, std::string_view name);
    // Destroys the first source among the manager's children named audioname.
    void SoundStop(std::string_view audioname);
    // Pauses the source of the last sound started (whatever the name).
    void SoundPause(std::string_view audioname);
    // Pauses every audio source of the running scene, the slot kit's included.
    void SoundAllPause();
    // Destroys every source but the looping music's, and empties the clip cache and the pool.
    void SoundClear();

    // Stops the music, then plays the named clip as music (looping either way).
    void BGMPlay(std::string_view bgmname, float volume, bool isLoop);
    void PlayBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume, bool isloop,
                          std::string_view name);
    void PlayOnceBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume,
                              std::string_view name = {});
    void PlayLoopBGMAudioClip(const std::shared_ptr<engine::AudioClip>& audioClip, float volume,
                              std::string_view name = {});
    void BGMStop();
    void BGMPause();
    void BGMUnPause();
    void BGMReplay();
    void BGMSetVolume(float volume);

    engine::AudioSource* BGMAudioSource() const { return BGMAudioSource_.Get(); }
    engine::AudioSource* lastAudioSource() const { return lastAudioSource_.Get(); }
    std::size_t PoolSize() const { return audioSourceArr.size(); }
    std::size_t BusyCount() const { return audioTimeDic.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::AudioSource*> ChildSources() const;
    void ReturnToPool(std::int64_t sourceId, const engine::Ref<engine::AudioSource>& source);

    static inline engine::Ref<AudioManager> instance_;
    engine::Ref<engine::AudioSource> BGMAudioSource_;
    engine::Ref<engine::AudioSource> lastAudioSource_;
    std::map<std::int64_t, int> audioTimeDic;  // source instance id -> its return-to-pool timer
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> audioClipDic;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceArr;  // idle sources
};
