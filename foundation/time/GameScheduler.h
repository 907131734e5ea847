#pragma once
// Runs callbacks later: after a delay of game seconds (very short delays at the end of the frame),
// under a name a later call replaces or stops, after a number of frame ends, once a named wait lock
// has run out, or on per-owner timer tables the owner ticks itself. Every delayed run is a routine
// on one host behaviour (the shell's main host makes itself the host when it wakes); when the host
// goes away its routines stop without running their tasks. Scheduling without a host is warned
// about and skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Promise.h"
#include "engine/Routine.h"
#include "foundation/time/NamedSchedules.h"

// A callback with no arguments; any number of targets may be combined into one.
using Task = std::function<void()>;

// One named timer of an owner: runs task every delay seconds, repeat times (-1 for ever).
struct SleepTask {
    SleepTask(std::string name, float delay, Task task, int repeat)
        : name(std::move(name)), delay(delay), repeat(repeat), task(std::move(task)) {}
    std::string name;
    float delay = 0.f;
    float elapsed = 0.f;
    int repeat = -1;
    int runs = 0;
    Task task;
};

class GameScheduler {
public:
    // Delays below this many seconds run at the end of the current frame.
    static constexpr float kEndOfFrameDelay = 0.016f;
    // A lock whose remaining time is below this has run out.
    static constexpr float kLockEpsilon = 0.000001f;
    // Locks longer than this are re-read each frame, so an unlock can shorten them.
    static constexpr float kLongLockSeconds = 999.f;
    static constexpr std::string_view kStartTimeSuffix = "#start";
    static constexpr std::string_view kNoHost = "GameScheduler: no host behaviour; skipped ";
    static constexpr std::string_view kWhatDelayed = "a delayed task";
    static constexpr std::string_view kWhatFrames = "a frame-counted task";
    static constexpr std::string_view kWhatLock = "a wait on lock ";

    static void Init(engine::Behaviour* context);
    static engine::Behaviour* Host() { return host_.Get(); }

    static void Schedule(float delay, Task task);
    static void Schedule(std::string_view name, float delay, Task task);
    static void Schedule(Task task, int waitFrames);
    static void StopSchedule(std::string_view name);
    static bool ScheduleExist(std::string_view name);

    // Sets (or, without reset, extends) the wait lock of type by dt seconds.
    static void Wait(std::string_view type, float dt, bool reset);
    static void WaitLock(std::string_view type, float dt) { Wait(type, dt, true); }
    static void WaitUnlock(std::string_view type, float delay) { Wait(type, delay, true); }
    // Resolves once the lock of type has run out (at once when it has none).
    static engine::Promise<void> DoWait(std::string_view type);
    // Duration of the lock of type in seconds (0 when none), for checks.
    static float LockDuration(std::string_view type);

    static void Sleep(engine::Behaviour* ctx, std::string_view name, float delay, Task task, int repeat);
    static void UpdateSleep(engine::Behaviour* ctx, float dt);
    static void ClearSleep(engine::Behaviour* ctx, std::string_view name);
    static void ClearAllSleep(engine::Behaviour* ctx);

    // Tests: forgets the host, the named schedules, locks and timers.
    static void Reset();

private:
    // An owner's timers in the order they were first set; a replaced timer keeps its place.
    using SleepTable = std::vector<std::shared_ptr<SleepTask>>;

    static engine::Behaviour* HostOrWarn(std::string_view what);
    static void NamedDone(engine::RoutineState& state);
    static void EraseNamed(NamedSchedules::Entry& entry);
    static engine::Routine Frames(Task task, int waitFrames);
    static engine::Routine LockWait(std::string type, float remaining, engine::Promise<void> promise);
    static void RefreshSleepSnapshot(std::int64_t ownerId);

    static inline engine::Ref<engine::Behaviour> host_;
    // A registered entry's routine has the entry as its user pointer, cleared when the entry goes.
    static inline NamedSchedules namedSchedules_;
    static inline std::map<std::string, float, std::less<>> waitLocks_;
    // Owners by instance id, which is never reused, so a destroyed owner's table is never taken over.
    static inline std::map<std::int64_t, SleepTable> sleepTasks_;
    static inline std::map<std::int64_t, std::vector<std::shared_ptr<SleepTask>>> sleepSnapshots_;
};
