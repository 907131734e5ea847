/*
 * Runs timers from two tables, one for each clock, with ids drawn from one shared counter. The two
 * CallAction methods check their arguments and hand over to Add, which sets the due time from the
 * stored clock reading. DoUpdate and DoFixUpdate refresh that reading and let Advance call what is
 * due. The other methods find a timer by id in either table. The mutexes are held for insertions
 * and erasures but not during a callback, so a callback can add or delete timers without
 * deadlocking.
 */
#include "reward/core/TimerManager.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/text/TextOf.h"

namespace {
float GameClock() { return static_cast<float>(engine::Time::time()); }
float UnscaledClock() { return static_cast<float>(engine::Time::unscaledTime()); }
}  // namespace

TimerManager& TimerManager::Instance() {
    static TimerManager instance;
    return instance;
}

TimerManager::TimerManager() {
    engine::Engine::AddResetHook([this] { Clear(); });
}

// The two locks are taken one after the other, so no lock order has to be kept. Ids start again
// from 1 afterwards, so an id held from before may later name a different timer.
void TimerManager::Clear() {
    {
        std::lock_guard lock(locker);
        tickDict.clear();
    }
    {
        std::lock_guard lock(deltaTickDicLocker);
        deltaTickDic.clear();
    }
    deltaTime = 0.f;
    unscaledTime = 0.f;
    timerid = 0;
}

bool TimerManager::Init() {
    timerid = 0;
    UpdateTimeStamp();
    return true;
}

// Due times are built on these stored readings. With a reading left at 0 while the clock shows 50,
// a new 5-second timer would be due at 5 and fire on the next advance.
void TimerManager::UpdateTimeStamp() {
    unscaledTime = UnscaledClock();
    deltaTime = GameClock();
}

int TimerManager::Add(Table& table, std::mutex& lock, float reading, std::function<void()> func, float interval,
                      int count, float start) {
    if (start == 0.f) start = interval;
    // Incrementing first makes 1 the first id and leaves 0 free as the refusal value. Sharing the
    // counter between the tables lets an id alone identify a timer.
    const int id = ++timerid;
    // The due time counts from the reading of the last refresh, not from the clock at this moment:
    // reading 100, interval 5 and start 0 give 105.
    Tick tick{id, start + reading, count, interval, std::move(func), false, false};
    std::lock_guard guard(lock);
    table.emplace(id, std::move(tick));
    return id;
}

// A negative start passes the check here. With a reading of 100 and start -5 the timer is due at
// 95, so the next advance calls it.
int TimerManager::CallActionDelta(std::function<void()> func, float interval, int count, float start) {
    if (interval < 0.f || count < 0) {
        engine::Log::Error(std::string(kRejectLog) + TextOf(interval) + std::string(kValueSeparator) + TextOf(count));
        return 0;
    }
    return Add(deltaTickDic, deltaTickDicLocker, deltaTime, std::move(func), interval, count, start);
}

int TimerManager::CallActionDelay(std::function<void()> func, float interval, int count, float start) {
    // Applies the same rule for start 0 as Add does, so the check and the log line see the delay
    // that would really be used. The raw start is still what goes to Add.
    const float first = start == 0.f ? interval : start;
    if (interval < 0.f || count < 0 || first < 0.f) {
        engine::Log::Error(std::string(kRejectLog) + TextOf(interval) + std::string(kValueSeparator) + TextOf(count) +
                           std::string(kRejectStartLog) + TextOf(first));
        return 0;
    }
    return Add(tickDict, locker, unscaledTime, std::move(func), interval, count, start);
}

void TimerManager::DoUpdate() {
    // Stored before the callbacks run, so a timer added by one of them counts from this advance
    // and not from the previous one.
    deltaTime = GameClock();
    Advance(deltaTickDic, deltaTickDicLocker, deltaTime, dellistInUpdate, templistInUpdate);
}

void TimerManager::DoFixUpdate() {
    unscaledTime = UnscaledClock();
    // This table has its own id lists, so advancing it from a game-time callback leaves the lists
    // DoUpdate is walking intact.
    Advance(tickDict, locker, unscaledTime, delListInFixedUpdate, tempListInFixedUpdate);
}

// Walks a snapshot of the ids, because callbacks may change the table. A timer added during the
// pass waits for the next one, and one deleted before its turn is skipped. A callback must not
// advance its own table, as that would rebuild templist while it is being walked.
void TimerManager::Advance(Table& table, std::mutex& lock, float now, std::vector<int>& dellist,
                           std::vector<int>& templist) {
    if (table.empty()) return;
    dellist.clear();
    templist.clear();
    for (const auto& entry : table) templist.push_back(entry.first);
    for (int id : templist) {
        auto found = table.find(id);
        // A paused timer keeps its due time. If that time passes during the pause, the timer is
        // called once on the first advance after it is resumed.
        if (found == table.end() || found->second.pause || found->second.start > now) continue;
        // The callback may add or delete timers: keep the action alive and look the entry up again.
        const std::function<void()> action = found->second.cbfunc;
        // An exception stops here, so the remaining timers still run and the failing one is
        // counted and rescheduled as usual.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(kThrowLog) + e.what() + std::string(kStackSeparator) +
                               std::string(kNoStackTrace));
        } catch (...) {
            engine::Log::Error(std::string(kThrowLog) + std::string(kUnknownException) + std::string(kStackSeparator) +
                               std::string(kNoStackTrace));
        }
        found = table.find(id);
        if (found == table.end()) continue;  // it deleted itself
        Tick& tick = found->second;
        // The value before the decrement decides. Count 3 is seen as 3, 2 and 1, and the third
        // call ends the timer. Count 0 goes on to -1 and -2, does not meet 1 and so keeps
        // repeating.
        const int before = tick.count--;
        // Based on now, not on the old due time: a 5-second timer due at 10 but reached at 12 is
        // next due at 17, not 15.
        tick.start = now + tick.interval;
        if (before == 1) dellist.push_back(id);
    }
    // Finished timers leave only after the whole pass, so ContainTimer still reports them to
    // callbacks later in the same pass. Erasing an id that such a callback has already deleted
    // does nothing.
    for (int id : dellist) {
        std::lock_guard guard(lock);
        table.erase(id);
    }
}

// The pointer goes straight to the map entry. Adding other timers does not move it, but erasing
// this one invalidates it, so use it at once.
TimerManager::Tick* TimerManager::Find(int tid) {
    if (auto found = tickDict.find(tid); found != tickDict.end()) return &found->second;
    if (auto found = deltaTickDic.find(tid); found != deltaTickDic.end()) return &found->second;
    return nullptr;
}

void TimerManager::PauseTimer(int tid) {
    if (Tick* tick = Find(tid)) {
        tick->pause = true;
    } else {
        engine::Log::Error(std::string(kNoTimerLog) + TextOf(tid));
    }
}

void TimerManager::RecoverTimer(int tid) {
    if (Tick* tick = Find(tid)) {
        tick->pause = false;
    } else {
        engine::Log::Error(std::string(kNoTimerToResumeLog) + TextOf(tid));
    }
}

void TimerManager::SetFixTimerStatus(int tid, bool value) {
    if (Tick* tick = Find(tid)) {
        tick->fix = value;
    } else {
        engine::Log::Error(std::string(kNoTimerLog) + TextOf(tid));
    }
}

bool TimerManager::ContainTimer(int tid) const { return tickDict.count(tid) != 0 || deltaTickDic.count(tid) != 0; }

void TimerManager::DeleteTimer(int tid) {
    if (tickDict.count(tid) != 0) {
        std::lock_guard guard(locker);
        tickDict.erase(tid);
    } else if (deltaTickDic.count(tid) != 0) {
        std::lock_guard guard(deltaTickDicLocker);
        deltaTickDic.erase(tid);
    }
}

// Returns a copy of the ids, which lets CancelAllTime erase entries while it goes through the
// list.
std::vector<int> TimerManager::AllIds(bool unfixedOnly) const {
    std::vector<int> ids;
    for (const Table* table : {&tickDict, &deltaTickDic}) {
        for (const auto& [id, tick] : *table)
            if (!unfixedOnly || !tick.fix) ids.push_back(id);
    }
    return ids;
}

void TimerManager::PauseAllTimer() {
    for (int id : AllIds(false)) PauseTimer(id);
}

void TimerManager::RecoverAllTimer() {
    for (int id : AllIds(false)) RecoverTimer(id);
}

void TimerManager::CancelAllTime() {
    for (int id : AllIds(true)) DeleteTimer(id);
}
