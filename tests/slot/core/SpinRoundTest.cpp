// Whole spin rounds through the state machine: a booted machine with forced stops, the shell's
// hooks and blocks, played by clicks as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "EvaluationFixture.h"
#include "engine/Log.h"
#include "foundation/ServiceFakes.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/events/CommonEvents.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "shell/ShellServicesScope.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/sdk/SDKManager.h"
#include "slot/core/CoinMath.h"
#include "slot/core/HoldFeature.h"
#include "slot/core/MachineServices.h"
#include "slot/core/MegaWinCfg.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SpinStates.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace {

using slottest::Machine;

// Stops (0-based) and what they show (rows top to bottom per reel, see the evaluation fixture):
// all 0: the middle row is five 2s (pays 200 with 3 free spins), the top row five wilds.
const std::vector<int> kFreeSpinWin{0, 0, 0, 0, 0};
// No line, scatter or jackpot.
const std::vector<int> kLoss{3, 5, 7, 9, 1};
// All 3: five 0s on the bottom row and five 1s on the top pay coins with a multiplier; five 4s in
// the middle give free spins.
const std::vector<int> kCoinWin{3, 3, 3, 3, 3};
// Three jackpot symbols (5) and nothing else.
const std::vector<int> kJackpot{9, 8, 7, 3, 1};

std::vector<std::string>* gLog = nullptr;
int Clicks() { return SDKManager::Instance() ? SDKManager::Instance()->SpinClickCount() : -1; }
int Finishes() { return SDKManager::Instance() ? SDKManager::Instance()->SpinFinishCount() : -1; }
void Note(const std::string& what) {
    if (gLog) gLog->push_back(what + " c" + std::to_string(Clicks()) + " f" + std::to_string(Finishes()));
}
void OnWinShowBegin() { Note("WinShowBegin"); }
void OnSpinResult(bool isWin, std::int64_t coins, bool freeSpin, bool) {
    Note(std::string("SpinResult ") + (isWin ? "win " : "loss ") + std::to_string(coins) + (freeSpin ? " free" : ""));
}
void OnWinCoinsShown(float, std::int64_t coins) { Note("WinCoinsShown " + std::to_string(coins)); }
void OnFreeGamesEnd(int spins) { Note("FreeGamesEnd " + std::to_string(spins)); }
void OnFreeGamesBegin() { Note("FreeGamesBegin"); }
void OnWinShowEnd() { Note("WinShowEnd"); }

// The screen around the machine: records the hooks and bet checks in order; the waits follow the
// flags.
class FakeScreen : public SlotBlockService,
                   public DoubleService,
                   public CollectService,
                   public ScatterService,
                   public SpinHookService {
public:
    float CurrentBetLevel() const override { return 1.f; }
    bool IsAnimating() const override { return animating; }
    void ValidateBetLevel(bool validateDropdownOnly) override {
        calls.push_back(std::string("validate ") + (validateDropdownOnly ? "dropdown" : "all"));
    }
    bool IsDoubling() const override { return doubling; }
    bool IsCollecting() const override { return collecting; }
    bool IsPanelOpen() const override { return false; }
    void OnSpinClick(bool tutorial) override { calls.push_back(std::string("click") + (tutorial ? " tutorial" : "")); }
    void OnSpinFinish(bool win) override { calls.push_back(std::string("finish ") + (win ? "win" : "loss")); }

    bool animating = false;
    bool doubling = false;
    bool collecting = false;
    std::vector<std::string> calls;
};

// The fake registered as every one of the machine's screen services, for one test.
struct RegisteredScreen {
    FakeScreen screen;
    foundationtest::ScopedService<SlotBlockService> slotBlock{&screen};
    foundationtest::ScopedService<DoubleService> doubling{&screen};
    foundationtest::ScopedService<CollectService> collect{&screen};
    foundationtest::ScopedService<ScatterService> scatter{&screen};
    foundationtest::ScopedService<SpinHookService> hook{&screen};
};

class SpinRoundTest : public evaltest::EvaluationTest {
protected:
    shelltest::ShellServicesScope shellServices;

    void TearDown() override {
        EventCenter::Unregister(GameEvents::kWinShowBegin, &OnWinShowBegin);
        EventCenter::Unregister(GameEvents::kSpinResult, &OnSpinResult);
        EventCenter::Unregister(GameEvents::kWinCoinsShown, &OnWinCoinsShown);
        EventCenter::Unregister(GameEvents::kFreeGamesEnd, &OnFreeGamesEnd);
        EventCenter::Unregister(GameEvents::kFreeGamesBegin, &OnFreeGamesBegin);
        EventCenter::Unregister(GameEvents::kWinShowEnd, &OnWinShowEnd);
        gLog = nullptr;
        LevelConfig::SetACC(false);
        EvaluationTest::TearDown();
    }

    // The evaluation machine, booted: three variants of the fixture strip whose base variant lands
    // counted spin n on forced[n - 1], the shell's hook behaviour and blocks.
    void Boot(const std::vector<std::vector<int>>& forced, bool withShell = true) {
        MakeMachine(false, [this, &forced, withShell] {
            for (int v = 0; v < 3; ++v) {
                auto* variant =
                    engine::GameObject::Create(std::string(SlotController::kVariantNames[v]), m.root->transform());
                for (int r = 0; r < Machine::kReels; ++r) {
                    engine::GameObject::Create("Strip" + std::to_string(r), variant->transform())
                        ->AddComponent<SlotGroupBehavior>()
                        ->symbOrder = Machine::kStrip;
                }
                auto* cfgObject =
                    engine::GameObject::Create(std::string(SlotController::kMegaWinCfgName), variant->transform());
                cfgObject->SetActive(false);  // configured before it converts its stops
                auto* cfg = cfgObject->AddComponent<MegaWinCfg>();
                {
                    for (std::size_t n = 0; n < forced.size(); ++n) {
                        FixedWinData fixed;
                        fixed.rotateCount = static_cast<int>(n) + 1;
                        fixed.reelStops.clear();
                        for (int stop : forced[n]) fixed.reelStops.push_back(stop + 1);
                        cfg->fixedGroup.push_back(fixed);
                    }
                }
                cfgObject->SetActive(true);
            }
            if (withShell) {
                engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
                BlockSlot::Bind(engine::GameObject::Create("BlockSlot"));
                BlockDouble::Bind(engine::GameObject::Create("BlockDouble"));
            }
            PlayerData::I().SetNextMegaWinLeft(1000);  // no mega win during these rounds
            slot->SetEnabled(true);
        });
        win->lineWinShowTime = 1.f;
        controls->SetLineBet(2);  // bet level 10
        events = {};
        gLog = &events;
        EventCenter::Register(GameEvents::kWinShowBegin, &OnWinShowBegin);
        EventCenter::Register(GameEvents::kSpinResult, &OnSpinResult);
        EventCenter::Register(GameEvents::kWinCoinsShown, &OnWinCoinsShown);
        EventCenter::Register(GameEvents::kFreeGamesEnd, &OnFreeGamesEnd);
        EventCenter::Register(GameEvents::kFreeGamesBegin, &OnFreeGamesBegin);
        EventCenter::Register(GameEvents::kWinShowEnd, &OnWinShowEnd);
    }

    // The current state, or the running sub-state of the spin state.
    SlotState* Current() const {
        State<SlotController>* state = slot->stateMachine()->CurrentState();
        return dynamic_cast<SlotState*>(state->subState ? state->subState : state);
    }
    std::string StateName() const { return slot->stateMachine()->CurrentState()->ToString(); }
    // Steps frames until the machine is in the named state (at most limit seconds).
    bool RunUntil(const std::string& state, float limit = 60.f) {
        for (int i = 0; i < static_cast<int>(limit * 60.f); ++i) {
            if (StateName() == state) return true;
            Frames(1);
        }
        return StateName() == state;
    }
    void Click() { Current()->Spin_Click(); }

    // One paid spin on a table where every line pays pay with the multiplier payMult; returns what
    // the common win-coins event carried.
    std::vector<std::int64_t> BigWinSpin(int pay, int payMult) {
        Boot({kCoinWin});
        slot->useWild = false;
        slot->payTable = {evaltest::Row({-1, -1, -1, -1, -1}, pay, 0, payMult)};
        slot->CreateFullPayTable();
        std::vector<std::int64_t> common;
        const auto token = CommonEvents::SlotWinCoinsEvent.SubscribeScoped(
            [&common](const std::string&, std::int64_t coins) { common.push_back(coins); });
        Click();
        EXPECT_TRUE(RunUntil("FreeInputWinState"));
        return common;
    }

    std::vector<std::string> events;
};

TEST_F(SpinRoundTest, AWinningPaidSpinThenItsFreeGamesReportInOrder) {
    // Spin 1 wins coins and free spins; every free spin after it loses.
    Boot({kFreeSpinWin, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss, kLoss});
    const int dice = PlayerData::I().MyDice();
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    ASSERT_EQ(events.size(), 5u) << ::testing::PrintToString(events);
    const auto lineCoins =
        static_cast<std::int64_t>(controls->BetLevel()) * win->GetWinCoins() * win->GetPayMultiplier();
    EXPECT_EQ(events[0], "WinShowBegin c1 f0");
    EXPECT_EQ(events[1], "SpinResult win " + std::to_string(lineCoins) + " free c1 f0");
    EXPECT_EQ(events[2], "WinCoinsShown " + std::to_string(lineCoins) + " c1 f0");
    EXPECT_EQ(events[3], "FreeGamesBegin c1 f0");
    EXPECT_EQ(events[4], "WinShowEnd c1 f0");  // free games follow: no finished-spin hook yet
    EXPECT_EQ(PlayerData::I().MyDice(), dice - 1);
    const int freeSpins = controls->FreeSpins();
    ASSERT_GT(freeSpins, 0);
    ASSERT_LT(freeSpins, 12);

    // The free spins play by themselves, take no token, and the last one ends the free games
    // before its finished-spin hook.
    events.clear();
    for (int i = 0; i < 60 * 300 && (controls->FreeSpins() > 0 || slot->ReelsSpin() || StateName() != "LooseState");
         ++i)
        Frames(1);
    Frames(60 * 2);
    EXPECT_EQ(PlayerData::I().MyDice(), dice - 1);
    EXPECT_EQ(controls->FreeSpins(), 0);
    EXPECT_EQ(slot->freeGamesSpins(), freeSpins);
    ASSERT_EQ(events.size(), static_cast<std::size_t>(2 * freeSpins + 1)) << ::testing::PrintToString(events);
    EXPECT_EQ(events.back(), "FreeGamesEnd " + std::to_string(freeSpins) + " c" + std::to_string(1 + freeSpins) + " f" +
                                 std::to_string(freeSpins - 1));
    EXPECT_EQ(Finishes(), freeSpins);
    EXPECT_EQ(StateName(), "LooseState");
}

TEST_F(SpinRoundTest, AJackpotOnlyWinIsPaidOnceWithoutACoinsStep) {
    Boot({kJackpot});
    const double gold = PlayerData::I().Gold();
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    const std::int64_t amount = slot->jackPotWinCoins();
    EXPECT_GE(amount, jackPot->startAmount);
    EXPECT_DOUBLE_EQ(PlayerData::I().Gold(), gold + static_cast<double>(amount));
    EXPECT_EQ(SlotPlayer::Instance()->WinCoins(), amount);
    for (const std::string& e : events) EXPECT_EQ(e.find("WinCoinsShown"), std::string::npos) << e;
    EXPECT_EQ(jackPot->Amount(), jackPot->startAmount);
}

TEST_F(SpinRoundTest, ALossEndsTheRoundAndWaitsForTheNextClick) {
    Boot({kLoss});
    Click();
    ASSERT_TRUE(RunUntil("LooseState"));
    Frames(60 * 3);
    EXPECT_EQ(events, (std::vector<std::string>{"SpinResult loss 0 c1 f0", "WinShowBegin c1 f0"}));
    EXPECT_EQ(Finishes(), 1);
    EXPECT_FALSE(slot->ReelsSpin());
    EXPECT_EQ(StateName(), "LooseState");
}

TEST_F(SpinRoundTest, DoubleWinsScaleTheShownCoinsButNotTheResult) {
    Boot({kCoinWin});
    BlockDouble::Instance()->IsDouble = true;
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    const std::int64_t base = win->GetWinCoins() * win->GetPayMultiplier();
    const auto level = static_cast<std::int64_t>(controls->BetLevel());
    EXPECT_NE(std::find(events.begin(), events.end(), "WinCoinsShown " + std::to_string(2 * base * level) + " c1 f0"),
              events.end())
        << ::testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), events.end(), "SpinResult win " + std::to_string(base * level) + " free c1 f0"),
              events.end())
        << ::testing::PrintToString(events);
}

TEST_F(SpinRoundTest, AutoSpinsStopAtTheirCountAndAManualStopSpinStopsOnItsTargets) {
    Boot({kLoss, kLoss, kLoss});
    controls->SetAutoSpinsCount(2);
    Current()->AutoSpin_Click();
    for (int i = 0; i < 60 * 60 && !(StateName() == "LooseState" && !controls->Auto() && !slot->ReelsSpin()); ++i)
        Frames(1);
    EXPECT_FALSE(controls->Auto());
    EXPECT_EQ(PlayerData::I().SlotRotateCount(), 2);
    EXPECT_EQ(Finishes(), 2);

    controls->manualStop = true;
    Click();
    ASSERT_EQ(StateName(), "ManualStopSpinState");
    Frames(60 * 10);
    EXPECT_EQ(StateName(), "ManualStopSpinState");  // turning until stopped
    Click();
    ASSERT_TRUE(RunUntil("LooseState", 30.f) || StateName() == "WinState" || StateName() == "FreeInputWinState");
    EXPECT_EQ(PlayerData::I().SlotRotateCount(), 2);  // manual-stop spins are neither counted nor forced
    for (int r = 0; r < Machine::kReels; ++r)
        EXPECT_EQ(m.reels[static_cast<std::size_t>(r)]->CurrOrderPosition(), slot->spinTargets()[r]);
}

TEST_F(SpinRoundTest, ALossTellsTheScreenServicesInOrderAndWaitsOutACollection) {
    RegisteredScreen fake;
    Boot({kLoss}, false);
    fake.screen.collecting = true;
    Click();
    EXPECT_EQ(fake.screen.calls, (std::vector<std::string>{"click"}));
    for (int i = 0; i < 60 * 5 && events.empty(); ++i) Frames(1);
    Frames(60 * 2);
    EXPECT_EQ(fake.screen.calls, (std::vector<std::string>{"click"}));  // held by the collection
    fake.screen.collecting = false;
    ASSERT_TRUE(RunUntil("LooseState"));
    Frames(60 * 3);
    EXPECT_EQ(fake.screen.calls, (std::vector<std::string>{"click", "finish loss", "validate all"}));
}

TEST_F(SpinRoundTest, AWinIsDoubledByTheDoubleServiceAndWaitsOutTheSlotBlock) {
    RegisteredScreen fake;
    Boot({kCoinWin}, false);
    fake.screen.doubling = true;
    fake.screen.animating = true;
    Click();
    for (int i = 0; i < 60 * 30 &&
                    std::find_if(events.begin(), events.end(),
                                 [](const std::string& e) { return e.rfind("WinCoinsShown", 0) == 0; }) == events.end();
         ++i)
        Frames(1);
    const std::int64_t base = win->GetWinCoins() * win->GetPayMultiplier();
    const auto level = static_cast<std::int64_t>(controls->BetLevel());
    EXPECT_NE(std::find(events.begin(), events.end(), "WinCoinsShown " + std::to_string(2 * base * level) + " c-1 f-1"),
              events.end())
        << ::testing::PrintToString(events);
    Frames(60 * 5);
    EXPECT_EQ(std::find(events.begin(), events.end(), "WinShowEnd c-1 f-1"), events.end());  // the block animates
    EXPECT_EQ(fake.screen.calls, (std::vector<std::string>{"click"}));
    fake.screen.animating = false;
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    EXPECT_NE(std::find(events.begin(), events.end(), "WinShowEnd c-1 f-1"), events.end());
    // Free spins were won: no finished-spin hook yet, but the bet is checked.
    EXPECT_EQ(fake.screen.calls, (std::vector<std::string>{"click", "validate all"}));
}

TEST_F(SpinRoundTest, MissingShellNeighboursAreWarnedAboutNotFatal) {
    engine::LogCapture log;
    Boot({kCoinWin}, false);
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    EXPECT_TRUE(log.Contains("no SDKManager"));
    EXPECT_TRUE(log.Contains("no double block"));
}

TEST_F(SpinRoundTest, AStripSwitchDuringTheFreeInputShowDoesNotStrandAutoFreeSpins) {
    // The paid spin wins free spins and lifts the balance over the first threshold: the strip
    // switch after its show cancels the line replay the free-input show waits on.
    Boot({kFreeSpinWin, kLoss, kLoss, kLoss});
    PlayerData::I().SetGold(1'300'000);
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState"));
    EXPECT_EQ(PlayerData::I().SlotGroupCfg(), 1);
    ASSERT_GT(controls->FreeSpins(), 0);
    // The next free spin starts by itself.
    for (int i = 0; i < 60 * 60 && slot->spinCount() < 2; ++i) Frames(1);
    EXPECT_EQ(slot->spinCount(), 2u) << StateName();
    EXPECT_TRUE(slot->IsFreeSpin());
}

TEST_F(SpinRoundTest, AHeldReelKeepsItsPlaceOnAForcedSpinAndTheForcedStopsStayIntact) {
    Boot({kLoss, kCoinWin});
    engine::GameObject* holdObject = engine::GameObject::Create("Hold", panel->transform());
    holdObject->SetActive(false);
    auto* hold = holdObject->AddComponent<HoldFeature>();
    std::vector<SceneButton*> buttons;
    for (int r = 0; r < Machine::kReels; ++r) {
        auto* button = engine::GameObject::Create("Hold" + std::to_string(r), holdObject->transform())
                           ->AddComponent<SceneButton>();
        button->canFixed = true;
        hold->holdButtons.emplace_back(button);
        buttons.push_back(button);
    }
    holdObject->SetActive(true);
    controls->hold = hold;
    Frames(1);

    Click();
    ASSERT_TRUE(RunUntil("LooseState"));
    TouchPadEventArgs args;
    buttons[1]->PointerDown(args);
    buttons[1]->PointerUp(args);
    ASSERT_TRUE(hold->GetHoldReels()[1]);
    Click();
    ASSERT_TRUE(RunUntil("FreeInputWinState") || RunUntil("LooseState"));
    EXPECT_EQ(slot->spinTargets(), kCoinWin);  // the forced set, before the hold
    for (int r = 0; r < Machine::kReels; ++r)
        EXPECT_EQ(m.reels[static_cast<std::size_t>(r)]->CurrOrderPosition(), r == 1 ? kLoss[1] : kCoinWin[r]) << r;
    EXPECT_EQ(slot->megaWinCfg()->GetFixedWinData(2), kCoinWin);
}

TEST_F(SpinRoundTest, RunSlotDuringAShowStopsItForGood) {
    Boot({kCoinWin, kLoss});
    Click();
    for (int i = 0; i < 600 && StateName() != "WinState"; ++i) Frames(1);
    ASSERT_EQ(StateName(), "WinState");
    events.clear();
    slot->RunSlot();
    Frames(60 * 20);
    for (const std::string& e : events) EXPECT_EQ(e.find("WinShowEnd"), std::string::npos) << e;
}

TEST_F(SpinRoundTest, AWinPastTheIntRangeReachesTheCommonEventWhole) {
    // Five winning lines of a billion each, no multiplier.
    const std::vector<std::int64_t> common = BigWinSpin(1'000'000'000, 1);
    const std::int64_t base = 5'000'000'000;
    EXPECT_EQ(common, (std::vector<std::int64_t>{base}));
    ASSERT_GE(events.size(), 3u) << ::testing::PrintToString(events);
    const std::string shown = std::to_string(static_cast<std::int64_t>(controls->BetLevel()) * base);
    EXPECT_EQ(events[1], "SpinResult win " + shown + " c1 f0");
    EXPECT_EQ(events[2], "WinCoinsShown " + shown + " c1 f0");
}

TEST_F(SpinRoundTest, ASaturatedMultiplierGivesTheLargestWinNotAWrappedOne) {
    // Five lines multiplying by the largest int: the multiplier stops at the 64-bit limit.
    const std::vector<std::int64_t> common = BigWinSpin(INT_MAX, INT_MAX);
    EXPECT_EQ(common, (std::vector<std::int64_t>{CoinMath::kMax}));
    ASSERT_GE(events.size(), 3u) << ::testing::PrintToString(events);
    const std::string largest = std::to_string(CoinMath::kMax);
    EXPECT_EQ(events[1], "SpinResult win " + largest + " c1 f0");
    EXPECT_EQ(events[2], "WinCoinsShown " + largest + " c1 f0");
}

}  // namespace
