/*
 * Turns eased progress into a value of type T and passes it to a setter. TweenValue holds the
 * arithmetic for each supported type, and IsTweenValue tells at compile time whether a type has
 * it. ValueTweener reads the start value once in Startup and stores the change to the end. Render
 * then works from those two alone, so Startup has to run before the first Render.
 */
#pragma once
// A tween of one value through a getter and a setter: float, double, int, int64, Vector2, Vector3
// or Color. The start value is read when the tween starts (after its delay).
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Arithmetic of each tweenable type: start + change x amount, with amount past 1 for overshooting
// eases and incremental loops.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    // The sum is worked out in double and narrowed to float once, at the end.
    static float At(float start, float change, double amount) { return static_cast<float>(start + change * amount); }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static double Distance(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenValue<double> {
    static double At(double start, double change, double amount) { return start + change * amount; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Distance(double a, double b) { return std::fabs(b - a); }
};

// Whole numbers round halves to even, and land exactly on the end value.
template <class I>
struct TweenInteger {
    static I At(I start, I change, double amount) {
        // Whole amounts stay in integer arithmetic, because a large 64-bit change would lose units
        // on its way through double. From 0 with change 5, amount 1 gives exactly 5 and amount 2,
        // a later incremental loop, gives 10.
        if (amount == std::floor(amount)) return static_cast<I>(start + change * static_cast<I>(amount));
        // Only the scaled change is rounded, not the sum: change 5 at amount 0.5 is 2.5 and adds
        // 2, at 0.7 it is 3.5 and adds 4.
        return static_cast<I>(start + static_cast<I>(std::nearbyint(static_cast<double>(change) * amount)));
    }
    static I Add(I a, I b) { return a + b; }
    static I Sub(I a, I b) { return a - b; }
    // Both ends become double before the subtraction, so values far apart do not overflow the
    // integer type.
    static double Distance(I a, I b) { return std::fabs(static_cast<double>(b) - static_cast<double>(a)); }
};
template <>
struct TweenValue<int> : TweenInteger<int> {};
template <>
struct TweenValue<std::int64_t> : TweenInteger<std::int64_t> {};

template <>
struct TweenValue<Vector2> {
    static Vector2 At(Vector2 start, Vector2 change, double amount) {
        return start + change * static_cast<float>(amount);
    }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static double Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 At(Vector3 start, Vector3 change, double amount) {
        return start + change * static_cast<float>(amount);
    }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static double Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <>
struct TweenValue<Color> {
    static Color At(Color start, Color change, double amount) {
        const float k = static_cast<float>(amount);
        // Channels are not clamped here, so an overshooting ease can carry them past the end
        // colour.
        return {start.r + change.r * k, start.g + change.g * k, start.b + change.b * k, start.a + change.a * k};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    // Alpha counts like the other channels: a pure fade from alpha 1 to 0 has distance 1, which
    // sets the time of a speed-based colour tween.
    static double Distance(Color a, Color b) {
        Color d = Sub(b, a);
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
};

template <class T, class = void>
struct IsTweenValue : std::false_type {};
// TweenValue is only declared for other types, so naming its At fails quietly there and the false
// version above is chosen.
template <class T>
struct IsTweenValue<T, std::void_t<decltype(TweenValue<T>::At)>> : std::true_type {};

template <class T>
class ValueTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // A negative or NaN duration becomes 0. For a speed-based tween this number is a speed in
    // units per second until Startup replaces it.
    ValueTweener(Getter getter, Setter setter, T endValue, float duration)
        : duration_(duration > 0 ? duration : 0),
          setter_(std::move(setter)),
          end_(endValue),
          getter_(std::move(getter)) {}

    double LoopDuration() const override { return duration_; }

protected:
    bool Startup() override {
        start_ = getter_();
        // For a relative tween end_ is an offset from the start value, so it can be resolved only
        // after the getter has run.
        const T end = relative ? TweenValue<T>::Add(start_, end_) : end_;
        change_ = TweenValue<T>::Sub(end, start_);
        // Going from 0 to 20 at speed 5 makes duration_ 4 seconds. The speed is overwritten, so a
        // second run would take 4 as the speed. Speed 0 gives duration 0.
        if (speedBased) duration_ = duration_ > 0 ? TweenValue<T>::Distance(start_, end) / duration_ : 0;
        return true;
    }
    bool Render(TweenState, TweenState to, bool, bool) override {
        // Computed from the start and not from the last value shown, so rounding does not build up
        // and jumps in either direction work. Passing duration_ spares a virtual LoopDuration
        // call.
        setter_(TweenValue<T>::At(start_, change_, ValueProgress(to, duration_)));
        return true;
    }

private:
    // What a step reads first; the getter and end value only serve the start.
    double duration_;
    T start_{};
    T change_{};
    Setter setter_;
    T end_;
    Getter getter_;
};

}  // namespace engine::detail
