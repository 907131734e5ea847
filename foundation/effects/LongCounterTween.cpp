/*
 * Runs a number toward a new value through a tween from 0 to 1, interpolating between a captured
 * start and the goal. Tween first stops the running count, then either snaps or derives a duration
 * from the size of the change and the rate. The current value lives in shared state that the
 * callback holds weakly, so the next count can start from wherever the last one stopped.
 */
#include "foundation/effects/LongCounterTween.h"

#include <cmath>

#include "engine/GameObject.h"
#include "foundation/util/LerpUtil.h"
#include "slot/presentation/tween/SimpleTween.h"

template <class T>
CounterTween<T>::CounterTween(engine::GameObject* owner, T startValue, float minTime, float maxTime, bool snapDown,
                              OnChange onChange)
    : state_(std::make_shared<State>()) {
    state_->value = startValue;
    state_->maxTime = std::max(0.f, maxTime);
    // Needs maxTime to be settled already, as std::clamp requires its lower bound not to exceed
    // the upper.
    state_->minTime = std::clamp(minTime, 0.f, state_->maxTime);
    state_->onChange = std::move(onChange);
    state_->owner = owner;
    state_->snapDown = snapDown;
}

template <class T>
CounterTween<T>::~CounterTween() {
    CancelCount();
}

template <class T>
CounterTween<T>& CounterTween<T>::operator=(CounterTween&& other) noexcept {
    if (this != &other) {
        CancelCount();
        state_ = std::move(other.state_);
    }
    return *this;
}

template <class T>
void CounterTween<T>::CancelCount() {
    // Ids are never issued twice, so an id kept from a finished count matches nothing.
    if (state_ && state_->tweenId != 0) SimpleTween::Cancel(state_->tweenId, false);
}

template <class T>
void CounterTween<T>::Tween(T newValue, T valuePerSecond) {
    if (!state_) return;
    SimpleTween::Cancel(state_->tweenId, false);
    // Compared rather than subtracted: newValue - value < 1 for whole numbers, without overflow.
    if (newValue <= state_->value && state_->snapDown) {
        state_->value = newValue;
        if (state_->onChange) state_->onChange(newValue);
        return;
    }
    // At least 1, so the division below never meets zero or a negative rate.
    const T rate = std::max<T>(1, valuePerSecond);
    const float change =
        static_cast<float>(static_cast<std::int64_t>(newValue) - static_cast<std::int64_t>(state_->value));
    // From 100 to 400 at 100 per second takes 3 seconds, cut to 2 if maxTime is 2. The absolute
    // value lets counts go down when snapDown is off.
    const float time = std::clamp(std::fabs(change / static_cast<float>(rate)), state_->minTime, state_->maxTime);
    // Copied because state->value changes during the count, while each step must interpolate from
    // the same start.
    const T start = state_->value;
    std::weak_ptr<State> weak = state_;
    TweenHandle handle =
        SimpleTween::Value(state_->owner.Get(), 0.f, 1.f, time).SetOnUpdate([weak, start, newValue](float t) {
            std::shared_ptr<State> state = weak.lock();
            if (!state) return;
            state->value = LerpUtil::Lerp(start, newValue, t);
            if (state->onChange) state->onChange(state->value);
        });
    state_->tweenId = handle.ID();
}

// The member bodies are visible only here, and the header declares these two instantiations
// extern, so another value type needs its own line.
template class CounterTween<std::int64_t>;
template class CounterTween<std::int32_t>;
