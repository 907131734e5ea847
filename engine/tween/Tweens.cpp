/*
 * Feeds new tweens to TweenManager's running list and steers the listed ones by target. Register
 * and Sequence share a core between that list and the returned handle. The control calls walk the
 * living top-level tweens once, filter them in a lambda and count those they acted on, so a tween
 * inside a sequence is not reached by its own target.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core) {
    // The list gets its copy of the pointer first, because the move into the handle leaves core
    // empty.
    detail::TweenManager::Add(core);
    return Tween(std::move(core));
}

engine::Sequence Tweens::Sequence() {
    auto core = detail::MakeTween<detail::SequenceCore>();
    detail::TweenManager::Add(core);
    return engine::Sequence(std::move(core));
}

int Tweens::Kill(const Object* target, bool complete) {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) {
        // IsTarget is false for null, so Kill(nullptr) touches nothing and returns 0.
        if (!t.IsTarget(target)) return;
        t.Kill(complete);
        n++;
    });
    return n;
}

int Tweens::Complete(const Object* target) {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) {
        // An endless tween has no end to jump to, so it is neither completed nor counted.
        if (!t.IsTarget(target) || t.IsComplete() || t.loops < 0) return;
        t.Complete();
        n++;
    });
    return n;
}

int Tweens::Pause(const Object* target) {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) {
        if (!t.IsTarget(target) || !t.IsPlaying()) return;
        t.Pause();
        n++;
    });
    return n;
}

int Tweens::Play(const Object* target) {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) {
        // A finished tween also reports that it is not playing, so it needs its own test to stay
        // out of the count.
        if (!t.IsTarget(target) || t.IsPlaying() || t.IsComplete()) return;
        t.Play();
        n++;
    });
    return n;
}

bool Tweens::IsTweening(const Object* target) {
    bool found = false;
    detail::TweenManager::ForEachAlive(
        [&](detail::TweenCore& t) { found = found || (t.IsTarget(target) && t.IsPlaying()); });
    return found;
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) {
        t.Kill(complete);
        n++;
    });
    return n;
}

int Tweens::TotalActiveTweens() { return static_cast<int>(detail::TweenManager::Count()); }

int Tweens::TotalPlayingTweens() {
    int n = 0;
    detail::TweenManager::ForEachAlive([&](detail::TweenCore& t) { n += t.IsPlaying() ? 1 : 0; });
    return n;
}

// The start value is a captured constant and no target is set, so the calls by target do not find
// this tween.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    return Tweens::To([from] { return from; },
                      [update = std::move(onVirtualUpdate)](float v) {
                          if (update) update(v);
                      },
                      to, duration);
}

Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    // On step complete, so that an OnComplete set by the caller does not replace the call.
    return Tweens::Sequence().AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

}  // namespace engine
