#pragma once
// Raises a day or a night event by the local hour of the device clock: day from 05:00 to 23:59,
// night from 00:00 to 04:59. At start it raises the event of the current period; afterwards it
// checks every checkInterval seconds of game time and raises an event when the period changes.
#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "foundation/time/DateTime.h"

class DayNightTracker : public engine::Behaviour {
    ENGINE_COMPONENT(DayNightTracker, engine::Behaviour)
public:
    // The first hour of the day period.
    static constexpr int kDayStartHour = 5;

    engine::UiEvent<> DayEvent;
    engine::UiEvent<> NightEvent;
    // Seconds between checks (default 1).
    float checkInterval = 1.f;
    ENGINE_FIELDS(checkInterval)

    // The moment of the last check.
    const DateTime& CheckedAt() const { return dateTime_; }
    static bool IsDayHour(int hour) { return hour >= kDayStartHour; }

    void Start() override;
    void Update() override;

private:
    bool CheckIsDay();

    DateTime dateTime_;
    double nextCheckTime_ = 0.0;  // engine time in seconds
    bool isDay_ = true;
};
