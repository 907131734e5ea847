#pragma once
// The server clock: the server time of the last synchronisation advanced by the engine's real-time
// counter, so daily resets and new-day decisions do not move when the device clock is changed or
// the game's time scale is paused. Synchronised at login and by features whose replies carry the
// server time.
#include <cstdint>
#include <string_view>

#include "foundation/time/DateTime.h"

class TimeMgr {
public:
    // Preference key of the first server time seen by IsFirstDay.
    static constexpr std::string_view kFirstSeenTimeKey = "sdk_first_seen_time";
    static constexpr std::string_view kFirstDayLog = "TimeMgr.IsFirstDay: first day, today, local zone:";
    static constexpr std::string_view kLogDateFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view kBadStoredLog =
        "TimeMgr.IsFirstDay: the stored first-seen time is not a number; replaced by ";

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static TimeMgr& Instance();

    // m_NetTime = the Unix seconds as a date-time, m_LastSyncTime = the real time now.
    void SyncTime(std::int64_t seconds);
    void SyncTime(const DateTime& dt);
    // The server time now; the device's local time when isUseNetTime is false.
    DateTime NowTime() const;
    // False for seconds of 0 or less (nothing stored) and on the first call with a positive time
    // (which stores it). Later: true when the day of the year of NowTime differs from that of the
    // stored time; with isLocalZone 1 both are read in the device's zone. A stored value that is
    // not a number is replaced by seconds, with a log line, and the call answers false.
    bool IsFirstDay(std::int64_t seconds, int isLocalZone);

    bool isUseNetTime = true;
    // Server time of the last synchronisation (no zone kind: the UTC wall time).
    DateTime m_NetTime;
    // Real seconds since start-up at the last synchronisation. Kept in double: a float loses
    // whole seconds after a few days of uptime.
    double m_LastSyncTime = 0;

private:
    TimeMgr() = default;
};
