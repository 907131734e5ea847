/*
 * Alternates two periods over a single GlobalTimer. Start reads from the stored keys which period
 * was counting and resumes it, or begins a working one. Update drives the timer, whose events
 * return through OnTick and OnPassed, and OnPassed starts the opposite period with Run. Awake must
 * have settled the instance first, because Start does nothing on an object that is not the
 * instance.
 */
#include "slot/presentation/features/DealSaleController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "foundation/util/GameLog.h"

ENGINE_REGISTER_COMPONENT(DealSaleController)

void DealSaleController::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void DealSaleController::Start() {
    // The timers are stored under fixed names, so a second object running here would overwrite the
    // cycle of the first.
    if (instance_.Get() != this) return;
    const bool working = GlobalTimer::Exist(kWorkingTimerName);
    const bool paused = GlobalTimer::Exist(kPausedTimerName);
    if (working && paused) {
        // Only one period is ever stored; both at once cannot be trusted.
        GlobalTimer::RemoveTimerPrefs(kWorkingTimerName);
        GlobalTimer::RemoveTimerPrefs(kPausedTimerName);
        StartWorking(false);
    } else if (!working && !paused) {
        StartWorking(false);
    } else if (working) {
        StartWorking(true);
    } else {
        StartPaused(true);
    }
}

void DealSaleController::Update() {
    if (isWork_ && timer_) timer_->Update();
}

void DealSaleController::ResetData() {
    isDealTime_ = true;
    engine::Prefs::DeleteKey(std::string(kDealDataKey));
    GlobalTimer::RemoveTimerPrefs(kWorkingTimerName);
    GlobalTimer::RemoveTimerPrefs(kPausedTimerName);
}

void DealSaleController::StartWorking(bool resume) { Run(true, resume); }

void DealSaleController::StartPaused(bool resume) { Run(false, resume); }

// Resume only a period whose timer Exist has confirmed; a timer resumed without stored moments
// never ends, and the cycle would stop there.
void DealSaleController::Run(bool working, bool resume) {
    // Set before the start event, whose handlers in the HUD relay read IsDealTime.
    isDealTime_ = working;
    const std::string name(working ? kWorkingTimerName : kPausedTimerName);
    if (resume) {
        timer_ = std::make_unique<GlobalTimer>(name);
    } else {
        const TimeSpanHolder& span = working ? workingTimeSpan : pausedTimeSpan;
        timer_ = std::make_unique<GlobalTimer>(name, static_cast<float>(span.days), static_cast<float>(span.hours),
                                               static_cast<float>(span.minutes), static_cast<float>(span.seconds));
    }
    const engine::Ref<DealSaleController> self(this);
    timer_->RestTimeTickEvent.Subscribe([self, working](int d, int h, int m, float s) {
        if (DealSaleController* controller = self.Get()) controller->OnTick(working, d, h, m, s);
    });
    timer_->TimePassedEvent.Subscribe([self, working](double duration, double passed) {
        if (DealSaleController* controller = self.Get()) controller->OnPassed(working, duration, passed);
    });
    (working ? WorkingDealStartEvent : PausedDealStartEvent).Invoke();
    isWork_ = true;
}

void DealSaleController::OnTick(bool working, int days, int hours, int minutes, float seconds) {
    restDays_ = static_cast<float>(days);
    restHours_ = static_cast<float>(hours);
    restMinutes_ = static_cast<float>(minutes);
    restSeconds_ = seconds;
    (working ? WorkingDealTickRestDaysHourMinSecEvent : PausedDealTickRestDaysHourMinSecEvent)
        .Invoke(days, hours, minutes, seconds);
}

// IsDealTime still names the ended period while the passed event is raised; Run switches it
// afterwards. The next period counts from now: with 3-hour spans, a working period due at 12:00
// but noticed at 20:00 is followed by a pause until 23:00.
void DealSaleController::OnPassed(bool working, double duration, double passed) {
    if (debug) GameLog::Log(working ? kWorkingPassedLog : kPausedPassedLog);
    isWork_ = false;
    (working ? WorkingDealTimePassedEvent : PausedDealTimePassedEvent).Invoke(duration, passed);
    // Replaces the timer that is raising this event; GlobalTimer allows that.
    Run(!working, false);
}
