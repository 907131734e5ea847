#pragma once
// Frame-resumed routines on C++20 coroutines. A routine is started on a behaviour (or on no
// owner), runs its first step inside the start call, and is resumed by the frame loop when what
// it awaits is ready. A wait registered in frame N is first looked at in frame N+1.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Object.h"

namespace engine {

class Behaviour;
struct RoutineState;

// Handle to a started routine; copies refer to the same routine.
struct RoutineHandle {
    std::shared_ptr<RoutineState> state;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await of a routine starts it on the awaiting routine's owner and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_{};
};

struct Routine::ChildAwaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), nullptr}; }

enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, Until, While, Other, EndOfFrame };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::uint64_t id = 0;  // start order: routines due in one phase go on in this order
    Routine::Handle handle{};
    Behaviour* owner = nullptr;  // raw: the engine stops routines before their owner goes
    bool hasOwner = false;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    RoutineWait wait = RoutineWait::None;
    std::int64_t frame = 0;  // frame in which the wait was registered
    bool inEndOfFramePhase = false;
    double until = 0;  // seconds, for timed waits
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> other;  // the routine being awaited
    // A task routine has no coroutine: it runs task once its wait is over, then afterTask (unless
    // the task threw), which may read user.
    std::function<void()> task;
    void (*afterTask)(RoutineState&) = nullptr;
    void* user = nullptr;

    // Scheduler bookkeeping.
    std::size_t slot = 0;            // place among all routines
    std::ptrdiff_t queueIndex = -1;  // place in its time queue, -1 when in none
    bool inFrameList = false;        // listed among the waits polled in the routine phase
    bool inEndList = false;          // listed among the end-of-frame waits
};

namespace detail {
RoutineState& CurrentState(Routine::Handle h);
void RegisterWait(Routine::Handle h, RoutineWait kind, double seconds = 0, std::function<bool()> pred = {},
                  std::shared_ptr<RoutineState> other = nullptr);
}  // namespace detail

// Awaitables.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, RoutineWait::NextFrame); }
    void await_resume() const noexcept {}
};
// Scaled time (stops while the time scale is zero).
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, RoutineWait::Seconds, seconds); }
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, RoutineWait::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};
// Resumed in the end-of-frame phase (after LateUpdate and tweens).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, RoutineWait::EndOfFrame); }
    void await_resume() const noexcept {}
};
// Checked once per frame in the routine phase, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::RegisterWait(h, RoutineWait::Until, 0, std::move(predicate)); }
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::RegisterWait(h, RoutineWait::While, 0, std::move(predicate)); }
    void await_resume() const noexcept {}
};
// Waits for a started routine to end (finish, stop or throw).
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) const { detail::RegisterWait(h, RoutineWait::Other, 0, {}, routine.state); }
    void await_resume() const noexcept {}
};
inline WaitForRoutine operator co_await(RoutineHandle handle) { return WaitForRoutine{std::move(handle)}; }

// Waits until a promise (anything with IsPending()) has settled.
template <class P>
WaitUntil WaitForPromise(P promise) {
    return WaitUntil([promise]() { return !promise.IsPending(); });
}

class RoutineScheduler {
public:
    // Starts on owner (null: no owner, stopped only by handle or Reset). The first step runs now.
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAllOf(const Behaviour* owner);
    static std::size_t Count();  // routines not yet ended
    // A routine without a coroutine that runs task once after a wait of seconds (scaled time) or,
    // with endOfFrame, in this frame's end-of-frame phase. It counts, orders and stops like any
    // routine; a throwing task is logged.
    static RoutineHandle StartTask(Behaviour* owner, bool endOfFrame, double seconds, std::function<void()> task,
                                   void (*afterTask)(RoutineState&) = nullptr, void* user = nullptr);

private:
    friend class Engine;
    friend struct Routine::ChildAwaiter;
    static void ResumePhase(bool endOfFramePhase);
    static void ResumeFrame();
    static void ResumeEndOfFrame();
    static void Sweep();
    static void Reset();
    static std::shared_ptr<RoutineState> Launch(Behaviour* owner, bool hasOwner, Routine routine);
    static void Step(RoutineState& state);
    static bool Refused(Behaviour* owner);
    static void StopState(RoutineState& state);
};

}  // namespace engine
