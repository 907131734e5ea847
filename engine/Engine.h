#pragma once
// The frame loop. One Tick is one frame, in a fixed order: host messages, input, Start of new
// behaviours, Update, routine resumes, tweens, LateUpdate, end-of-frame routines, deferred destroys.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Object;
class Behaviour;

enum class FramePhase {
    Input,       // first: scripted or real input is delivered
    Tweens,      // after routines, before LateUpdate
    EndOfFrame,  // after end-of-frame routines, before destroys
};

class Engine {
public:
    // Runs one frame of dt unscaled seconds.
    static void Tick(float dt);
    // Runs frames of 1/60 s until seconds of unscaled time have passed (at least one frame).
    static void Advance(double seconds, float frameSeconds = 1.f / 60.f);

    static std::size_t AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(std::size_t token);
    // Called by Reset before objects go, so services drop their state (tweens, timers, ...).
    static std::size_t AddResetHook(std::function<void()> hook);

    static void SetApplicationFocus(bool hasFocus);
    static void SetApplicationPause(bool paused);
    // Raises OnApplicationQuit on every active behaviour, then asks the executable to stop.
    static void Quit();
    static bool QuitRequested();

    // Tests: destroys every object at once (with their callbacks), clears time and queues.
    static void Reset();

    // Number of behaviours that receive Update (for benchmarks and tests).
    static std::size_t UpdateCount();

private:
    friend class Behaviour;
    friend class GameObject;
    friend void Destroy(Object*, float);
    static void AddToUpdate(Behaviour* behaviour);
    static void RemoveFromUpdate(Behaviour* behaviour);
    static void QueueStart(Behaviour* behaviour);
    static void QueueDestroy(Object* object);
    static void QueueDelayedDestroy(Object* object, float delaySeconds);
    static void RunStarts();
    static void RunUpdates(bool late);
    static void RunHooks(FramePhase phase);
    static void RunDestroys();
    static void CompactUpdateList();
    static void FinishDestroy(Object* object);
    static void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn);
};

}  // namespace engine
