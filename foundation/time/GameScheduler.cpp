/*
 * Starts delayed, frame-counted and lock-waiting routines on one host behaviour, and keeps
 * separate timer tables that move only when their owner calls UpdateSleep. Init must supply the
 * host before anything is scheduled. A named schedule is tied both ways: the entry holds the
 * routine's handle and the routine's state points back to the entry, so whichever goes first must
 * cut the link. Locks are pairs of duration and start time in one map, read by DoWait and
 * LockWait. Sleep timers live in a table per owner, with a snapshot of it that UpdateSleep walks.
 */
#include "foundation/time/GameScheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {
// The static tables are dropped with the engine's test reset.
void EnsureResetHook() {
    // The static initialiser runs once, so the hook is added a single time however often this is
    // called.
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { GameScheduler::Reset(); });
        return true;
    }();
    (void)registered;
}

// Duration and start time share waitLocks_: a lock "door" uses the keys "door" and "door#start".
std::string StartKey(std::string_view type) { return std::string(type) + std::string(GameScheduler::kStartTimeSuffix); }
}  // namespace

void GameScheduler::Init(engine::Behaviour* context) {
    EnsureResetHook();
    host_ = context;
}

void GameScheduler::Reset() {
    host_ = nullptr;
    // The back pointers must go before the entries do; a routine finishing later would otherwise
    // hand NamedDone a dead entry.
    namedSchedules_.ForEach([](const NamedSchedules::Entry& entry) {
        if (entry.handle.state) entry.handle.state->user = nullptr;
    });
    namedSchedules_.Clear();
    waitLocks_.clear();
    sleepTasks_.clear();
    sleepSnapshots_.clear();
}

engine::Behaviour* GameScheduler::HostOrWarn(std::string_view what) {
    engine::Behaviour* host = host_.Get();
    if (!host) engine::Log::Warning(std::string(kNoHost) + std::string(what));
    return host;
}

void GameScheduler::NamedDone(engine::RoutineState& state) {
    // Only our own registration goes: a task that scheduled its name again keeps the new one (any
    // removal of our entry has cleared the pointer).
    if (auto* entry = static_cast<NamedSchedules::Entry*>(state.user)) EraseNamed(*entry);
}

void GameScheduler::EraseNamed(NamedSchedules::Entry& entry) {
    // The handle is empty when the start was refused, so there may be no state to unlink.
    if (engine::RoutineState* state = entry.handle.state.get()) state->user = nullptr;
    namedSchedules_.Remove(entry);
}

engine::Routine GameScheduler::Frames(Task task, int waitFrames) {
    int remaining = waitFrames;
    while (true) {
        // With waitFrames 2 the values of n are 2, 1 and 0: two waits, then the task. Zero or less
        // runs the task at the routine's first step.
        const int n = remaining;
        remaining = n - 1;
        if (n <= 0) {
            if (task) task();
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

// Delays below the end-of-frame delay run in this frame's end-of-frame phase.
void GameScheduler::Schedule(float delay, Task task) {
    if (engine::Behaviour* host = HostOrWarn(kWhatDelayed)) {
        engine::RoutineScheduler::StartTask(host, delay < kEndOfFrameDelay, delay, std::move(task));
    }
}

void GameScheduler::Schedule(std::string_view name, float delay, Task task) {
    // Comes before the host check, so the old schedule of this name is cancelled even when the new
    // one is skipped.
    StopSchedule(name);
    engine::Behaviour* host = HostOrWarn(name);
    if (!host) return;
    // The routine keeps this entry's address as its user pointer, so the entry must stay in place
    // while other names come and go.
    NamedSchedules::Entry& entry = namedSchedules_.Add(name);
    // A refused start (inactive host) still holds the name, as an empty handle.
    entry.handle = engine::RoutineScheduler::StartTask(host, delay < kEndOfFrameDelay, delay, std::move(task),
                                                       &GameScheduler::NamedDone, &entry);
}

void GameScheduler::Schedule(Task task, int waitFrames) {
    if (engine::Behaviour* host = HostOrWarn(kWhatFrames)) host->StartCoroutine(Frames(std::move(task), waitFrames));
}

void GameScheduler::StopSchedule(std::string_view name) {
    NamedSchedules::Entry* entry = namedSchedules_.Find(name);
    if (!entry) return;
    // The handle is moved out because the entry dies before Stop is called. With the link cut and
    // the name already free, nothing that Stop sets off can reach the old entry.
    engine::RoutineHandle handle = std::move(entry->handle);
    if (handle.state) handle.state->user = nullptr;
    namedSchedules_.Remove(*entry);
    engine::RoutineScheduler::Stop(handle);
}

// Also true for a name whose start was refused, until it is stopped or replaced.
bool GameScheduler::ScheduleExist(std::string_view name) { return namedSchedules_.Find(name) != nullptr; }

void GameScheduler::Wait(std::string_view type, float dt, bool reset) {
    EnsureResetHook();
    auto duration = waitLocks_.find(type);
    if (!reset && duration != waitLocks_.end()) {
        // Only the duration grows and the start stays: 2 seconds set at time 10 and extended by 3
        // run out at 15. Without an existing lock the call falls through and sets one.
        duration->second += dt;
        return;
    }
    waitLocks_[std::string(type)] = dt;
    waitLocks_[StartKey(type)] = static_cast<float>(engine::Time::time());
}

float GameScheduler::LockDuration(std::string_view type) {
    auto it = waitLocks_.find(type);
    return it == waitLocks_.end() ? 0.f : it->second;
}

// The type is taken by value, since the coroutine outlives the caller's view.
engine::Routine GameScheduler::LockWait(std::string type, float remaining, engine::Promise<void> promise) {
    if (remaining > 0.f) co_await engine::WaitForEndOfFrame{};
    while (true) {
        remaining -= engine::Time::deltaTime();
        if (remaining > kLongLockSeconds) {
            // The re-read can only shorten the wait: if a 5000 second lock is set again to 2,
            // remaining drops to 2 at the next step. At 999 or below the loop just counts down and
            // ignores later changes to the lock.
            const float duration = LockDuration(type);
            if (duration < remaining) remaining = duration;
        }
        if (remaining <= 0.f) {
            // Zeroed before resolving, so a lock set again by code that the resolve runs is not
            // overwritten.
            waitLocks_[type] = 0.f;
            promise.Resolve();
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Promise<void> GameScheduler::DoWait(std::string_view type) {
    engine::Promise<void> promise;
    float remaining = 0.f;
    auto duration = waitLocks_.find(type);
    auto start = waitLocks_.find(StartKey(type));
    if (duration != waitLocks_.end() && start != waitLocks_.end()) {
        // A duration of 5 set at time 10 leaves 3 at time 12.
        remaining = duration->second - (static_cast<float>(engine::Time::time()) - start->second);
    }
    if (remaining < kLockEpsilon) {
        promise.Resolve();
        return promise;
    }
    std::string what = std::string(kWhatLock) + std::string(type);
    if (engine::Behaviour* host = HostOrWarn(what))
        host->StartCoroutine(LockWait(std::string(type), remaining, promise));
    return promise;
}

void GameScheduler::RefreshSleepSnapshot(std::int64_t ownerId) {
    auto table = sleepTasks_.find(ownerId);
    // The copy shares the records, so elapsed time and run counts carry on across a refresh.
    sleepSnapshots_[ownerId] = table != sleepTasks_.end() ? table->second : SleepTable{};
}

void GameScheduler::Sleep(engine::Behaviour* ctx, std::string_view name, float delay, Task task, int repeat) {
    if (!ctx) return;
    EnsureResetHook();
    const std::int64_t id = ctx->GetInstanceID();
    SleepTable& table = sleepTasks_[id];
    // A replacement is a new record with elapsed and runs at 0, which lets UpdateSleep tell it
    // from the old one by pointer.
    auto record = std::make_shared<SleepTask>(std::string(name), delay, std::move(task), repeat);
    auto entry = std::find_if(table.begin(), table.end(), [name](const auto& r) { return r->name == name; });
    if (entry != table.end()) {
        *entry = std::move(record);
    } else {
        table.push_back(std::move(record));
    }
    RefreshSleepSnapshot(id);
}

void GameScheduler::UpdateSleep(engine::Behaviour* ctx, float dt) {
    if (!ctx) return;
    const std::int64_t id = ctx->GetInstanceID();
    auto found = sleepSnapshots_.find(id);
    if (found == sleepSnapshots_.end() || found->second.empty()) return;
    // Copied: tasks may change the table (and with it the snapshot) while we walk.
    const std::vector<std::shared_ptr<SleepTask>> snapshot = found->second;
    bool removed = false;
    // The copy also keeps a record alive while its own task clears it. A timer cleared by an
    // earlier task in this walk is still ticked here.
    for (const std::shared_ptr<SleepTask>& record : snapshot) {
        record->elapsed += dt;
        if (record->elapsed < record->delay) continue;
        // The surplus is carried and a timer runs at most once per call: delay 1 with dt 2.5 runs
        // once and keeps 1.5 for the next tick.
        record->elapsed -= record->delay;
        if (record->repeat == -1 || record->runs < record->repeat) {
            ++record->runs;
            if (record->task) record->task();
        }
        // With repeat 3 the third run brings runs to 3 and the record goes; with repeat 0 it goes
        // after the first delay without running.
        if (record->repeat >= 0 && record->runs >= record->repeat) {
            // Looked up afresh, because the task may have changed or dropped the tables.
            auto table = sleepTasks_.find(id);
            if (table == sleepTasks_.end()) continue;
            // Only this record: a task that set a new timer under its own name keeps it.
            auto entry = std::find(table->second.begin(), table->second.end(), record);
            if (entry != table->second.end()) {
                table->second.erase(entry);
                removed = true;
            }
        }
    }
    if (removed) RefreshSleepSnapshot(id);
}

void GameScheduler::ClearSleep(engine::Behaviour* ctx, std::string_view name) {
    if (!ctx) return;
    auto table = sleepTasks_.find(ctx->GetInstanceID());
    if (table == sleepTasks_.end()) return;
    auto entry =
        std::find_if(table->second.begin(), table->second.end(), [name](const auto& r) { return r->name == name; });
    if (entry == table->second.end()) return;
    table->second.erase(entry);
    // Without this the next UpdateSleep would still tick the removed timer.
    RefreshSleepSnapshot(ctx->GetInstanceID());
}

void GameScheduler::ClearAllSleep(engine::Behaviour* ctx) {
    if (!ctx) return;
    auto table = sleepTasks_.find(ctx->GetInstanceID());
    if (table == sleepTasks_.end()) return;
    table->second.clear();
    RefreshSleepSnapshot(ctx->GetInstanceID());
}
