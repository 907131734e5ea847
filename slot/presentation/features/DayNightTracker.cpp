/*
 * Turns the device clock's hour into day and night events by polling and comparing with the
 * previous answer.
 */
#include "slot/presentation/features/DayNightTracker.h"

#include "engine/Time.h"

ENGINE_REGISTER_COMPONENT(DayNightTracker)

bool DayNightTracker::CheckIsDay() {
    dateTime_ = DateTime::Now();
    return IsDayHour(dateTime_.Hour());
}

void DayNightTracker::Start() {
    if (CheckIsDay()) {
        DayEvent.Invoke();
    } else {
        NightEvent.Invoke();
    }
}

void DayNightTracker::Update() {
    const double now = engine::Time::time();
    if (!(nextCheckTime_ < now)) return;
    // Counted from now, not from the missed deadline, so a long frame is followed by one check.
    nextCheckTime_ = now + checkInterval;
    const bool day = CheckIsDay();
    if (!day && isDay_) NightEvent.Invoke();
    if (day && !isDay_) DayEvent.Invoke();
    isDay_ = day;
}
