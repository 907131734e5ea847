/*
 * Turns the synced server clock into day arithmetic: the seconds left to midnight, their text, and
 * a once-per-day stamp kept in the preferences. Tick is driven once per frame; it gathers frame
 * time in time and takes steps of targetTime off updateTime, which the owner has to set above 0 to
 * start the countdown.
 */
#include "reward/extensions/bonuspool/DailyCountdown.h"

#include <cmath>
#include <cstdio>

#include "engine/Prefs.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/TimeUtil.h"

DateTime DailyCountdown::DayNow(int isLocalZone) {
    const DateTime now = TimeMgr::Instance().NowTime();
    return isLocalZone == 1 ? now.ToLocalTime() : now;
}

double DailyCountdown::SecondsToMidnight(int isLocalZone) {
    const DateTime now = DayNow(isLocalZone);
    const DateTime midnight = now.Date().AddDays(1);
    return static_cast<double>(midnight.WallDifferenceMs(now)) / 1000.0;
}

std::string DailyCountdown::FormatSpan(double seconds) {
    // The negated test also turns NaN into 0 before the integer cast.
    if (!(seconds > 0)) seconds = 0;
    // 3725.9 seconds give 01:02:05, and a full 86400 wraps to 00:00:00.
    const auto whole = static_cast<std::int64_t>(std::floor(seconds)) % static_cast<std::int64_t>(kDaySeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

bool DailyCountdown::TakeDailyStamp(std::string_view key, int isLocalZone) {
    const int today = TimeUtil::DayOfYear(DayNow(isLocalZone));
    if (engine::Prefs::GetInt(key, 0) == today) return false;
    engine::Prefs::SetInt(key, today);
    return true;
}

DailyCountdown::Step DailyCountdown::Tick(float dt) {
    if (!(updateTime > 0)) return Step::None;
    // The frame after the one that reaches the step takes it: with a step of 0.8 and frames of
    // 0.5, time goes 0.5, 1.0, and the third frame subtracts 0.8.
    if (time < targetTime) {
        time += dt;
        return Step::None;
    }
    time = 0;
    updateTime -= targetTime;
    if (updateTime <= 0) {
        updateTime = kDaySeconds;
        return Step::Midnight;
    }
    return Step::Stepped;
}
