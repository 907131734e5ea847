#pragma once
// Animation clips as timing data: a name, a length in seconds, whether it loops, and events at
// times within the clip. The poses themselves are drawn by a back end; the game only needs the
// timing, the state and the events.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Reflect.h"

namespace engine {

// A named call at a time of a clip, with optional arguments.
struct AnimationEvent {
    float time = 0.f;  // seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
    ENGINE_FIELDS(time, functionName, stringParameter, floatParameter, intParameter)
};

struct AnimationClip {
    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
    ENGINE_FIELDS(name, length, loop, events)

    // Walks playback from `from` to `to` seconds (from <= to; unbounded, a looping clip wraps):
    // onEvent(event) for each event passed, in time order, and onEnd() at each end of the clip
    // (once for a clip that does not loop). includeStart also takes events exactly at `from` (a
    // state just entered). At most kMaxCycles loops are walked per call.
    static constexpr int kMaxCycles = 64;
    template <class OnEvent, class OnEnd>
    void Walk(float from, float to, bool includeStart, OnEvent&& onEvent, OnEnd&& onEnd) const;

private:
    // Events of one pass with from < base + time <= to (or >= from with includeStart), in time
    // order (ties in list order) without sorting a copy: clips hold a handful of events.
    template <class OnEvent>
    void FirePass(float base, float from, float to, bool includeStart, OnEvent& onEvent) const;
};

template <class OnEvent>
void AnimationClip::FirePass(float base, float from, float to, bool includeStart, OnEvent& onEvent) const {
    float lastTime = 0;
    std::ptrdiff_t lastIndex = -1;
    for (;;) {
        std::ptrdiff_t pick = -1;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const float at = base + events[i].time;
            if (!((at > from || (includeStart && at >= from)) && at <= to)) continue;
            const auto index = static_cast<std::ptrdiff_t>(i);
            const bool afterLast =
                lastIndex < 0 || events[i].time > lastTime || (events[i].time == lastTime && index > lastIndex);
            if (!afterLast) continue;
            if (pick < 0 || events[i].time < events[static_cast<std::size_t>(pick)].time) pick = index;
        }
        if (pick < 0) return;
        const AnimationEvent& e = events[static_cast<std::size_t>(pick)];
        lastTime = e.time;
        lastIndex = pick;
        onEvent(e);
    }
}

template <class OnEvent, class OnEnd>
void AnimationClip::Walk(float from, float to, bool includeStart, OnEvent&& onEvent, OnEnd&& onEnd) const {
    if (to < from) return;
    if (length <= 0.f) {
        // A clip without length ends as soon as it is played.
        if (to > from || includeStart) {
            FirePass(0.f, -1.f, 0.f, true, onEvent);
            if (from <= 0.f) onEnd();
        }
        return;
    }
    if (!loop) {
        FirePass(0.f, from, to, includeStart, onEvent);
        if (from < length && to >= length) onEnd();
        return;
    }
    int first = static_cast<int>(std::floor(from / length));
    const int last = static_cast<int>(std::floor(to / length));
    if (last - first > kMaxCycles) first = last - kMaxCycles;
    for (int cycle = first; cycle <= last; ++cycle) {
        const float base = static_cast<float>(cycle) * length;
        FirePass(base, from, to, includeStart, onEvent);
        const float end = base + length;
        if (end > from && end <= to) onEnd();
    }
}

// Mix into a behaviour to receive the animation events of the Animator or Animation on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

class GameObject;
// Calls OnAnimationEvent on the enabled receivers of the object (a snapshot: receivers may change
// the object). Returns false when the object was destroyed meanwhile.
bool SendAnimationEvent(GameObject* target, const AnimationEvent& animationEvent);

}  // namespace engine
