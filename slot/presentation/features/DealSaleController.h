#pragma once
// The recurring deal sale: an endless cycle of two persisted countdowns, a working period (the deal
// can be bought) and a paused period (it cannot). Only the period counting now is stored; after a
// restart it resumes, and a period that ended while the application was closed ends at the first
// frame and the next one starts from then (missed periods are not caught up). One instance: the
// first that wakes; a later one destroys its own object. Nothing here pays or grants anything.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/features/GlobalTimer.h"

class DealSaleController : public engine::Behaviour {
    ENGINE_COMPONENT(DealSaleController, engine::Behaviour)
public:
    static constexpr std::string_view kWorkingTimerName = "dealSaleWorking";
    static constexpr std::string_view kPausedTimerName = "dealSalePaused";
    // Cleared by ResetData together with both timers.
    static constexpr std::string_view kDealDataKey = "dealSaleData";
    static constexpr std::string_view kWorkingPassedLog = "DealSaleController: working period passed";
    static constexpr std::string_view kPausedPassedLog = "DealSaleController: paused period passed";

    TimeSpanHolder workingTimeSpan;
    TimeSpanHolder pausedTimeSpan;
    bool debug = false;
    ENGINE_FIELDS(workingTimeSpan, pausedTimeSpan, debug)

    // Remaining time of the period, about once a second: days, hours, minutes, whole seconds.
    engine::Event<int, int, int, float> WorkingDealTickRestDaysHourMinSecEvent;
    engine::Event<int, int, int, float> PausedDealTickRestDaysHourMinSecEvent;
    // The period ended: the timer's duration and passed seconds.
    engine::Event<double, double> WorkingDealTimePassedEvent;
    engine::Event<double, double> PausedDealTimePassedEvent;
    // A period started or resumed.
    engine::Event<> WorkingDealStartEvent;
    engine::Event<> PausedDealStartEvent;

    static DealSaleController* Instance() { return instance_.Get(); }

    // Last remaining time of either period.
    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }
    // A period is counting.
    bool IsWork() const { return isWork_; }
    // The working period is the current one.
    bool IsDealTime() const { return isDealTime_; }

    // Forgets the stored cycle: both timers and the deal data go; the next start begins working.
    void ResetData();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartWorking(bool resume);
    void StartPaused(bool resume);
    void Run(bool working, bool resume);
    void OnTick(bool working, int days, int hours, int minutes, float seconds);
    void OnPassed(bool working, double duration, double passed);

    static inline engine::Ref<DealSaleController> instance_;
    std::unique_ptr<GlobalTimer> timer_;
    float restDays_ = 0.f;
    float restHours_ = 0.f;
    float restMinutes_ = 0.f;
    float restSeconds_ = 0.f;
    bool isWork_ = false;
    bool isDealTime_ = false;
};
