#pragma once
// A small random coin gift every giftTime minutes of play. The interval counts down with a
// GlobalTimer; when it ends the gift is ready (in memory only) and RaiseGiftEvent(true) tells the
// scene to offer it. ApplyReward pays and starts the next interval; nothing restarts by itself.
// Only with countGlobalTime does a stored countdown carry over a restart; otherwise every start of
// the scene begins a fresh interval. One instance: the first that wakes; a later one destroys its
// own object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

class GlobalTimer;

class TimeGiftController : public engine::Behaviour {
    ENGINE_COMPONENT(TimeGiftController, engine::Behaviour)
public:
    static constexpr std::string_view kTimerName = "TimeGiftTimer";
    static constexpr std::string_view kGiftReadyLog = "TimeGiftController: gift ready, duration / passed seconds:";
    static constexpr std::string_view kNewIntervalLog = "TimeGiftController: new interval, minutes:";
    static constexpr std::string_view kNoWalletLog = "TimeGiftController: no wallet, gift not paid:";

    std::string timerName{kTimerName};
    int giftTime = 20;  // minutes
    // Resume a stored countdown across restarts.
    bool countGlobalTime = false;
    int minCoins = 10;
    int maxCoins = 20;  // not included
    bool debug = true;
    ENGINE_FIELDS(timerName, giftTime, countGlobalTime, minCoins, maxCoins, debug)

    // The remaining time, about once a second.
    engine::Event<int, int, int, float> TickRestDaysHourMinSecEvent;
    // The gift became ready (true) or was taken (false).
    engine::Event<bool> RaiseGiftEvent;

    static TimeGiftController* Instance() { return instance_.Get(); }

    bool IsWork() const { return isWork_; }
    bool HaveGift() const { return haveGift_; }
    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }

    // Draws minCoins .. maxCoins - 1 and pays it (ready or not; the scene offers it only while
    // HaveGift), then restarts the interval.
    void ApplyReward(int& coins);
    void Restart();

    TimeGiftController();
    ~TimeGiftController() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartNewInterval();
    void WatchTimer();
    void OnTick(int days, int hours, int minutes, float seconds);
    void OnTimePassed(double duration, double passed);

    static inline engine::Ref<TimeGiftController> instance_;

    std::unique_ptr<GlobalTimer> timer_;
    float restDays_ = 0.f, restHours_ = 0.f, restMinutes_ = 0.f, restSeconds_ = 0.f;
    bool isWork_ = false;
    bool haveGift_ = false;
};
