#pragma once
// The state machine behind every tween handle: delay, loops, ease, callbacks, target, and the
// list of running tweens walked once per frame. Value tweens and sequences derive from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Pool.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

// Where a tween stands: loop index (0-based) and seconds into that loop (0..loop duration).
struct TweenState {
    int loop = 0;
    double position = 0;
};

class TweenCore {
public:
    // Time slack when deciding that a delay or a loop has ended (frame times do not sum exactly).
    static constexpr double kTimeEpsilon = 1e-6;

    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float delay = 0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = EaseManager::kDefaultOvershoot;
    float period = 0;
    bool unscaledTime = false;
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;

    void SetTarget(Object* target);
    bool HasDeadTarget() const { return hasTarget_ && !target_.Get(); }
    bool IsTarget(const Object* target) const { return hasTarget_ && target && target_.Get() == target; }

    // Seconds of one loop (known once started for speed-based tweens).
    virtual double LoopDuration() const = 0;
    double TotalDuration() const { return loops < 0 ? -1 : LoopDuration() * loops; }

    // Not killed, nor inside a sequence that was.
    bool IsAlive() const { return alive_ && (!parent_ || parent_->IsAlive()); }
    bool IsPlaying() const { return IsAlive() && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    int CompletedLoops() const { return completedLoops_; }
    double FullPosition() const { return fullPosition_; }
    double LoopPosition() const { return state_.position; }
    // The tween settings may still change (not started, not inside a sequence).
    bool IsEditable() const { return alive_ && !started_ && !parent_; }

    // Controls of a top-level tween (ignored for tweens inside a sequence).
    void Pause();
    void Play();
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool complete);
    // Dies without any callback (its target is gone, or the package is reset).
    void Die();
    // Drops the callbacks (and nested tweens) of a dead tween, so that handles captured in them
    // cannot keep it alive. Never called while the tween is being stepped.
    virtual void Release();

    // One frame of a top-level tween.
    void Step(double dt);
    // Moves to fullPosition seconds (all loops) and renders; callbacks unless silent (a silent move
    // to 0 is a rewind). False when a target is gone: the caller must let the whole tween die.
    bool Goto(double fullPosition, bool silent = false);
    // Goto that logs what a getter or setter throws and reports it as a failure.
    bool SafeGoto(double fullPosition, bool silent = false);

protected:
    friend class SequenceCore;
    // Reads start values; false when the target is gone.
    virtual bool Startup() = 0;
    // Shows the tween at `to`, coming from `from`; fromStartInclusive: things at the start position
    // count as reached (first step of a pass). False when a target is gone.
    virtual bool Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) = 0;
    // Progress 0..1 (or beyond for overshooting eases) of this tween's ease at seconds of loop length.
    // Inline: every step of every value tween comes here.
    float EasedProgress(double seconds, double length) const {
        if (ease == Ease::INTERNAL_Custom && customEase) {
            return customEase(length > 0 ? static_cast<float>(seconds / length) : 1.f);
        }
        // Settings may change while the tween runs; the constants are worked out again only then.
        const float d = static_cast<float>(length);
        if (!easeEval_.Matches(ease, d, overshootOrAmplitude, period)) {
            easeEval_ = EaseManager::Prepare(ease, d, overshootOrAmplitude, period);
        }
        return easeEval_.At(static_cast<float>(seconds));
    }
    // Progress of a value tween at a state: mirrored on backward yoyo loops, plus one per loop
    // already played when incremental.
    double ValueProgress(TweenState state) const { return ValueProgress(state, LoopDuration()); }
    double ValueProgress(TweenState state, double d) const {
        if (d <= 0) return complete_ ? 1.0 : 0.0;
        const bool backward = loopType == LoopType::Yoyo && state.loop % 2 != 0;
        double progress = EasedProgress(backward ? d - state.position : state.position, d);
        if (loopType == LoopType::Incremental) progress += state.loop;
        return progress;
    }
    // Root of the sequence tree this tween is in (itself when top-level).
    TweenCore* Root();
    // Runs a callback, logging what it throws. False when the tween tree was killed meanwhile.
    bool Fire(TweenCallback& callback);

private:
    // Loop, position and completion at fullPosition; rewind: a quiet move to the very start.
    void Resolve(double fullPosition, bool rewind);
    // A started top-level tween's move to fullPosition when that is short of its first loop's end.
    bool SafeAdvanceInFirstLoop(double fullPosition);
    void FinishIfComplete();

    bool hasTarget_ = false;
    TweenCore* parent_ = nullptr;  // the sequence that owns it, when nested
    bool alive_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool startFired_ = false;
    bool delayDone_ = false;
    bool complete_ = false;
    bool includeStartNext_ = true;
    double delayElapsed_ = 0;
    double fullPosition_ = 0;
    int completedLoops_ = 0;
    TweenState state_{};
    std::int64_t createdFrame_ = 0;
    mutable EaseEval easeEval_{Ease::Unset, -1.f, 0.f, 0.f, 0, 0, 0};  // matches no settings until first used
    friend class TweenManager;
    std::size_t slot_ = 0;  // place in the running list
    bool listed_ = false;   // in the running list
    bool leaving_ = false;  // killed or nested: leaves the list at the next sweep

public:
    // Kept after the state a step reads, so that a step touches fewer cache lines.
    EaseCurve customEase;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

private:
    Ref<Object> target_;
};

// Tweens come from pooled blocks: a finished tween's block serves a later one.
template <class T, class... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

// The running top-level tweens, stepped by the frame loop's tween phase. A tween that leaves
// leaves an empty place (so the rest keep their order); the list closes up once half of it is empty.
class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    static void Update();
    // Drops every tween without callbacks (engine reset).
    static void Clear();
    // Calls fn on each top-level tween still alive; fn may kill or add tweens.
    template <class Fn>
    static void ForEachAlive(Fn&& fn) {
        auto& list = Running();
        WalkGuard guard;
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            TweenCore* t = list[i].get();
            if (t && t->IsAlive() && !t->IsNested()) fn(*t);
        }
    }
    static std::size_t Count();
    // A listed tween was killed or put in a sequence: it leaves the list at the next sweep.
    static void Leave(TweenCore& tween);

    // Held while tweens are stepped outside the frame walk (Complete, Kill, Restart): clearing
    // and sweeping wait, so nothing a callback does frees a tween that is running.
    struct WalkGuard {
        WalkGuard() { Walking()++; }
        ~WalkGuard() { Walking()--; }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
    };

private:
    static std::vector<std::shared_ptr<TweenCore>>& Running();
    static int& Walking();
    static void Sweep();
    static std::vector<TweenCore*>& Leaving();
    static std::size_t& Empty();
};

}  // namespace engine::detail
