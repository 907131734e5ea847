#pragma once
// The game clock: Unix seconds taken at the last sync plus the real time elapsed since, so later
// changes of the device clock do not move it. Day numbers change at midnight UTC+8 (16:00 UTC)
// whatever the device's zone; week and month helpers work on local date-times.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

class GameTime {
public:
    // Preference key of IsOtherDay's day marker.
    static constexpr std::string_view kOtherDayKey = "GameTime.OtherDay";
    // Format of the week helpers' texts (and of their round trip).
    static constexpr std::string_view kWeekDateFormat = "yyyy-MM-dd";
    // Log prefix of a date text that does not read.
    static constexpr std::string_view kBadDateLog = "GameTime: not a date: ";
    static constexpr std::string_view kBadStampLog = "GameTime: not a time stamp: ";
    // The fixed day boundary: UTC+8, in ms; and the day numbered 0 by GetCurDays (2021-03-06, UTC+8).
    static constexpr std::int64_t kDayOffsetMs = 28800000;
    static constexpr std::int64_t kMsPerDay = 86400000;
    static constexpr std::int32_t kFirstGameDay = 18692;

    // Syncs the clock to a Unix time in ms (integer seconds kept).
    static void SetServerTime(std::int64_t serverTimeMS);
    // Unix seconds of the game clock; before any sync the whole seconds since start-up.
    static std::int64_t GetRealDateTimeStamp();
    // Unix seconds with fractions; 0 before any sync.
    static double GetRealTimeStamp();
    // Real seconds since the last sync.
    static double GetRealtimeSinceStartup();
    // Local date-time of the game clock's whole seconds.
    static DateTime GetRealDateTime();
    // Local date-time of a decimal text of Unix seconds (a text that does not read is logged and
    // taken as 0).
    static DateTime StampToDateTime(std::string_view timeStamp);
    // Unix ms of a date-time, through UTC (a local or unspecified value is read in the local zone).
    static std::int64_t GetTimeStamp(const DateTime& dt);
    // A local date-time from a date text; the zero date-time for an empty or unreadable text.
    static DateTime StrToDate(std::string_view str);
    static std::int64_t StrToTimeStamp(std::string_view str) { return GetTimeStamp(StrToDate(str)); }

    // Day number of a Unix ms stamp, days changing at 16:00 UTC.
    static std::int32_t DayOf(std::int64_t ms) { return static_cast<std::int32_t>((ms + kDayOffsetMs) / kMsPerDay); }
    static std::int32_t GetTimeStampOffset(std::int64_t tm1, std::int64_t tm2) { return DayOf(tm1) - DayOf(tm2); }
    static std::int32_t GetCurDaysFrom(std::int64_t tm2) { return DayOf(NowMs()) - DayOf(tm2); }
    static std::int32_t GetCurDays() { return DayOf(NowMs()) - kFirstGameDay; }

    // True once each time the local day of month (or minute) of the game clock changes; false
    // before any sync.
    static bool IsNextDay();
    static bool IsNextMinute();
    // True when the last seen day of month differs from the stored marker, which it then replaces.
    static bool IsOtherDay();

    static DateTime GetCurrentMonthLastDay(const DateTime& dateTime);
    static DateTime GetWeekFirstDaySun(const DateTime& datetime);
    static DateTime GetWeekLastDaySat(const DateTime& datetime);
    static std::string GetWeekFirstDayMon(const DateTime& datetime);
    static std::string GetWeekLastDaySun(const DateTime& datetime);

    // Tests: back to never synced.
    static void Reset();

private:
    static std::int64_t NowMs() { return GetRealDateTimeStamp() * 1000; }
    // Writes a date-time with the week format and reads it back: only the date remains.
    static DateTime WeekRoundTrip(const DateTime& dt);

    static inline double serverSeconds = 0;
    static inline double syncRealtime = 0;
    static inline std::int32_t lastDay = 0;
    static inline std::int32_t lastMinute = 0;
};
