/*
 * Counts down a persisted period and turns each expiry into one claimable reward day. Start
 * restores the counter and an unpaid day from Prefs, then resumes the stored GlobalTimer, or
 * starts a fresh one when none exists or the gap is too long. Update drives the timer, whose
 * events refresh the remaining time and lead to OnTimePassed; ApplyReward later pays the day. Once
 * loaded, dayCounter_ and rewardDay_ change through setters that keep memory and Prefs in step.
 */
#include "slot/presentation/features/DailyRewardController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/features/GlobalTimer.h"

ENGINE_REGISTER_COMPONENT(DailyRewardController)

DailyRewardController::DailyRewardController() = default;
DailyRewardController::~DailyRewardController() = default;

double DailyRewardController::PeriodSeconds() const {
    // The default 24 hours and 0 minutes give 86400.
    return static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0;
}

void DailyRewardController::SetDayCounter(int value) {
    dayCounter_ = rewards.empty() ? 0 : value;
    engine::Prefs::SetInt(std::string(kDayCounterKey), dayCounter_);
}

void DailyRewardController::SetRewardDay(int day) {
    // Nothing can be claimed from an empty list.
    rewardDay_ = rewards.empty() ? -1 : std::max(day, -1);
    if (rewardDay_ >= 0) {
        engine::Prefs::SetInt(std::string(kRewardDayKey), rewardDay_);
    } else {
        engine::Prefs::DeleteKey(std::string(kRewardDayKey));
    }
}

void DailyRewardController::Start() {
    // A second instance must leave before it touches Prefs or the timer, which both would share
    // under the same keys.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    GameLog::Log(std::string(kStartLog) + gameObject()->GetName());

    isWork_ = false;
    dayCounter_ = engine::Prefs::GetInt(std::string(kDayCounterKey), 0);
    // A day that became claimable in an earlier run and was not paid is still due.
    SetRewardDay(engine::Prefs::GetInt(std::string(kRewardDayKey), -1));

    if (GlobalTimer::Exist(kTimerName)) {
        const double gap =
            static_cast<double>(DateTime::Now().WallDifferenceMs(GlobalTimer::GetLastTick(kTimerName))) / 1000.0;
        // With a 24-hour period a gap of 90000 s restarts the row, while exactly 86400 s still
        // resumes. An unpaid claimable day restored above survives the restart of the row.
        if (gap > PeriodSeconds()) {
            if (debug) GameLog::Log(std::string(kGapResetLog) + std::to_string(gap));
            SetDayCounter(0);
            StartNewTimer();
        } else {
            if (debug) GameLog::Log(std::string(kGapResumeLog) + std::to_string(gap));
            timer_ = std::make_unique<GlobalTimer>(std::string(kTimerName));
            Subscribe();
        }
        return;
    }
    StartNewTimer();
    if (startFromZeroDayReward) {
        // Day 0 is offered at once, so the counter moves on to 1 and the first expiry offers day
        // 1. With an empty reward list the setters leave 0 and -1.
        SetDayCounter(0);
        SetDayCounter(dayCounter_ + 1);
        SetRewardDay(0);
    }
}

void DailyRewardController::StartNewTimer() {
    timer_ = std::make_unique<GlobalTimer>(std::string(kTimerName), 0.f, static_cast<float>(hours),
                                           static_cast<float>(minutes), 0.f);
    Subscribe();
}

void DailyRewardController::Subscribe() {
    timer_->RestTimeTickEvent.Subscribe([this](int d, int h, int m, float s) {
        restDays_ = static_cast<float>(d);
        restHours_ = static_cast<float>(h);
        restMinutes_ = static_cast<float>(m);
        restSeconds_ = s;
    });
    timer_->TimePassedEvent.Subscribe([this](double, double) { OnTimePassed(); });
    isWork_ = true;
}

void DailyRewardController::OnTimePassed() {
    isWork_ = false;
    // The claimable day takes the counter before it advances: a counter of 2 makes day 2 claimable
    // and leaves 3 stored. An earlier day that is still unpaid is replaced.
    SetRewardDay(dayCounter_);
    SetDayCounter(dayCounter_ + 1);
    TimePassEvent.Invoke();
    StartNewTimer();
}

void DailyRewardController::Update() {
    if (isWork_ && timer_) timer_->Update();
}

void DailyRewardController::ApplyReward(const GameReward* reward) {
    // Paid once per claimable day, however many popups or clicks ask.
    const bool due = rewardDay_ >= 0;
    SlotPlayer* player = SlotPlayer::Instance();
    if (reward && due && !player) {
        // Nowhere to pay it: the day stays claimable rather than being used up for nothing.
        GameLog::LogWarning(kNoWalletLog, reward->coins);
        return;
    }
    // Runs for a null reward too, so in that case the claimable day ends without payment.
    SetRewardDay(-1);
    if (!reward || !due) return;
    player->AddCoins(reward->coins);
    if (debug) GameLog::Log(std::string(kApplyLog) + reward->ToString());
}

void DailyRewardController::ResetData() {
    SetDayCounter(0);
    SetRewardDay(-1);
    GlobalTimer::RemoveTimerPrefs(kTimerName);
}

void DailyRewardController::OnDestroy() {
    // Only the registered instance clears the pointer; a duplicate being destroyed must leave it
    // to the first one.
    if (instance_.Get() == this) instance_ = nullptr;
}
