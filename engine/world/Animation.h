#pragma once
// The legacy clip player: a list of clips, one playing at a time, advanced every frame by
// deltaTime while enabled on an active object. With playAutomatically (default) the default clip
// starts whenever the component is enabled. A clip that does not loop stops at its end. Events
// and ends are reported as by Animator (animationEvent, receivers on the object, clipEnded);
// those callbacks may play or stop clips but must not edit the clip list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/world/AnimationClip.h"

namespace engine {

class Animation : public Behaviour {
    ENGINE_COMPONENT(Animation, Behaviour)
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // name of the default clip; empty: the first clip
    bool playAutomatically = true;

    ENGINE_FIELDS(clips, clip, playAutomatically)

    // Starts the default / named clip from its beginning; false when there is no such clip.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    // Stops only when that clip is the one playing.
    void Stop(std::string_view clipName);
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clipName) const;
    const AnimationClip* GetClip(std::string_view clipName) const;
    // Seconds into the playing clip (0 when stopped).
    float time() const { return playing_ >= 0 ? time_ : 0.f; }

    Event<const AnimationEvent&> animationEvent;
    Event<const std::string&> clipEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int IndexOf(std::string_view clipName) const;
    int playing_ = -1;
    float time_ = 0.f;
    bool justStarted_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
