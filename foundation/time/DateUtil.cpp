/*
 * Turns the engine clock and Unix stamps into date texts, second counts and clock records. Local
 * calendar values come from DateTime::Now, while millisecond stamps and their differences read the
 * clock's UTC milliseconds directly. Stamps become local date-times in UnixToDateTime, and the
 * SetLocalDate forms pass through one another and RecordOf into SetLocalTime, whose body is empty.
 */
#include "foundation/time/DateUtil.h"

#include <cstdio>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "foundation/data/PrefsExtensions.h"

std::string SystemTimeRecord::ToString() const {
    char buffer[64];
    // The format is a literal, so data() is null-terminated as snprintf needs; six fields of at
    // most five digits plus five separators fit the buffer.
    std::snprintf(buffer, sizeof buffer, kFormat.data(), unsigned{year}, unsigned{month}, unsigned{day}, unsigned{hour},
                  unsigned{minute}, unsigned{second});
    return buffer;
}

std::string DateUtil::GetCurDate() { return DateTime::Now().Format(dateFormat); }

// Goes one wall-clock day back, so on 2021-03-01 it gives 2021-02-28.
std::string DateUtil::GetOnTheDay() { return DateTime::Now().AddDays(-1).Format(dateFormat); }

std::string DateUtil::GetCurSysTime_Ms() { return std::to_string(engine::Clock::Current().UtcNowMs()); }

std::string DateUtil::GetCurSysTime_Ms_Diff(std::string_view msTime) {
    bool parsed = false;
    const std::int64_t then = PrefsExtensions::StringToLongInt(msTime, parsed);
    // A text that does not parse is only logged; the difference is still built from the value
    // handed back.
    if (!parsed) engine::Log::Warning(std::string(kBadMsLog) + std::string(msTime));
    return std::string(kMsDiffPrefix) + std::to_string(engine::Clock::Current().UtcNowMs() - then);
}

std::int64_t DateUtil::GetToDayTotalSeconds(int hour, int minute) {
    // Read once, so the date fields and the subtraction share one moment even around midnight.
    const DateTime now = DateTime::Now();
    const DateTime target =
        DateTime::FromFields(now.Year(), now.Month(), now.Day(), hour, minute, 0, 0, DateTimeKind::Local);
    // Between instants, so a daylight-saving change today is counted right.
    return (target.ToUnixMs() - now.ToUnixMs()) / DateTime::kMsPerSecond;
}

int DateUtil::GetDayOfWeek() { return DateTime::Now().DayOfWeek(); }

DateTime DateUtil::UnixToDateTime(std::int64_t unixTimeStamp, int type) {
    const std::int64_t ms = type != 0 ? unixTimeStamp * DateTime::kMsPerSecond : unixTimeStamp;
    return DateTime::FromUnixMs(ms).ToLocalTime();
}

std::string DateUtil::UnixToString(std::int64_t unixTimeStamp, int type) {
    return UnixToDateTime(unixTimeStamp, type).Format(dateFormat);
}

std::string DateUtil::SecondToDay(std::int64_t remain) {
    // Each remainder drops the larger units: 90061 gives 1d 1h 1m, 3600 gives 1h 0m and 59 gives
    // 0m.
    const long long days = remain / 86400;
    const long long hours = remain % 86400 / 3600;
    const long long minutes = remain % 3600 / 60;
    char buffer[96];
    if (days >= 1) {
        std::snprintf(buffer, sizeof buffer, kDaysFormat.data(), days, hours, minutes);
    } else if (remain < 3600) {
        std::snprintf(buffer, sizeof buffer, kMinutesFormat.data(), minutes);
    } else {
        std::snprintf(buffer, sizeof buffer, kHoursFormat.data(), hours, minutes);
    }
    return buffer;
}

SystemTimeRecord DateUtil::RecordOf(const DateTime& time) {
    SystemTimeRecord st;
    st.year = static_cast<std::uint16_t>(time.Year());
    st.month = static_cast<std::uint16_t>(time.Month());
    // GetLocalTime fills this in after the call; the SetLocalDate path leaves it 0.
    st.dayOfWeek = 0;
    st.day = static_cast<std::uint16_t>(time.Day());
    st.hour = static_cast<std::uint16_t>(time.Hour());
    st.minute = static_cast<std::uint16_t>(time.Minute());
    st.second = static_cast<std::uint16_t>(time.Second());
    return st;
}

void DateUtil::SetLocalDate(const DateTime& time) { SetLocalTime(RecordOf(time)); }

void DateUtil::SetLocalDate(std::int32_t unixTime) { SetLocalDate(UnixToDateTime(unixTime, 1)); }

void DateUtil::SetLocalDate(std::string_view date) {
    // A text that does not fit the pattern is dropped without a log.
    if (auto value = DateTime::ParseExact(date, kShortDatePattern, DateTimeKind::Local)) SetLocalDate(*value);
}

void DateUtil::SetLocalTime(const SystemTimeRecord&) {}

void DateUtil::GetLocalTime(SystemTimeRecord& st) {
    const DateTime now = DateTime::Now();
    st = RecordOf(now);
    st.dayOfWeek = static_cast<std::uint16_t>(now.DayOfWeek());
}
