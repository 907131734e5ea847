#pragma once
// The reward layer's delayed and repeating callbacks on scaled game time. A timer is due at its
// start time; each advance calls a due timer once, then schedules it one interval after that
// advance's clock reading. count n > 0 calls it n times; count 0 repeats until deleted. The owner
// (the SDK host behaviour) advances the table once per frame.
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

class TimerManager {
public:
    struct Tick {
        int tid = 0;
        float start = 0.f;  // due at or after this game time (seconds)
        int count = 0;
        float interval = 0.f;
        std::function<void()> cbfunc;
        bool pause = false;
        bool fix = false;
    };

    static constexpr std::string_view kRejectLog = "TimerManager: rejected timer, interval and count: ";
    static constexpr std::string_view kValueSeparator = ", ";
    static constexpr std::string_view kThrowLog = "TimerManager: timer callback threw: ";
    static constexpr std::string_view kUnknownException = "unknown exception";

    // Created on first use; emptied by Engine::Reset (tests).
    static TimerManager& Instance();

    // Adds a game-time timer: first call after start seconds (start 0 means one interval), then
    // every interval seconds. Returns its id (1 upwards), or 0 with an error line when interval or
    // count is negative. The start counts from the last advance's clock reading.
    int CallActionDelta(std::function<void()> func, float interval, int count, float start);
    // Advances the game-time table: reads the game clock once and calls every due, unpaused timer
    // once. A throwing callback is logged and counted as a call.
    void DoUpdate();
    // Removes the timer; an unknown id is ignored.
    void DeleteTimer(int tid);
    bool ContainTimer(int tid) const;

private:
    TimerManager();
    void Clear();

    std::map<int, Tick> deltaTickDic;
    std::mutex deltaTickDicLocker;
    float deltaTime = 0.f;  // game clock reading of the last advance
    int timerid = 0;
    std::vector<int> dellistInUpdate;
    std::vector<int> templistInUpdate;
};
