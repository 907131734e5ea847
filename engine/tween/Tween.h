#pragma once
// Handles of the tweening package: Tween (any tween) and Sequence. Copies share one tween; a handle
// keeps the tween's memory alive, so calls on a finished or killed tween are safe and do nothing.
// Tweens run in the frame loop's tween phase; a tween made during frame N first moves in frame N+1.
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

// How a tween with several loops goes on after each loop.
enum class LoopType {
    Restart,      // jumps back to the start
    Yoyo,         // plays backwards, then forwards again
    Incremental,  // goes on from the end by the same change (value tweens; sequences restart)
};

// How a rotation tween reaches its Euler angles.
enum class RotateMode {
    Fast,           // each axis the shortest way (at most 180 degrees)
    FastBeyond360,  // the angles as given, full turns included
    WorldAxisAdd,   // the angles are added to the start rotation, about world axes
    LocalAxisAdd,   // the same about the object's own axes
};

// How a path tween joins its waypoints.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

using TweenCallback = std::function<void()>;

// Chainable settings and controls shared by Tween and Sequence. Delay, loops, relative and speed-based
// count only before the tween starts (a nested one: before it is added); the rest may change any
// time. Controls on a tween inside a sequence are ignored: the sequence drives it.
template <class Self>
class TweenApi {
public:
    // Seconds before the tween starts (default 0); the start value is read when it ends.
    Self& SetDelay(float seconds);
    // loops: number of plays, -1 endless (default 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.f);
    Self& SetEase(EaseCurve curve);
    // true: driven by unscaled time (runs while the time scale is 0). Default false.
    Self& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // The duration given is a speed in units per second (value tweens).
    Self& SetSpeedBased(bool speedBased = true);
    // Kill-by-target key; a tween whose target is destroyed dies without any callback.
    Self& SetTarget(Object* target);
    // Default true: killed when complete. false: kept for Restart until killed.
    Self& SetAutoKill(bool autoKill);
    Self& OnStart(TweenCallback callback);         // once, when it first starts after its delay
    Self& OnUpdate(TweenCallback callback);        // every step
    Self& OnStepComplete(TweenCallback callback);  // at the end of each loop
    Self& OnComplete(TweenCallback callback);      // at the end of the last loop
    Self& OnKill(TweenCallback callback);          // when killed (not when its target is destroyed)

    void Pause();
    void Play();
    void TogglePause();
    // Back to the start (and its delay when includeDelay), playing.
    void Restart(bool includeDelay = true);
    // Jumps to the end with its callbacks; endless tweens ignore it.
    void Complete();
    // Stops for good; with complete it first jumps to the end.
    void Kill(bool complete = false);

    bool IsActive() const;   // not killed
    bool IsPlaying() const;  // active, not paused, not complete
    bool IsComplete() const;
    int CompletedLoops() const;
    // Seconds played (without the delay); of all loops, or of the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (-1 when endless); speed-based tweens know it once started.
    float Duration(bool includeLoops = true) const;
    // Routine awaitable: resumes once the tween is complete or killed.
    WaitUntil WaitForCompletion() const;

    explicit operator bool() const { return static_cast<bool>(core_); }
    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }  // for the package's functions

protected:
    TweenApi() = default;
    explicit TweenApi(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<detail::TweenCore> core_;
};

// Any tween (value tweens and sequences). Empty when default-made.
class Tween : public TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenApi(std::move(core)) {}
};

// Tweens on a timeline, built before it starts; the tweens added belong to it from then on.
// Default ease Linear.
class Sequence : public TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

    Sequence& Append(const Tween& tween);   // at the end
    Sequence& Prepend(const Tween& tween);  // at the start, moving the rest later
    Sequence& Join(const Tween& tween);     // at the position of the last one added
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float atPosition, TweenCallback callback);
};

}  // namespace engine
