#pragma once
// The daily reward's clock: a persisted day counter and a persisted countdown of one period
// (24 hours by default). Each time the period runs out the counter advances and the day it had
// reached becomes claimable (RewardDay) until ApplyReward pays it; the claimable day is stored, so
// a restart before it is paid does not lose it. Without rewards nothing is ever claimable. Coming
// back after more than one period without the application counting restarts the row at day 0.
// One instance: the first that starts; a later one destroys its own object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

class GlobalTimer;

// One day's reward of the row.
struct GameReward {
    int coins = 0;
    ENGINE_FIELDS(coins)
    // Scene hook of the reward; nothing raises it.
    engine::UiEvent<> rewardEvent;

    std::string ToString() const { return std::to_string(coins); }
};

class DailyRewardController : public engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardController, engine::Behaviour)
public:
    static constexpr std::string_view kTimerName = "dailyReward";
    static constexpr std::string_view kDayCounterKey = "DailyRewardController.DayCounter";
    // The claimable day while it waits to be paid.
    static constexpr std::string_view kRewardDayKey = "DailyRewardController.RewardDay";
    static constexpr std::string_view kStartLog = "DailyRewardController: start ";
    static constexpr std::string_view kGapResetLog = "DailyRewardController: gap too long, row restarts, seconds: ";
    static constexpr std::string_view kGapResumeLog = "DailyRewardController: resumed, gap seconds: ";
    static constexpr std::string_view kApplyLog = "DailyRewardController: reward paid, coins: ";
    static constexpr std::string_view kNoWalletLog = "DailyRewardController: no SlotPlayer, reward not paid:";

    int hours = 24;
    int minutes = 0;
    // One reward per day of the row.
    std::vector<GameReward> rewards;
    // A first start ever makes day 0 claimable at once.
    bool startFromZeroDayReward = false;
    bool repeatingRewards = true;
    ENGINE_FIELDS(hours, minutes, rewards, startFromZeroDayReward, repeatingRewards)

    // Raised each time a period has run out.
    engine::UiEvent<> TimePassEvent;
    // Writes diagnostic lines of gaps and payments.
    bool debug = false;

    static DailyRewardController* Instance() { return instance_.Get(); }

    const std::vector<GameReward>& Rewards() const { return rewards; }
    // The day whose reward is claimable now, -1 when none.
    int RewardDay() const { return rewardDay_; }
    bool RepeatingReward() const { return repeatingRewards; }
    // The period is counting.
    bool IsWork() const { return isWork_; }
    int DayCounter() const { return dayCounter_; }
    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }

    // Ends the claimable day and pays the reward when one is given; with no day claimable it
    // pays nothing. Without a wallet a given reward is refused and its day stays claimable.
    void ApplyReward(const GameReward* reward);
    // Counter back to 0, the stored countdown and the claimable day removed.
    void ResetData();

    DailyRewardController();
    ~DailyRewardController() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Stores the counter; without rewards every value is stored as 0.
    void SetDayCounter(int value);
    // Sets and stores the claimable day (-1: none, and nothing stored).
    void SetRewardDay(int day);
    void StartNewTimer();
    void Subscribe();
    void OnTimePassed();
    double PeriodSeconds() const;

    static inline engine::Ref<DailyRewardController> instance_;
    std::unique_ptr<GlobalTimer> timer_;
    float restDays_ = 0.f;
    float restHours_ = 0.f;
    float restMinutes_ = 0.f;
    float restSeconds_ = 0.f;
    bool isWork_ = false;
    int dayCounter_ = 0;
    int rewardDay_ = -1;
};
