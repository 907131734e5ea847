#pragma once
// Functions on the device clock (the engine's wall clock and zone): date texts, Unix stamps,
// seconds until a time of day and remaining-time texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

// A date and time as the operating system's local-clock calls take it.
class SystemTimeRecord {
public:
    static constexpr std::string_view kFormat = "%04u-%02u-%02u %02u:%02u:%02u";

    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;

    std::string ToString() const;
};

class DateUtil {
public:
    static constexpr std::string_view dateFormat = "yyyy-MM-dd";
    // Short date pattern of SetLocalDate's text form.
    static constexpr std::string_view kShortDatePattern = "yyyy-MM-dd";
    static constexpr std::string_view kMsDiffPrefix = "diff ms: ";
    static constexpr std::string_view kBadMsLog = "DateUtil: not a millisecond stamp: ";
    // SecondToDay's formats: days, hours and minutes; minutes only; hours and minutes.
    static constexpr std::string_view kDaysFormat = "%lldd %lldh %lldm";
    static constexpr std::string_view kMinutesFormat = "%lldm";
    static constexpr std::string_view kHoursFormat = "%lldh %lldm";

    static std::string GetCurDate();
    static std::string GetOnTheDay();
    // Milliseconds from the epoch to the device's UTC now, in decimal.
    static std::string GetCurSysTime_Ms();
    static std::string GetCurSysTime_Ms_Diff(std::string_view msTime);
    // Seconds from local now to today's hour:minute:00, negative once it has passed.
    static std::int64_t GetToDayTotalSeconds(int hour, int minute);
    static int GetDayOfWeek();
    // The local date-time of a Unix stamp: seconds when type is non-zero, milliseconds when 0.
    static DateTime UnixToDateTime(std::int64_t unixTimeStamp, int type);
    static std::string UnixToString(std::int64_t unixTimeStamp, int type);
    static std::string SecondToDay(std::int64_t remain);

    // Setting the operating system's clock is not supported here: these change nothing.
    static void SetLocalDate(const DateTime& time);
    static void SetLocalDate(std::int32_t unixTime);
    static void SetLocalDate(std::string_view date);
    static void SetLocalTime(const SystemTimeRecord& st);
    // Fills st from the local clock.
    static void GetLocalTime(SystemTimeRecord& st);

private:
    static SystemTimeRecord RecordOf(const DateTime& time);
};
