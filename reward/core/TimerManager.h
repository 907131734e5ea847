#pragma once
// The reward layer's delayed and repeating callbacks, in two tables: one on scaled game time, one
// on unscaled real time. A timer is due at its start time; each advance calls a due, unpaused
// timer once (no catch-up calls), then schedules it one interval after that advance's clock
// reading. count n > 0 calls it n times; count 0 repeats until deleted. Each table is walked in
// ascending id. The owner advances the tables (SDKGaming advances the game-time one every frame).
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

class TimerManager {
public:
    struct Tick {
        int tid = 0;
        float start = 0.f;  // due at or after this reading of its table's clock (seconds)
        int count = 0;
        float interval = 0.f;
        std::function<void()> cbfunc;
        bool pause = false;
        bool fix = false;  // survives CancelAllTime
    };

    static constexpr std::string_view kRejectLog = "TimerManager: rejected timer, interval and count: ";
    static constexpr std::string_view kRejectStartLog = ", start: ";
    static constexpr std::string_view kValueSeparator = ", ";
    static constexpr std::string_view kThrowLog = "TimerManager: timer callback threw: ";
    static constexpr std::string_view kStackSeparator = "\n";
    static constexpr std::string_view kNoStackTrace = "(no stack trace)";
    static constexpr std::string_view kUnknownException = "unknown exception";
    static constexpr std::string_view kNoTimerLog = "TimerManager: no timer to pause or fix with id ";
    static constexpr std::string_view kNoTimerToResumeLog = "TimerManager: no timer to resume with id ";

    // Created on first use; emptied by Engine::Reset (tests).
    static TimerManager& Instance();

    // timerid back to 0 and both stored clock readings from the clocks; true.
    bool Init();
    // Refreshes both stored clock readings.
    void UpdateTimeStamp();

    // Adds a game-time timer: first call start seconds after the last advance's clock reading
    // (start 0 means one interval), then every interval seconds. Returns its id (1 upwards), or 0
    // with an error line when interval or count is negative.
    int CallActionDelta(std::function<void()> func, float interval, int count, float start);
    // The same on the unscaled table; a negative start is refused as well.
    int CallActionDelay(std::function<void()> func, float interval, int count, float start);
    // Advances the game-time table / the unscaled table: reads its clock once and calls every
    // due, unpaused timer once. A throwing callback is logged and counted as a call.
    void DoUpdate();
    void DoFixUpdate();

    void PauseTimer(int tid);
    void RecoverTimer(int tid);
    void SetFixTimerStatus(int tid, bool value);
    bool ContainTimer(int tid) const;
    // Removes the timer; an unknown id is ignored.
    void DeleteTimer(int tid);
    // Every timer of both tables, fixed ones included.
    void PauseAllTimer();
    void RecoverAllTimer();
    // Deletes every timer of both tables that is not fixed.
    void CancelAllTime();

    // The stored clock readings (seconds).
    float GameTimeReading() const { return deltaTime; }
    float UnscaledTimeReading() const { return unscaledTime; }

private:
    using Table = std::map<int, Tick>;

    TimerManager();
    void Clear();
    int Add(Table& table, std::mutex& lock, float reading, std::function<void()> func, float interval, int count,
            float start);
    void Advance(Table& table, std::mutex& lock, float now, std::vector<int>& dellist, std::vector<int>& templist);
    // The entry in the unscaled table, else in the game-time table; null in neither.
    Tick* Find(int tid);
    std::vector<int> AllIds(bool unfixedOnly) const;

    // Ordered by id, so each advance walks its table in ascending id.
    Table tickDict;  // unscaled time
    static inline std::mutex locker;
    Table deltaTickDic;  // game time
    static inline std::mutex deltaTickDicLocker;
    float deltaTime = 0.f;     // game clock reading of the last advance
    float unscaledTime = 0.f;  // unscaled clock reading of the last advance
    int timerid = 0;
    std::vector<int> dellistInUpdate;
    std::vector<int> templistInUpdate;
    std::vector<int> delListInFixedUpdate;
    std::vector<int> tempListInFixedUpdate;
};
