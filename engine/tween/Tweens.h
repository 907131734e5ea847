#pragma once
// The tween engine's entry points: generic value tweens, sequences, and control of every tween
// by target. Shortcuts for transforms and UI are in TransformTweens.h and UiTweens.h.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

class Object;

class Tweens {
public:
    // Tweens the value behind getter/setter to endValue in duration seconds. The value type comes
    // from the getter: float, double, int, int64_t, Vector2, Vector3 or Color.
    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, End endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenValue<T>::value,
                      "Tweens::To tweens float, double, int, int64_t, Vector2, Vector3 or Color");
        auto core = detail::MakeTween<detail::ValueTweener<T>>(std::move(getter), std::move(setter),
                                                               static_cast<T>(endValue), duration);
        return Register(std::move(core));
    }

    // An empty sequence, started on the next frame like any tween.
    static engine::Sequence Sequence();

    // By target (the object a shortcut tweens, or the one given to SetTarget). Top-level tweens
    // only; each returns how many tweens it touched.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);  // some tween of it is playing
    static int KillAll(bool complete = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Tweens that drive no object. Calls onVirtualUpdate with a value going from..to in duration seconds.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    // Calls callback once after delay seconds, by default in unscaled time.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    // Puts a new tween in the running list (for the package's shortcuts).
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace engine
