#pragma once
// Animated counters: a displayed number moves toward a new value over a time that grows with the
// size of the change (clamped to minTime..maxTime seconds), calling back with every intermediate
// value. The counting tween runs on the slot kit's tween engine, owned by owner. A newer Tween
// replaces the running count and goes on from the value reached. A counter that goes away stops
// its own count (and only that), so a callback never reaches a dead counter.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

// Shared by LongCounterTween and IntCounterTween, which differ only in the width of the value.
template <class T>
class CounterTween {
public:
    using OnChange = std::function<void(T)>;

    // maxTime = max(0, maxTime); minTime clamped to 0..maxTime.
    CounterTween(engine::GameObject* owner, T startValue, float minTime, float maxTime, bool snapDown,
                 OnChange onChange);
    ~CounterTween();
    CounterTween(CounterTween&&) noexcept = default;
    CounterTween& operator=(CounterTween&& other) noexcept;
    CounterTween(const CounterTween&) = delete;
    CounterTween& operator=(const CounterTween&) = delete;

    // Counts toward newValue at valuePerSecond (at least 1). With snapDown, a value that does not
    // rise is taken at once.
    void Tween(T newValue, T valuePerSecond);

    T Value() const { return state_ ? state_->value : T{}; }
    int TweenId() const { return state_ ? state_->tweenId : 0; }
    float MinTime() const { return state_ ? state_->minTime : 0.f; }
    float MaxTime() const { return state_ ? state_->maxTime : 0.f; }

private:
    struct State {
        T value{};
        int tweenId = 0;  // the last count started; 0 (never issued) before the first
        float maxTime = 0.f;
        float minTime = 0.f;
        OnChange onChange;
        engine::Ref<engine::GameObject> owner;
        bool snapDown = false;
    };
    void CancelCount();

    std::shared_ptr<State> state_;
};

class LongCounterTween : public CounterTween<std::int64_t> {
public:
    using CounterTween::CounterTween;
};

class IntCounterTween : public CounterTween<std::int32_t> {
public:
    using CounterTween::CounterTween;
};

extern template class CounterTween<std::int64_t>;
extern template class CounterTween<std::int32_t>;
