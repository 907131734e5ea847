/*
 * Keeps a game clock from the last server time and the engine's real time since then, and derives
 * date-times, change checks and week bounds from it. SetServerTime fills the shared state; a
 * serverSeconds of 0 stands for never synced. IsNextDay, IsNextMinute and IsOtherDay compare
 * against the last seen day and minute, so their answers depend on earlier calls.
 */
#include "foundation/time/GameTime.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "foundation/data/PrefsExtensions.h"

void GameTime::SetServerTime(std::int64_t serverTimeMS) {
    serverSeconds = static_cast<double>(serverTimeMS / 1000);
    syncRealtime = engine::Time::realtimeSinceStartup();
    // Both clock fields must be set first, as this reads them. Taking the day and minute here
    // keeps the sync itself from counting as a change.
    const DateTime now = GetRealDateTime();
    lastDay = now.Day();
    lastMinute = now.Minute();
}

std::int64_t GameTime::GetRealDateTimeStamp() {
    // Whole seconds only: 2.9 seconds after a sync to 1000 the stamp is 1002.
    const auto elapsed = static_cast<std::int32_t>(std::trunc(engine::Time::realtimeSinceStartup() - syncRealtime));
    return static_cast<std::int64_t>(std::trunc(serverSeconds)) + elapsed;
}

double GameTime::GetRealTimeStamp() {
    if (serverSeconds == 0) return 0;
    return serverSeconds + (engine::Time::realtimeSinceStartup() - syncRealtime);
}

double GameTime::GetRealtimeSinceStartup() { return engine::Time::realtimeSinceStartup() - syncRealtime; }

DateTime GameTime::GetRealDateTime() { return DateTime::FromUnixMs(GetRealDateTimeStamp() * 1000).ToLocalTime(); }

DateTime GameTime::StampToDateTime(std::string_view timeStamp) {
    bool parsed = false;
    const std::int64_t seconds = PrefsExtensions::StringToLongInt(timeStamp, parsed);
    if (!parsed) engine::Log::Warning(std::string(kBadStampLog) + std::string(timeStamp));
    return DateTime::FromUnixMs(seconds * 1000).ToLocalTime();
}

std::int64_t GameTime::GetTimeStamp(const DateTime& dt) { return dt.ToUnixMs(); }

DateTime GameTime::StrToDate(std::string_view str) {
    if (str.empty()) return DateTime();
    if (auto value = DateTime::Parse(str, DateTimeKind::Local)) return *value;
    engine::Log::Info(std::string(kBadDateLog) + std::string(str));
    return DateTime();
}

bool GameTime::IsNextDay() {
    if (serverSeconds == 0) return false;
    const int day = GetRealDateTime().Day();
    if (day == lastDay) return false;
    // The change is used up by the first caller; later calls that day return false.
    lastDay = day;
    return true;
}

bool GameTime::IsNextMinute() {
    if (serverSeconds == 0) return false;
    const int minute = GetRealDateTime().Minute();
    if (minute == lastMinute) return false;
    lastMinute = minute;
    return true;
}

bool GameTime::IsOtherDay() {
    // Uses lastDay as SetServerTime or IsNextDay left it and does not read the clock itself.
    if (engine::Prefs::GetInt(kOtherDayKey, 0) == lastDay) return false;
    engine::Prefs::SetInt(kOtherDayKey, lastDay);
    return true;
}

DateTime GameTime::GetCurrentMonthLastDay(const DateTime& dateTime) {
    // For 10 February 2021 this adds 28 - 10 = 18 days, giving midnight on the 28th.
    return dateTime.Date().AddDays(dateTime.DaysInMonth() - dateTime.Day());
}

DateTime GameTime::WeekRoundTrip(const DateTime& dt) {
    auto value = DateTime::ParseExact(dt.Format(kWeekDateFormat), kWeekDateFormat, dt.Kind());
    return value ? *value : dt.Date();
}

DateTime GameTime::GetWeekFirstDaySun(const DateTime& datetime) {
    // Wednesday 2021-03-10 has day number 3, so this gives Sunday the 7th and GetWeekLastDaySat
    // gives Saturday the 13th.
    return WeekRoundTrip(datetime.AddDays(-datetime.DayOfWeek()));
}

DateTime GameTime::GetWeekLastDaySat(const DateTime& datetime) {
    return WeekRoundTrip(datetime.AddDays(6 - datetime.DayOfWeek()));
}

std::string GameTime::GetWeekFirstDayMon(const DateTime& datetime) {
    const int w = datetime.DayOfWeek();
    // Here the week starts on Monday, so Sunday belongs to the week before it: both 2021-03-10 and
    // Sunday 2021-03-14 give 2021-03-08.
    return datetime.AddDays(w == 0 ? -6 : -(w - 1)).Format(kWeekDateFormat);
}

std::string GameTime::GetWeekLastDaySun(const DateTime& datetime) {
    const int w = datetime.DayOfWeek();
    // Sunday is its own week's end; Wednesday 2021-03-10 adds 4 and gives 2021-03-14.
    return datetime.AddDays(w == 0 ? 0 : 7 - w).Format(kWeekDateFormat);
}

// The day marker that IsOtherDay stores in the preferences is not touched.
void GameTime::Reset() {
    serverSeconds = 0;
    syncRealtime = 0;
    lastDay = 0;
    lastMinute = 0;
}
