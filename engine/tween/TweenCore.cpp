/*
 * Keeps the clock and life of tweens and the list that drives them. Once a frame the manager steps
 * every live tween that is not nested; a step spends the delay, turns the time played into a loop
 * and a position, renders the change and then fires callbacks. Sequences drive their nested tweens
 * themselves. A tween that ends is only marked and queued: its place is cleared in a sweep held
 * back while a walk is going on, so indexes and raw pointers stay valid during it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine::detail {
namespace {

constexpr const char* kCallbackThrew = "Tween callback threw: ";
constexpr const char* kUpdateThrew = "Tween killed, its update threw: ";
constexpr const char* kUnknownException = "unknown exception";

std::string Describe(const std::exception* e) { return e ? e->what() : kUnknownException; }

}  // namespace

// Step compares this stamp with the current frame, so a tween does not move in the frame that made
// it.
TweenCore::TweenCore() : createdFrame_(Time::frameCount()) {}

void TweenCore::SetTarget(Object* target) {
    target_.Reset(target);
    // Remembers that a target was set, even once that target is gone.
    hasTarget_ = target != nullptr;
}

// Kill ignores nested tweens, so whether one should go on is read from the outermost sequence.
TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Returns whether the tree is still alive afterwards; callers stop on false. An exception is
// logged and does not kill the tween.
bool TweenCore::Fire(TweenCallback& callback) {
    if (!callback) return Root()->alive_;
    // Moved out while it runs, so the callback may replace itself without destroying the running copy.
    TweenCallback running = std::move(callback);
    // A moved-from std::function may still hold something, so it is cleared for the test below to
    // show whether the callback set a new one.
    callback = nullptr;
    try {
        running();
    } catch (const std::exception& e) {
        Log::Error(kCallbackThrew + Describe(&e));
    } catch (...) {
        Log::Error(kCallbackThrew + Describe(nullptr));
    }
    // Put back unless replaced meanwhile; a dead tween keeps nothing.
    const bool alive = Root()->alive_;
    if (!callback && alive) callback = std::move(running);
    return alive;
}

// Turns time played into a loop index and a position in that loop. With loops of 2 seconds played
// 3 times, 5 gives loop 2 at 1 with 2 loops completed; 6 gives loop 2 at 2, complete.
void TweenCore::Resolve(double full, bool rewind) {
    const double d = LoopDuration();
    if (full < 0) full = 0;
    if (d <= 0) {
        // Zero length: a counted tween ends at once (unless rewound to before it); an endless one
        // counts one loop per step.
        if (rewind) {
            completedLoops_ = 0;
            state_ = {};
            complete_ = false;
        } else if (loops > 0) {
            completedLoops_ = loops;
            state_ = {loops - 1, 0};
            complete_ = true;
        } else {
            completedLoops_++;
            state_ = {completedLoops_ - 1, 0};
        }
        fullPosition_ = 0;
        return;
    }
    if (loops > 0 && full >= d * loops - kTimeEpsilon) {
        fullPosition_ = d * loops;
        // The end stays in the last loop at its full length; a further loop at 0 would show the
        // start value.
        state_ = {loops - 1, d};
        completedLoops_ = loops;
        complete_ = true;
        return;
    }
    // Within the first loop the quotient is below one: no division needed.
    const double ahead = full + kTimeEpsilon;
    const double k = ahead < d ? 0.0 : std::floor(ahead / d);
    fullPosition_ = full;
    // The tolerance can count a loop as done slightly early, making the difference a tiny negative
    // number, hence the lower bound of 0.
    state_ = {static_cast<int>(k), std::max(0.0, full - k * d)};
    completedLoops_ = static_cast<int>(k);
    complete_ = false;
}

// Moves to a time counted over all loops. False means the tween must die: its target has gone, or
// Startup or Render failed. A kill from a callback returns true, as it has already been dealt
// with.
bool TweenCore::Goto(double full, bool silent) {
    if (HasDeadTarget()) return false;
    if (!started_) {
        if (!Startup()) return false;
        started_ = true;
        state_ = {};
        fullPosition_ = 0;
        completedLoops_ = 0;
        complete_ = false;
        if (!silent && !startFired_) {
            // Set before the callback runs and not cleared by Restart, so onStart fires once in a
            // tween's life.
            startFired_ = true;
            if (!Fire(onStart)) return true;
        }
    }
    const TweenState from = state_;
    const bool wasComplete = complete_;
    const int fromLoops = completedLoops_;
    Resolve(full, silent && full <= 0);
    // Read before the next line overwrites it: it applies to this move, the new value to the one
    // after.
    const bool inclusive = includeStartNext_;
    // A quiet move back to the start (rewind) makes things at the start count again.
    includeStartNext_ = silent && fullPosition_ == 0;
    if (!Render(from, state_, inclusive, silent)) return false;
    if (silent || !Root()->alive_) return true;
    // An empty callback is skipped: nothing ran since the tree was last seen alive.
    if (onUpdate && !Fire(onUpdate)) return true;
    // Fires once a step, even if the step passed several loop ends.
    if (completedLoops_ > fromLoops && onStepComplete && !Fire(onStepComplete)) return true;
    if (complete_ && !wasComplete) Fire(onComplete);
    return true;
}

// Callbacks catch their own exceptions in Fire, so what arrives here comes from starting or
// rendering the tween. The callers answer false with Die.
bool TweenCore::SafeGoto(double full, bool silent) {
    try {
        return Goto(full, silent);
    } catch (const std::exception& e) {
        Log::Error(kUpdateThrew + Describe(&e));
    } catch (...) {
        Log::Error(kUpdateThrew + Describe(nullptr));
    }
    return false;
}

void TweenCore::Step(double dt) {
    if (!alive_ || parent_) return;
    if (HasDeadTarget()) {
        // Die rather than Kill, so onKill stays silent.
        Die();
        return;
    }
    if (!playing_ || complete_ || createdFrame_ == Time::frameCount()) return;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay - kTimeEpsilon) return;
        // Time beyond the delay is played at once: with a delay of 0.5 and 0.48 waited, a step of
        // 0.05 plays 0.03.
        dt = std::max(0.0, delayElapsed_ - delay);
        delayDone_ = true;
    }
    double full = fullPosition_ + dt;
    if (full < 0) full = 0;
    // started_ is tested first, because only Goto runs Startup.
    if (started_ && full + kTimeEpsilon < LoopDuration()) {
        // Still within the first loop, the common frame: what Goto does there, without its
        // general bookkeeping. Nothing completes, so nothing is finished.
        if (!SafeAdvanceInFirstLoop(full)) Die();
        return;
    }
    if (!SafeGoto(full)) {
        Die();
        return;
    }
    FinishIfComplete();
}

bool TweenCore::SafeAdvanceInFirstLoop(double full) {
    try {
        const TweenState from = state_;
        state_ = {0, full};
        fullPosition_ = full;
        completedLoops_ = 0;
        const bool inclusive = includeStartNext_;
        includeStartNext_ = false;
        if (!Render(from, state_, inclusive, false)) return false;
        // Testing alive_ is enough here: Step turns nested tweens away, so this tween is its own
        // root.
        if (alive_ && onUpdate) Fire(onUpdate);
        return true;
    } catch (const std::exception& e) {
        Log::Error(kUpdateThrew + Describe(&e));
    } catch (...) {
        Log::Error(kUpdateThrew + Describe(nullptr));
    }
    return false;
}

// Without autoKill the tween stays listed at its end, ready for Restart.
void TweenCore::FinishIfComplete() {
    if (alive_ && complete_ && autoKill) Kill(false);
}

void TweenCore::Pause() {
    if (alive_ && !parent_) playing_ = false;
}

void TweenCore::Play() {
    if (alive_ && !parent_) playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!alive_ || parent_) return;
    TweenManager::WalkGuard guard;
    // The quiet move shows the start value without callbacks. A tween that has not started has
    // nothing to take back.
    if (started_ && !SafeGoto(0, true)) {
        Die();
        return;
    }
    complete_ = false;
    completedLoops_ = 0;
    includeStartNext_ = true;
    if (includeDelay) {
        delayElapsed_ = 0;
        delayDone_ = false;
    }
    playing_ = true;
}

void TweenCore::Complete() {
    if (!alive_ || parent_ || loops < 0 || complete_) return;
    TweenManager::WalkGuard guard;
    delayDone_ = true;
    // Resolve cuts this down to the real total. A tween still waiting for its delay is started
    // first, with onStart.
    if (!SafeGoto(std::numeric_limits<double>::max())) {
        Die();
        return;
    }
    FinishIfComplete();
}

void TweenCore::Kill(bool complete) {
    if (!alive_ || parent_) return;
    TweenManager::WalkGuard guard;
    if (complete) {
        Complete();
        // With autoKill, Complete has already killed the tween; going on would fire onKill twice.
        if (!alive_) return;
    }
    // Marked dead before onKill runs, so a Kill from inside that callback does nothing.
    alive_ = false;
    TweenManager::Leave(*this);
    Fire(onKill);
}

void TweenCore::Die() {
    alive_ = false;
    TweenManager::Leave(*this);
}

// Callbacks may capture handles to this same tween, a cycle that would keep it in memory; clearing
// them breaks it.
void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    customEase = nullptr;
}

// ---- TweenManager ----

std::vector<std::shared_ptr<TweenCore>>& TweenManager::Running() {
    static std::vector<std::shared_ptr<TweenCore>> tweens;
    return tweens;
}

// A depth rather than a flag, since walks can nest.
int& TweenManager::Walking() {
    static int walking = 0;
    return walking;
}

// The plain pointers stay valid because Running owns each tween until Sweep empties its place.
std::vector<TweenCore*>& TweenManager::Leaving() {
    static std::vector<TweenCore*> leaving;
    return leaving;
}

std::size_t& TweenManager::Empty() {
    static std::size_t empty = 0;
    return empty;
}

void TweenManager::Leave(TweenCore& tween) {
    // A second entry would make Sweep empty the same place twice.
    if (!tween.listed_ || tween.leaving_) return;
    tween.leaving_ = true;
    Leaving().push_back(&tween);
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddHook(FramePhase::Tweens, [] { Update(); });
        Engine::AddResetHook([] { Clear(); });
    }
    auto& list = Running();
    tween->slot_ = list.size();
    tween->listed_ = true;
    TweenCore& added = *tween;
    list.push_back(std::move(tween));
    // A tween nested or killed before it was registered is queued straight away for removal.
    if (added.IsNested() || !added.IsAlive()) Leave(added);
}

void TweenManager::Update() {
    auto& list = Running();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    Walking()++;  // Step never throws: getters, setters and callbacks are guarded
    // Tweens added meanwhile wait for the next frame; the list is walked by index as it may grow.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* t = list[i].get();
        if (t && t->IsAlive() && !t->IsNested()) t->Step(t->unscaledTime ? unscaled : scaled);
    }
    Walking()--;
    if (Walking() == 0) Sweep();
}

void TweenManager::Sweep() {
    auto& leaving = Leaving();
    if (leaving.empty()) return;
    auto& list = Running();
    // In list order. By index: what a released callback destroys may kill or start other tweens.
    std::sort(leaving.begin(), leaving.end(),
              [](const TweenCore* a, const TweenCore* b) { return a->slot_ < b->slot_; });
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        TweenCore* t = leaving[i];
        // Nested tweens lose their place in the list but keep their callbacks, as their sequence
        // still plays them.
        if (!t->IsNested() && !t->IsAlive()) t->Release();
    }
    const std::size_t released = leaving.size();
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        TweenCore* t = leaving[i];
        // Tweens queued since the first pass have not been released yet.
        if (i >= released && !t->IsNested() && !t->IsAlive()) t->Release();
        t->listed_ = false;
        // Held until the end of this pass, so a destructor that runs then finds the place already
        // empty and counted.
        std::shared_ptr<TweenCore> gone = std::move(list[t->slot_]);
        Empty()++;
    }
    leaving.clear();
    // Emptied places are closed up once they are half the list, keeping the order.
    if (Empty() * 2 > list.size()) {
        // With 10 places, 5 empty ones are left alone and 6 are closed up.
        std::size_t w = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            // The stored place must follow the move, since Sweep finds a tween by it.
            list[i]->slot_ = w;
            if (w != i) list[w] = std::move(list[i]);
            w++;
        }
        list.resize(w);
        Empty() = 0;
    }
}

void TweenManager::Clear() {
    auto& list = Running();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // No onKill fires on a reset.
        if (list[i]) list[i]->Die();
    }
    if (Walking() == 0) Sweep();
}

std::size_t TweenManager::Count() {
    std::size_t n = 0;
    // A sequence counts as one, whatever it contains.
    for (const auto& t : Running()) n += t && t->IsAlive() && !t->IsNested() ? 1 : 0;
    return n;
}

}  // namespace engine::detail
