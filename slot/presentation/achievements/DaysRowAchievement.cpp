/*
 * Drives the count from a persisted period timer instead of machine events. Load restores the
 * count and decides from the timer's last tick whether to resume the period, or to reset the row
 * and begin a new one. Update then advances the timer, whose end adds one to the count and starts
 * the next period until the target is reached.
 */
#include "slot/presentation/achievements/DaysRowAchievement.h"

#include <algorithm>
#include <utility>

#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/features/GlobalTimer.h"

ENGINE_REGISTER_COMPONENT(Vantor::DaysRowAchievement)

namespace Vantor {

// Defined here, where GlobalTimer is a complete type, because the unique_ptr member needs that to
// destroy it.
DaysRowAchievement::DaysRowAchievement() = default;
DaysRowAchievement::~DaysRowAchievement() = default;

std::int64_t DaysRowAchievement::PeriodSeconds() const {
    return std::max<std::int64_t>(std::int64_t{periodHours} * 3600 + std::int64_t{periodMinutes} * 60, 0);
}

// A target of 7 without machines gives "achievement_daysRow_timer_7".
std::string DaysRowAchievement::TimerName() const {
    return std::string(kTimerName) + std::string(kIdSeparator) + IdSuffix();
}

void DaysRowAchievement::MigrateTimer() const {
    const std::string legacy(kTimerName);
    const std::string own = TimerName();
    // A timer already stored under the own name wins, and without an old one there is nothing to
    // move.
    if (GlobalTimer::Exist(own) || !GlobalTimer::Exist(legacy)) return;
    for (const std::string_view suffix :
         {GlobalTimer::kStartSuffix, GlobalTimer::kEndSuffix, GlobalTimer::kLastTickSuffix}) {
        const std::string from = legacy + std::string(suffix);
        engine::Prefs::SetString(own + std::string(suffix), engine::Prefs::GetString(from));
    }
    // Removed only after all three entries are copied, so the next achievement of the kind finds
    // no old timer and starts its own.
    GlobalTimer::RemoveTimerPrefs(legacy);
}

void DaysRowAchievement::Load() {
    // The first of the kind to load takes over the stored values of older versions, timer included.
    LoadRewardReceived();
    // The count must be loaded before the check below, since TargetAchieved compares it with the
    // target.
    LoadCurrentCount();
    MigrateTimer();
    isWork_ = false;
    if (!TargetAchieved()) {
        const std::string timerName = TimerName();
        if (GlobalTimer::Exist(timerName)) {
            const std::int64_t gapMs = DateTime::Now().WallDifferenceMs(GlobalTimer::GetLastTick(timerName));
            if (timerDLog) GameLog::Log(kGapLog, GetUniqueName(), gapMs / 1000);
            // With a 24-hour period, a gap of 20 hours resumes the timer and one of 30 hours
            // resets the row. A gap of exactly one period still resumes.
            if (gapMs > PeriodSeconds() * 1000) {
                if (timerDLog) GameLog::Log(kRowBrokenLog, GetUniqueName());
                ResetCurrentCount();
                StartNewTimer();
            } else {
                if (timerDLog) GameLog::Log(kResumeLog, GetUniqueName());
                ResumeTimer();
            }
        } else {
            if (timerDLog) GameLog::Log(kNewTimerLog, GetUniqueName());
            StartNewTimer();
        }
    }
    // Done even when the target is already reached, because the reward may still be waiting to be
    // claimed.
    SubscribeRewardPayment();
}

void DaysRowAchievement::StartNewTimer() {
    // The timer bounds hours to a day, so longer periods go in as days.
    const std::int64_t seconds = PeriodSeconds();
    // A period of 30 hours 15 minutes is 108900 seconds and goes in as 1 day, 6 hours and 15
    // minutes. Periods are set in whole minutes, so no seconds are lost.
    const auto days = static_cast<float>(seconds / 86400);
    const auto hours = static_cast<float>(seconds % 86400 / 3600);
    const auto minutes = static_cast<float>(seconds % 3600 / 60);
    Run(std::make_unique<GlobalTimer>(TimerName(), days, hours, minutes, 0.f));
}

// Only the name is passed, unlike a new timer, which also gets its length.
void DaysRowAchievement::ResumeTimer() { Run(std::make_unique<GlobalTimer>(TimerName())); }

void DaysRowAchievement::Run(std::unique_ptr<GlobalTimer> timer) {
    timer_ = std::move(timer);
    // The callbacks may hold a plain this because the timer belongs to this object and is released
    // in OnDestroy.
    timer_->RestTimeTickEvent.Subscribe(
        [this](int days, int hours, int minutes, float seconds) { OnTick(days, hours, minutes, seconds); });
    timer_->TimePassedEvent.Subscribe([this](double, double) { OnPeriodPassed(); });
    isWork_ = true;
}

void DaysRowAchievement::OnTick(int days, int hours, int minutes, float seconds) {
    restDays_ = static_cast<float>(days);
    restHours_ = static_cast<float>(hours);
    restMinutes_ = static_cast<float>(minutes);
    restSeconds_ = seconds;
    TickRestDaysHourMinSecEvent.Invoke(days, hours, minutes, seconds);
}

void DaysRowAchievement::OnPeriodPassed() {
    if (timerDLog) GameLog::Log(kPeriodEndLog, GetUniqueName());
    // Cleared first, so once the target is reached Update leaves the finished timer alone;
    // otherwise Run sets it again for the next period.
    isWork_ = false;
    IncCurrentCount();
    TimePassEvent.Invoke();
    // Replacing the timer inside its own end event is allowed; it is the last thing done here.
    if (!TargetAchieved()) StartNewTimer();
}

void DaysRowAchievement::Update() {
    if (isWork_ && timer_) timer_->Update();
}

// The timer goes first so that no tick can reach the achievement while the base class drops its
// subscriptions.
void DaysRowAchievement::OnDestroy() {
    isWork_ = false;
    timer_.reset();
    Achievement::OnDestroy();
}

}  // namespace Vantor
