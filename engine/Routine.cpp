#include "engine/Routine.h"

#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr const char* kRoutineThrew = "Routine ended by an exception: ";
constexpr const char* kRoutineThrewUnknown = "Routine ended by an unknown exception";
// Frame times are float steps; a wait that is due within this margin is due.
constexpr double kTimeEpsilon = 1e-6;

struct SchedulerState {
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::uint64_t nextId = 1;
    bool inEndOfFrame = false;
    bool needsSweep = false;
    bool someEnded = false;  // a routine ended: its waiters may go on this frame
};

SchedulerState& S() {
    static SchedulerState s;
    return s;
}

bool Ready(RoutineState& s, bool endOfFramePhase) {
    if (s.wait == RoutineWait::EndOfFrame) {
        return endOfFramePhase && (Time::frameCount() > s.frame || !s.inEndOfFramePhase);
    }
    if (endOfFramePhase) return false;
    if (s.wait == RoutineWait::Other) return !s.other || s.other->done;
    if (Time::frameCount() <= s.frame) return false;
    switch (s.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return Time::time() + kTimeEpsilon >= s.until;
        case RoutineWait::RealSeconds:
            return Time::unscaledTime() + kTimeEpsilon >= s.until;
        case RoutineWait::Until:
            return !s.predicate || s.predicate();
        case RoutineWait::While:
            return !s.predicate || !s.predicate();
        default:
            return false;
    }
}

}  // namespace

void RoutineScheduler::ResumePhase(bool endOfFramePhase) {
    auto& sched = S();
    sched.inEndOfFrame = endOfFramePhase;
    // Routines started during this walk are appended and not visited until the next phase.
    std::size_t n = sched.routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState* s = sched.routines[i].get();
        if (s->done || s->running) continue;
        bool ready = false;
        try {
            ready = Ready(*s, endOfFramePhase);
        } catch (const std::exception& e) {
            Log::Error(std::string(kRoutineThrew) + e.what());
            StopState(*s);
            continue;
        }
        if (!ready) continue;
        auto keep = sched.routines[i];  // the vector may grow while it runs
        s->wait = RoutineWait::None;
        s->predicate = nullptr;
        s->other.reset();
        Step(*s);
    }
    // Routines waiting on one that ended during this walk go on in the same frame, as do their own
    // waiters in turn.
    while (!endOfFramePhase && sched.someEnded) {
        sched.someEnded = false;
        for (std::size_t i = 0; i < sched.routines.size(); ++i) {
            RoutineState* s = sched.routines[i].get();
            if (s->done || s->running || s->wait != RoutineWait::Other || (s->other && !s->other->done)) continue;
            auto keep = sched.routines[i];
            s->wait = RoutineWait::None;
            s->other.reset();
            Step(*s);
        }
    }
    sched.inEndOfFrame = false;
}

bool RoutineHandle::IsRunning() const { return state && !state->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string(kRoutineThrew) + e.what());
    } catch (...) {
        Log::Error(kRoutineThrewUnknown);
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState& parentState = detail::CurrentState(parent);
    started = RoutineScheduler::Launch(parentState.owner, parentState.hasOwner, std::move(child));
    if (!started || started->done) return false;  // ended in its first step: carry on at once
    detail::RegisterWait(parent, RoutineWait::Other, 0, {}, started);
    return true;
}

namespace detail {

RoutineState& CurrentState(Routine::Handle h) { return *h.promise().state; }

void RegisterWait(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> pred,
                  std::shared_ptr<RoutineState> other) {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.frame = Time::frameCount();
    s.inEndOfFramePhase = S().inEndOfFrame;
    if (kind == RoutineWait::Seconds) s.until = Time::time() + seconds;
    if (kind == RoutineWait::RealSeconds) s.until = Time::unscaledTime() + seconds;
    s.predicate = std::move(pred);
    s.other = std::move(other);
}

}  // namespace detail

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Behaviour* owner, bool hasOwner, Routine routine) {
    if (!routine.valid()) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->id = S().nextId++;
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->hasOwner = hasOwner;
    S().routines.push_back(state);
    Step(*state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (owner && (owner->IsDestroyed() || !owner->gameObject()->activeInHierarchy())) {
        // The engine refuses routines on inactive objects; the routine never runs.
        Log::Warning("Routine not started: its object is inactive or destroyed");
        return {};
    }
    return RoutineHandle{Launch(owner, owner != nullptr, std::move(routine))};
}

void RoutineScheduler::Step(RoutineState& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested) StopState(s);
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (s.done) return;
    if (s.running) {
        // Never destroy a frame that is executing: it ends at its next suspension.
        s.stopRequested = true;
        return;
    }
    s.done = true;
    S().someEnded = true;
    s.predicate = nullptr;
    s.other.reset();
    S().needsSweep = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state) StopState(*handle.state);
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    auto& routines = S().routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->hasOwner && routines[i]->owner == owner) StopState(*routines[i]);
    }
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (const auto& s : S().routines) n += s->done ? 0 : 1;
    return n;
}

void RoutineScheduler::ResumeFrame() {
    ResumePhase(false);
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePhase(true);
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto& sched = S();
    if (!sched.needsSweep) return;
    sched.needsSweep = false;
    // Frames are destroyed outside any walk; a destructor may stop or start other routines.
    std::vector<Routine::Handle> frames;
    std::erase_if(sched.routines, [&frames](const std::shared_ptr<RoutineState>& s) {
        if (!s->done || s->running) return false;
        if (s->handle) frames.push_back(std::exchange(s->handle, {}));
        return true;
    });
    for (auto h : frames) h.destroy();
}

void RoutineScheduler::Reset() {
    auto& sched = S();
    for (auto& s : sched.routines) {
        s->running = false;
        StopState(*s);
    }
    Sweep();
    sched.routines.clear();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Behaviour::StopCoroutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }
void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace engine
