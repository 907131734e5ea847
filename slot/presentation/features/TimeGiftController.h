#pragma once
// A small random coin gift every giftTime minutes of play. The interval counts down with a
// GlobalTimer; when it ends the gift is ready and RaiseGiftEvent(true) tells the scene to offer it.
// ApplyReward pays a ready gift and starts the next interval; nothing restarts by itself. Only with
// countGlobalTime does a stored countdown carry over a restart; otherwise every start of the scene
// begins a fresh interval. A ready gift is stored until it is taken, so a restart does not lose it.
// One instance: the first that wakes; a later one destroys its own object.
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
    // Stored under timerName + this while a gift waits to be taken.
    static constexpr std::string_view kGiftReadySuffix = "_gift_ready";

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

    // With a gift ready: draws minCoins .. maxCoins - 1, pays it and restarts the interval. With
    // none (a second tap) coins is 0 and nothing happens.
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
    std::string GiftReadyKey() const;

    static inline engine::Ref<TimeGiftController> instance_;

    std::unique_ptr<GlobalTimer> timer_;
    float restDays_ = 0.f, restHours_ = 0.f, restMinutes_ = 0.f, restSeconds_ = 0.f;
    bool isWork_ = false;
    bool haveGift_ = false;
};
