#include "slot/core/SlotEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../presentation/WheelTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/ServiceFakes.h"
#include "foundation/data/PlayerData.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/util/ResUtil.h"
#include "shell/ShellServicesScope.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/MachineServices.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

namespace {

using VantorFW::FortuneWheelInstantiator;

// Records the payouts with the gold they found.
class FakePayout : public PayoutService {
public:
    void OnBonusPayout(engine::Vector3 at, std::string_view score) override {
        payouts.push_back({at, std::string(score), PlayerData::I().Gold()});
    }
    struct Payout {
        engine::Vector3 at;
        std::string score;
        double goldThen;
    };
    std::vector<Payout> payouts;
};

// Cash at a fixed rate of one unit per 100 coins, in reais.
class FakeCurrency : public CurrencySource {
public:
    std::string GetCountryCode() const override { return "BR"; }
    float GetCurrency(std::int64_t gold) const override { return static_cast<float>(gold) / 100.f; }
    std::string GetCurrencySymbol() const override { return "R$"; }
    std::string GetCurrencyFmt() const override { return "0.00"; }
};

// A hub on a wheel instantiator whose template is an eight-sector wheel.
class SlotEventsTest : public slottest::SlotTest {
protected:
    shelltest::ShellServicesScope shellServices;

    void SetUp() override {
        SlotTest::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        holder->SetActive(false);
        wheel = wheeltest::MakeWheel(8, holder->transform());
        instantiator = engine::GameObject::Create("Instantiator")->AddComponent<FortuneWheelInstantiator>();
        instantiator->fortuneWheelTemplate = wheel.controller;
        hub = MakeHub();
        ResUtil::SetVar(SlotEvents::kCoinTargetKey, engine::Vector3{2.f, 5.f, 0.f});
        Frames(1);
    }
    SlotEvents* MakeHub() {
        engine::GameObject* object = engine::GameObject::Create("SlotEvents");
        object->SetActive(false);
        auto* events = object->AddComponent<SlotEvents>();
        events->Instantiator = instantiator;
        object->SetActive(true);
        return events;
    }

    wheeltest::Wheel wheel;
    FortuneWheelInstantiator* instantiator = nullptr;
    SlotEvents* hub = nullptr;
};

TEST_F(SlotEventsTest, AutoStartedWheelIsBlockedAndCountsAsRunning) {
    EXPECT_FALSE(hub->MiniGameStarted());
    hub->SetMiniGameBetLevel(10.f);
    hub->ShowFortuneWheel(false);
    ASSERT_TRUE(instantiator->fortuneWheel);
    EXPECT_TRUE(hub->MiniGameStarted());
    VantorFW::WheelController* open = instantiator->fortuneWheel.Get();
    EXPECT_FALSE(open->spinButton->interactable);
    EXPECT_FALSE(open->backGroundButton->interactable);
    // Sector coins scaled by the bet level.
    EXPECT_EQ(open->GetComponentInChildren<VantorFW::Sector>()->coins, 1000);
}

TEST_F(SlotEventsTest, WithoutAutoStartNoWheelOpens) {
    hub->autoStartMiniGame = false;
    hub->ShowFortuneWheel();
    EXPECT_FALSE(instantiator->fortuneWheel);
    EXPECT_FALSE(hub->MiniGameStarted());
}

TEST_F(SlotEventsTest, BetLevelLivesOnTheLastHub) {
    SlotEvents* first = hub;
    SlotEvents* last = MakeHub();
    EXPECT_EQ(SlotEvents::Instance(), last);
    first->SetMiniGameBetLevel(4.f);
    EXPECT_EQ(last->MiniGameBetLevel(), 4.f);
    EXPECT_EQ(first->MiniGameBetLevel(), 4.f);
}

TEST_F(SlotEventsTest, WheelResultPaysItsCoinsOnce) {
    PlayerData::I().SetGold(100.0);
    hub->ShowFortuneWheel();  // the hub's own wheel, spun by itself after 0.5 s
    ASSERT_TRUE(instantiator->fortuneWheel);
    std::vector<int> results;
    instantiator->SpinResultEvent.Subscribe([&results](int coins, bool) { results.push_back(coins); });
    Frames(600);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_DOUBLE_EQ(PlayerData::I().Gold(), 100.0 + results[0]);
    // Nothing to pay still runs through and adds nothing.
    ASSERT_TRUE(instantiator->fortuneWheel);
    instantiator->SpinResultEvent.Invoke(0, false);
    Frames(120);
    EXPECT_DOUBLE_EQ(PlayerData::I().Gold(), 100.0 + results[0]);
}

TEST_F(SlotEventsTest, LandedWheelCoinsGoToThePayoutServiceAsACashScore) {
    FakePayout payout;
    FakeCurrency currency;
    foundationtest::ScopedService<PayoutService> registeredPayout(&payout);
    foundationtest::ScopedService<CurrencySource> registeredCurrency(&currency);
    hub->ShowFortuneWheel();
    Frames(600);  // the wheel's own spin pays first
    ASSERT_EQ(payout.payouts.size(), 1u);
    payout.payouts.clear();
    ASSERT_TRUE(instantiator->fortuneWheel);
    PlayerData::I().SetGold(100.0);
    instantiator->SpinResultEvent.Invoke(250, false);
    Frames(120);
    ASSERT_EQ(payout.payouts.size(), 1u);
    EXPECT_EQ(payout.payouts[0].score, "+R$2.50");
    EXPECT_DOUBLE_EQ(payout.payouts[0].goldThen, 350.0);  // paid before the score shows
    EXPECT_FLOAT_EQ(payout.payouts[0].at.x, 2.f + SlotEvents::kScoreOffsetX);
    EXPECT_FLOAT_EQ(payout.payouts[0].at.y, 5.f + SlotEvents::kScoreOffsetY);
}

TEST_F(SlotEventsTest, WithoutAPayoutServiceTheCoinsArePaidAndTheScoreSkipped) {
    ServiceSlot<PayoutService>::Clear();
    hub->ShowFortuneWheel();
    Frames(600);
    ASSERT_TRUE(instantiator->fortuneWheel);
    PlayerData::I().SetGold(100.0);
    engine::LogCapture log;
    instantiator->SpinResultEvent.Invoke(250, false);
    Frames(120);
    EXPECT_DOUBLE_EQ(PlayerData::I().Gold(), 350.0);
    EXPECT_TRUE(log.Contains(SlotEvents::kNoPayoutService));
}

TEST_F(SlotEventsTest, AWheelOpenedByAnotherFeatureIsNotPaidHere) {
    PlayerData::I().SetGold(100.0);
    instantiator->Create(1.f, true);  // as the daily spin opens its wheel
    ASSERT_TRUE(instantiator->fortuneWheel);
    instantiator->SpinResultEvent.Invoke(250, false);
    Frames(120);
    EXPECT_DOUBLE_EQ(PlayerData::I().Gold(), 100.0);
}

TEST_F(SlotEventsTest, LevelProgressGoesToThePlayer) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
    Frames(1);
    const float before = player->LevelProgress();
    hub->AddLevelProgress_50();
    EXPECT_FLOAT_EQ(player->LevelProgress(), before + 50.f);
}

}  // namespace
