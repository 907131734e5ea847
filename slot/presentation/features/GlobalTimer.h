#pragma once
// A named countdown of the kit's timed features whose start, end and last-tick moments are kept in
// the preference store as local date-time texts (invariant culture, whole seconds), so it survives
// restarts and is resumed by name. The owner calls Update every frame; the timer raises tick events
// about once a second and one event when the end is reached, after which its keys are gone. Times
// are the device's local wall clock; a change of the device clock moves the countdown with it.
//
// A stored countdown whose texts do not read back as dates is treated as absent: its keys are
// removed and Exist answers false, so the owner starts a fresh period.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "foundation/time/DateTime.h"

class GlobalTimer {
public:
    static constexpr std::string_view kStartSuffix = "_gt_start";
    static constexpr std::string_view kEndSuffix = "_gt_end";
    static constexpr std::string_view kLastTickSuffix = "_gt_lasttick";
    // The stored form: the invariant culture's short date and long time joined by this.
    static constexpr std::string_view kDateTimeSeparator = " ";
    static constexpr std::string_view kNewTimerLog = "GlobalTimer: new timer ";
    static constexpr std::string_view kResumeLog = "GlobalTimer: resumed timer ";
    static constexpr std::string_view kDurationLog = " seconds: ";
    static constexpr std::string_view kStartLog = " start: ";
    static constexpr std::string_view kEndLog = " end: ";
    static constexpr std::string_view kFormatErrorLog = "GlobalTimer: not a date-time text: ";
    static constexpr std::string_view kDamagedLog = "GlobalTimer: stored countdown unreadable, removed: ";

    // Starts a new countdown of the duration, replacing any stored one of that name. Amounts are
    // bounded: days at least 0, hours 0..24, minutes and seconds 0..60.
    GlobalTimer(std::string name, float days, float hours, float minutes, float seconds);
    // Resumes the countdown stored under name; without one (check Exist first) the timer only
    // knows its name and its Update does nothing.
    explicit GlobalTimer(std::string name);
    GlobalTimer(const GlobalTimer&) = delete;
    GlobalTimer& operator=(const GlobalTimer&) = delete;

    // Call every frame. Ticks once at least a second has passed since the last tick; ends the
    // countdown once now reaches the end. Handlers may drop the timer (its owner's replacement).
    void Update();

    void PassedTime(int& days, int& hours, int& minutes, float& seconds) const;
    void RestTime(int& rest_days, int& rest_hours, int& rest_minutes, float& rest_seconds) const;
    bool IsTimePassed() const { return isTimePassed_; }
    const std::string& Name() const { return name_; }
    void RemoveTimerPrefs() const { RemoveTimerPrefs(name_); }

    // All three keys exist and read back as dates (an unreadable countdown is removed).
    static bool Exist(std::string_view timerName);
    // The stored moments; the zero date-time when the timer does not exist.
    static DateTime GetStartTick(std::string_view timerName);
    static DateTime GetEndTick(std::string_view timerName);
    static DateTime GetLastTick(std::string_view timerName);
    static void RemoveTimerPrefs(std::string_view timerName);
    // A stored text as a local date-time: now for an empty text, and now (logged) for a text that
    // is not a date-time.
    static DateTime DTFromSring(std::string_view dtString);
    // The stored text of a moment.
    static std::string ToStoredText(const DateTime& moment);

    // Total passed / remaining seconds, at each tick.
    engine::Event<double> PassedSecondsEvent;
    engine::Event<double> RestSecondsEvent;
    // Passed / remaining days, hours, minutes and whole seconds, at each tick.
    engine::Event<int, int, int, float> PassedTimeTickEvent;
    engine::Event<int, int, int, float> RestTimeTickEvent;
    // Once, at the end: the duration and the passed time, in seconds.
    engine::Event<double, double> TimePassedEvent;

private:
    static std::string Key(std::string_view name, std::string_view suffix);
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> Stored(std::string_view key);
    void Recount();

    std::string name_;
    DateTime startTime_;
    DateTime lastTickTime_;
    DateTime endTime_;
    DateTime currentTime_;
    std::string startKey_;
    std::string endKey_;
    std::string lastTickKey_;
    int passedDays_ = 0, passedHours_ = 0, passedMinutes_ = 0;
    float passedSeconds_ = 0.f;
    int restDays_ = 0, restHours_ = 0, restMinutes_ = 0;
    float restSeconds_ = 0.f;
    double secondsSinceLastTick_ = 0.0;
    bool isTimePassed_ = false;
    bool running_ = false;
    // Expires with the timer, so Update notices when a handler has dropped it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// A duration set on scene objects (default 3 hours).
struct TimeSpanHolder {
    int days = 0;
    int hours = 3;
    int minutes = 0;
    int seconds = 0;
    ENGINE_FIELDS(days, hours, minutes, seconds)

    std::chrono::seconds GetTimeSpan() const {
        return std::chrono::seconds(static_cast<long long>(days) * 86400 + static_cast<long long>(hours) * 3600 +
                                    static_cast<long long>(minutes) * 60 + seconds);
    }
};
