#pragma once
// Counts a row of periods of play (a day by default) with its own persisted countdown: each period
// that runs out while the player keeps coming back adds one; a start more than one period after the
// previous run's last tick breaks the row and the count falls back to 0. Periods longer than a day
// are counted in whole days plus hours.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/achievements/Achievement.h"

class GlobalTimer;

namespace Vantor {

class DaysRowAchievement : public Achievement {
    ENGINE_COMPONENT(DaysRowAchievement, Achievement)
public:
    static constexpr std::string_view kUniqueName = "daysRow";
    static constexpr std::string_view kTimerName = "achievement_daysRow_timer";
    static constexpr std::string_view kGapLog = "DaysRowAchievement: seconds since the last run:";
    static constexpr std::string_view kRowBrokenLog = "DaysRowAchievement: row broken, new period:";
    static constexpr std::string_view kResumeLog = "DaysRowAchievement: period resumed:";
    static constexpr std::string_view kNewTimerLog = "DaysRowAchievement: first period:";
    static constexpr std::string_view kPeriodEndLog = "DaysRowAchievement: period passed:";

    // Raised after each period that ran out has been counted.
    engine::UiEvent<> TimePassEvent;
    int periodHours = 24;
    int periodMinutes = 0;
    // Diagnostic lines of the period timer.
    bool timerDLog = true;
    ENGINE_FIELDS(periodHours, periodMinutes, timerDLog)

    // (days, hours, minutes, seconds) left of the period, at each tick of its timer.
    engine::Event<int, int, int, float> TickRestDaysHourMinSecEvent;

    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }
    // The period timer is counting.
    bool IsWork() const { return isWork_; }
    // Length of one period in seconds (never negative).
    std::int64_t PeriodSeconds() const;

    std::string GetUniqueName() const override { return std::string(kUniqueName); }
    // This achievement's own period timer (kTimerName was shared by all of older versions).
    std::string TimerName() const;
    void Load() override;
    void Update() override;
    void OnDestroy() override;

    DaysRowAchievement();
    ~DaysRowAchievement() override;

private:
    void StartNewTimer();
    // Moves a timer stored under the old shared name to this achievement's own name.
    void MigrateTimer() const;
    void ResumeTimer();
    void Run(std::unique_ptr<GlobalTimer> timer);
    void OnTick(int days, int hours, int minutes, float seconds);
    void OnPeriodPassed();

    std::unique_ptr<GlobalTimer> timer_;
    float restDays_ = 0.f;
    float restHours_ = 0.f;
    float restMinutes_ = 0.f;
    float restSeconds_ = 0.f;
    bool isWork_ = false;
};

}  // namespace Vantor
