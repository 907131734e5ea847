#pragma once
// The entrances' countdown to the next midnight of the server clock, ticking in fixed steps, and
// the once-a-day stamp of their automatic page.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

class DailyCountdown {
public:
    static constexpr double kDaySeconds = 86400;

    // The server clock now, in the device's zone when isLocalZone is 1, else UTC.
    static DateTime DayNow(int isLocalZone);
    // Seconds from now to the start of the next day (today at 00:00 plus one day).
    static double SecondsToMidnight(int isLocalZone);
    // "hh:mm:ss" of whole seconds (days dropped, as a time span's hours of the day); below 0 is 0.
    static std::string FormatSpan(double seconds);
    // True (and the stamp stored) when the day of year stored under key differs from today's.
    static bool TakeDailyStamp(std::string_view key, int isLocalZone);

    explicit DailyCountdown(float step) : targetTime(step) {}

    enum class Step { None, Stepped, Midnight };
    // One frame of dt seconds while updateTime > 0: a frame that finds a full step takes the step
    // off updateTime (Stepped); at 0 or below updateTime restarts at one day (Midnight).
    Step Tick(float dt);
    // The span of updateTime for the countdown text.
    std::string Text() const { return FormatSpan(updateTime); }

    float time = 0;
    float targetTime;
    double updateTime = 0;
};
