#pragma once
// Conversions between Unix seconds or milliseconds and date-times, and a few millisecond
// time-stamp helpers of the device clock. Date-times made from Unix time carry no zone kind: they
// are the UTC wall time of that instant.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

class TimeUtil {
public:
    static constexpr std::string_view kClampedLog = "TimeUtil.ToDateTime: seconds outside the calendar, clamped: ";
    // The calendar's ends, in Unix seconds: 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
    static constexpr std::int64_t kMinSeconds = -62135596800;
    static constexpr std::int64_t kMaxSeconds = 253402300799;

    // 1970-01-01 00:00:00 (no zone kind) plus seconds. Seconds outside the calendar are clamped to
    // its ends with a log line.
    static DateTime ToDateTime(std::int64_t seconds);
    // Milliseconds from 1970-01-01 00:00:00 to the date-time's wall clock (no zone conversion).
    static std::int64_t ToTimeStamp(const DateTime& dateTime);
    // Day of the year of the date-time's wall clock, 1 to 366.
    static int DayOfYear(const DateTime& dateTime);
    // 1970-01-01 00:00:00 without a zone kind.
    static DateTime Epoch();
};

// Millisecond time stamps of the device clock and a countdown text.
class TimeHandle {
public:
    // Texts of ParseSecond: before the minutes, the padding zero and between minutes and seconds.
    static constexpr std::string_view kLeadingText = "";
    static constexpr std::string_view kZeroText = "0";
    static constexpr std::string_view kSeparatorText = ":";
    static constexpr std::string_view kUnknownZoneLog =
        "TimeHandle.GetTimeStampByZone: unknown time zone, the device's own zone is used: ";

    static TimeHandle& Instance();

    // The device's Unix time in milliseconds.
    double GetTimestamp() const;
    // Milliseconds from the epoch to a local date-time (through UTC).
    double GetTimeSince1970(const DateTime& dateTime) const;
    // The local date-time of a Unix time in milliseconds.
    DateTime GetDateTimeByTimestamp(double timeStamp) const;
    // The device's now on the wall clock of the zone (a system id such as "Asia/Tokyo"), as
    // milliseconds since 1970-01-01 00:00:00 of that wall clock. An unknown zone gives the
    // device's own wall clock and a log line.
    double GetTimeStampByZone(std::string_view zone) const;
    // Minutes and seconds: 65 is "01:05", 600 is "10:00", 6000 is "100:00".
    std::string ParseSecond(int second) const;

    // The epoch as a local date-time.
    DateTime startTime;

private:
    TimeHandle();
};
