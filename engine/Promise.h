#pragma once
// Promises that settle once, with chaining, and a promise timer driven by the frame loop.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class PromiseStatus { Pending, Resolved, Rejected };

struct PromiseTexts {
    static constexpr std::string_view kAlreadySettled = "Promise already settled; ignored ";
    static constexpr std::string_view kResolveName = "Resolve";
    static constexpr std::string_view kRejectPrefix = "Reject: ";
    static constexpr std::string_view kCallbackThrew = "Promise callback threw: ";
    static constexpr std::string_view kUnknownException = "unknown exception";
};

template <class T>
class Promise;

namespace detail {
template <class T>
struct IsPromise : std::false_type {};
template <class T>
struct IsPromise<Promise<T>> : std::true_type {};

// The promise a callback's result turns into: void and values are wrapped, promises adopted.
template <class R>
struct PromiseFor {
    using type = Promise<R>;
};
template <class U>
struct PromiseFor<Promise<U>> {
    using type = Promise<U>;
};

void WarnAlreadySettled(PromiseStatus attempted, std::string_view error);
void LogCallbackError(std::string_view what);
// The text a rejection carries for the exception being handled.
std::string CurrentExceptionText();
}  // namespace detail

// Handle to a shared promise state; copies refer to the same promise. Settles once: a later
// Resolve or Reject is ignored with a warning. Callbacks added to a settled promise run at once;
// callbacks are released when the promise settles. Pending for ever is legal. All methods are
// const because they act on the shared state, not on the handle.
template <class T>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    using ValueType = T;
    // Result type of All: Promise<vector<T>>, or Promise<void> for void.
    using AllPromise = std::conditional_t<std::is_void_v<T>, Promise<void>, Promise<std::vector<Stored>>>;

    Promise() : state_(std::make_shared<State>()) {}

    static Promise Resolved(Stored value) requires(!std::is_void_v<T>) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Resolved() requires(std::is_void_v<T>) {
        Promise promise;
        promise.Resolve();
        return promise;
    }
    static Promise Rejected(std::string error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }
    // Resolves when all resolve (values in input order); rejects with the first rejection.
    // All of none resolves at once.
    static AllPromise All(std::vector<Promise> promises);

    void Resolve(Stored value) const requires(!std::is_void_v<T>) {
        Settle(PromiseStatus::Resolved, std::move(value), {});
    }
    void Resolve() const requires(std::is_void_v<T>) { Settle(PromiseStatus::Resolved, Stored{}, {}); }
    void Reject(std::string error) const { Settle(PromiseStatus::Rejected, std::nullopt, std::move(error)); }

    PromiseStatus Status() const { return state_->status; }
    bool IsPending() const { return state_->status == PromiseStatus::Pending; }
    bool IsResolved() const { return state_->status == PromiseStatus::Resolved; }
    bool IsRejected() const { return state_->status == PromiseStatus::Rejected; }

    // fn gets the value (or nothing) and may return void, a value or a promise; the returned
    // promise settles with that. A rejection passes through without calling fn; a throw in fn
    // rejects the returned promise with the exception's text.
    template <class F>
    auto Then(F fn) const;

    // fn gets the rejection text. Returning void gives a Promise<void> that resolves once the
    // rejection is handled (or when this resolves); returning T or Promise<T> recovers a value.
    template <class F>
    auto Catch(F fn) const;

    // Ends a chain. A throw in either callback is logged as an error.
    template <class F>
    void Done(F onResolved) const {
        Done(std::move(onResolved), [](const std::string&) {});
    }
    template <class F, class G>
    void Done(F onResolved, G onRejected) const;

    bool operator==(const Promise& other) const { return state_ == other.state_; }

private:
    template <class U>
    friend class Promise;

    struct State {
        PromiseStatus status = PromiseStatus::Pending;
        std::optional<Stored> value;
        std::string error;
        std::vector<std::function<void(const State&)>> callbacks;
    };
    using Callback = std::function<void(const State&)>;

    void Settle(PromiseStatus status, std::optional<Stored> value, std::string error) const {
        const std::shared_ptr<State> state = state_;
        if (state->status != PromiseStatus::Pending) {
            detail::WarnAlreadySettled(status, error);
            return;
        }
        state->status = status;
        state->value = std::move(value);
        state->error = std::move(error);
        // Moved out so they are released once run, and so callbacks added meanwhile run at once.
        std::vector<Callback> callbacks = std::move(state->callbacks);
        state->callbacks = {};
        for (auto& callback : callbacks) callback(*state);
    }

    void AddCallback(Callback callback) const {
        const std::shared_ptr<State> state = state_;
        if (state->status == PromiseStatus::Pending) {
            state->callbacks.push_back(std::move(callback));
        } else {
            callback(*state);
        }
    }

    // Calls fn with the value when it takes one.
    template <class F>
    static decltype(auto) CallResolved(F& fn, const State& state) {
        if constexpr (std::is_void_v<T> || !std::is_invocable_v<F&, const Stored&>) {
            return fn();
        } else {
            return fn(*state.value);
        }
    }
    template <class F>
    using ResolvedResult = std::decay_t<decltype(CallResolved(std::declval<F&>(), std::declval<const State&>()))>;

    // Settles next from call's result (void, value or promise); a throw rejects next.
    template <class Next, class Call>
    static void SettleFrom(const Next& next, Call&& call) {
        using R = std::decay_t<decltype(call())>;
        try {
            if constexpr (std::is_void_v<R>) {
                call();
                next.Resolve();
            } else if constexpr (detail::IsPromise<R>::value) {
                Adopt(call(), next);
            } else {
                next.Resolve(call());
            }
        } catch (...) {
            next.Reject(detail::CurrentExceptionText());
        }
    }

    // next settles as inner does.
    template <class U>
    static void Adopt(const Promise<U>& inner, const Promise<U>& next) {
        inner.AddCallback([next](const typename Promise<U>::State& state) {
            if (state.status == PromiseStatus::Rejected) {
                next.Reject(state.error);
            } else if constexpr (std::is_void_v<U>) {
                next.Resolve();
            } else {
                next.Resolve(*state.value);
            }
        });
    }

    std::shared_ptr<State> state_;
};

template <class T>
template <class F>
auto Promise<T>::Then(F fn) const {
    using Next = typename detail::PromiseFor<ResolvedResult<F>>::type;
    Next next;
    AddCallback([next, fn = std::move(fn)](const State& state) mutable {
        if (state.status == PromiseStatus::Rejected) {
            next.Reject(state.error);
            return;
        }
        SettleFrom(next, [&]() -> decltype(auto) { return CallResolved(fn, state); });
    });
    return next;
}

template <class T>
template <class F>
auto Promise<T>::Catch(F fn) const {
    using R = std::decay_t<std::invoke_result_t<F&, const std::string&>>;
    using Next = typename detail::PromiseFor<R>::type;
    using NextValue = typename Next::ValueType;
    static_assert(std::is_void_v<NextValue> || std::is_same_v<NextValue, T>,
                  "Catch must return void, the promise's value type or a promise of it");
    Next next;
    AddCallback([next, fn = std::move(fn)](const State& state) mutable {
        if (state.status == PromiseStatus::Rejected) {
            SettleFrom(next, [&]() -> decltype(auto) { return fn(state.error); });
        } else if constexpr (std::is_void_v<NextValue>) {
            next.Resolve();
        } else {
            next.Resolve(*state.value);
        }
    });
    return next;
}

template <class T>
template <class F, class G>
void Promise<T>::Done(F onResolved, G onRejected) const {
    AddCallback([onResolved = std::move(onResolved), onRejected = std::move(onRejected)](const State& state) mutable {
        try {
            if (state.status == PromiseStatus::Rejected) {
                onRejected(state.error);
            } else {
                CallResolved(onResolved, state);
            }
        } catch (...) {
            detail::LogCallbackError(detail::CurrentExceptionText());
        }
    });
}

template <class T>
typename Promise<T>::AllPromise Promise<T>::All(std::vector<Promise> promises) {
    AllPromise result;
    if (promises.empty()) {
        if constexpr (std::is_void_v<T>) {
            result.Resolve();
        } else {
            result.Resolve({});
        }
        return result;
    }
    // Shared by the inputs' callbacks only, so nothing keeps a pending input alive.
    struct Gather {
        AllPromise result;
        std::size_t remaining = 0;
        std::vector<std::optional<Stored>> values;
    };
    auto gather = std::make_shared<Gather>();
    gather->result = result;
    gather->remaining = promises.size();
    gather->values.resize(promises.size());
    for (std::size_t i = 0; i < promises.size(); ++i) {
        promises[i].AddCallback([gather, i](const State& state) {
            if (state.status == PromiseStatus::Rejected) {
                if (gather->result.IsPending()) gather->result.Reject(state.error);
                return;
            }
            gather->values[i] = state.value;
            if (--gather->remaining != 0 || !gather->result.IsPending()) return;
            if constexpr (std::is_void_v<T>) {
                gather->result.Resolve();
            } else {
                std::vector<Stored> values;
                values.reserve(gather->values.size());
                for (auto& value : gather->values) values.push_back(std::move(*value));
                gather->result.Resolve(std::move(values));
            }
        });
    }
    return result;
}

// Waits settled by the frame loop: the owner calls Update(deltaTime) once per frame. A wait added
// during an Update (by a callback) is first looked at in the next Update. Times are seconds.
class PromiseTimer {
public:
    static constexpr std::string_view kCancelled = "Wait cancelled";

    PromiseTimer() = default;
    PromiseTimer(const PromiseTimer&) = delete;
    PromiseTimer& operator=(const PromiseTimer&) = delete;

    // Resolves at the first Update after which at least seconds have passed (0: next Update).
    Promise<void> WaitFor(double seconds);
    // Resolves at the first Update where predicate returns true; a throw rejects it.
    Promise<void> WaitUntil(std::function<bool()> predicate);
    // Resolves at the first Update where predicate returns false; a throw rejects it.
    Promise<void> WaitWhile(std::function<bool()> predicate);

    void Update(double deltaTime);
    // Rejects a wait of this timer with kCancelled; false when it is not waiting here.
    bool Cancel(const Promise<void>& promise);
    // Waits not yet settled.
    std::size_t Count() const;

private:
    struct Wait {
        Promise<void> promise;
        double seconds = 0;
        double elapsed = 0;
        std::function<bool()> predicate;  // empty for timed waits
        bool resolveWhen = true;          // predicate result that resolves
        bool done = false;
    };

    Promise<void> Add(std::unique_ptr<Wait> wait);
    void SweepIfIdle();

    // Stable addresses: callbacks may add waits while one is being looked at.
    std::vector<std::unique_ptr<Wait>> waits_;
    int updateDepth_ = 0;
};

}  // namespace engine
