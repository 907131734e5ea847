/*
 * Boots a whole machine against the PlayerData singleton and steps it frame by frame to check
 * which reel strips the balance selects, when forced wins land and in what order a round reports
 * itself. Boot wires the machine and lets one frame run its start-up. RunRound then plays a round
 * up to the end of its win calculation. Start-up reads the saved countdown and configuration, so a
 * test that needs particular values stores them in PlayerData before calling Boot.
 */
#include "slot/core/SlotController.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/MegaWinCfg.h"
#include "slot/core/ReelStopGenerator.h"
#include "slot/core/SpinStates.h"

namespace {

using slottest::Machine;

// OnSpinResult is registered and unregistered by its address and captures nothing, so it reaches
// the test's list through this pointer. While it is null the handler records nothing.
std::vector<std::string>* gOrder = nullptr;
void OnSpinResult(bool, std::int64_t, bool, bool) {
    if (gOrder) gOrder->push_back("result");
}

class SlotControllerTest : public slottest::SlotTest {
protected:
    // The fixture machine with three variants whose strips differ in their first entry, and a
    // forced-outcome config in the base variant. The controller starts at the first frame.
    void Boot(double gold, std::vector<FixedWinData> fixed = {}, std::vector<MegaWinData> mega = {}) {
        // The balance must be in place before start-up, which picks the variant from it.
        PlayerData::I().SetGold(gold);
        m = Machine::Make();
        // The root stays inactive until every variant has its strips and config, so start-up finds
        // them complete.
        m.root->SetActive(false);
        m.slot->tileTemplate = m.tileTemplate;
        m.slot->SetEnabled(true);
        for (int v = 0; v < 3; ++v) {
            auto* variant =
                engine::GameObject::Create(std::string(SlotController::kVariantNames[v]), m.root->transform());
            for (int r = 0; r < Machine::kReels; ++r) {
                auto* strip = engine::GameObject::Create("Strip" + std::to_string(r), variant->transform())
                                  ->AddComponent<SlotGroupBehavior>();
                strip->symbOrder = Machine::kStrip;
                strip->symbOrder[0] = v;  // marks the variant
            }
            auto* cfg = engine::GameObject::Create(std::string(SlotController::kMegaWinCfgName), variant->transform())
                            ->AddComponent<MegaWinCfg>();
            // Forced outcomes go into the base variant alone; the other two carry an empty config.
            if (v == 0) {
                cfg->fixedGroup = fixed;
                cfg->slotGroup = mega;
            }
        }
        m.root->SetActive(true);
        Frames(1);
    }
    int VariantMark() const { return m.reels[0]->symbOrder[0]; }
    // Steps frames until the round has evaluated (the reels take a few seconds).
    void RunRound() {
        // The cap is 1200 frames, so a round that never ends fails instead of hanging. The
        // subscription lasts only for this call, so rounds can be run one after another.
        bool ended = false;
        auto sub = m.slot->EndWinCalcEvent.SubscribeScoped([&](bool) { ended = true; });
        m.slot->RunSlot();
        for (int i = 0; i < 60 * 20 && !ended; ++i) Frames(1);
        ASSERT_TRUE(ended);
    }
    Machine m;
};

TEST_F(SlotControllerTest, StartUpChoosesTheVariantByBalanceAndArmsTheMegaWinCountdown) {
    struct Case {
        double gold;
        int variant;
    };
    for (Case c : {Case{0, 0}, Case{1'200'000, 1}, Case{1'599'999, 1}, Case{1'600'000, 2}}) {
        // Each balance needs a start-up of its own, so the loop sets the fixture up and tears it
        // down around every case.
        SetUp();
        PlayerData::I().SetNextMegaWinLeft(0);
        Boot(c.gold);
        EXPECT_EQ(VariantMark(), c.variant) << c.gold;
        // The variant chosen at start-up is not written back: the saved configuration stays 0 even
        // when variant 2 is showing.
        EXPECT_EQ(PlayerData::I().SlotGroupCfg(), 0);
        EXPECT_GE(PlayerData::I().NextMegaWinLeft(), 10);
        EXPECT_LE(PlayerData::I().NextMegaWinLeft(), 12);
        EXPECT_EQ(SlotController::CurrentSlot(), m.slot);
        EXPECT_EQ(m.slot->stateMachine()->CurrentState(), m.slot->iddleState);
        ASSERT_NE(m.slot->stopGenerator(), nullptr);
        EXPECT_EQ(m.slot->stopGenerator()->GetRandSymbols().size(), 5u);
        TearDown();
    }
}

TEST_F(SlotControllerTest, SwitchSymbOrderOnlyRises) {
    Boot(0);
    struct Step {
        double gold;
        int cfg;
        int variant;
    };
    // The steps share one machine, so order matters: 2'000'000 lifts it to variant 2, and the last
    // step shows that an empty balance does not bring it back down.
    for (Step s :
         {Step{1'000'000, 0, 0}, Step{1'300'000, 1, 1}, Step{1'500'000, 1, 1}, Step{2'000'000, 2, 2}, Step{0, 2, 2}}) {
        PlayerData::I().SetGold(s.gold);
        m.slot->SwitchSymbOrder();
        EXPECT_EQ(PlayerData::I().SlotGroupCfg(), s.cfg) << s.gold;
        EXPECT_EQ(VariantMark(), s.variant) << s.gold;
    }
    // Each reel keeps one drum and its ray casters (destroyed drums go at the end of the frame).
    Frames(1);
    EXPECT_EQ(m.reels[0]->transform()->childCount(), Machine::kRows + 1);
}

TEST_F(SlotControllerTest, FixedWinLandsOnItsSpinAndTheOtherSpinsCountDown) {
    PlayerData::I().SetNextMegaWinLeft(5);
    Boot(0, {{2, {2, 3, 4, 5, 6}}});
    RunRound();
    EXPECT_EQ(PlayerData::I().SlotRotateCount(), 1);
    EXPECT_EQ(PlayerData::I().NextMegaWinLeft(), 4);
    RunRound();
    // Configured numbers are one higher than the stop positions: 2 to 6 land on 1 to 5.
    EXPECT_EQ(m.slot->spinTargets(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(PlayerData::I().NextMegaWinLeft(), 4);  // a fixed win does not advance the countdown
    for (int r = 0; r < Machine::kReels; ++r) EXPECT_EQ(m.reels[r]->CurrOrderPosition(), r + 1);
}

TEST_F(SlotControllerTest, MegaWinLandsWhenTheCountdownEndsAndAnInvalidSetIsDropped) {
    PlayerData::I().SetNextMegaWinLeft(1);
    engine::LogCapture log;
    // The set holding 99 is rejected with an error at start-up, which leaves one set to land and
    // makes the targets below predictable.
    Boot(0, {}, {{{3, 3, 3, 3, 3}}, {{3, 3, 3, 3, 99}}});
    EXPECT_TRUE(log.Contains(MegaWinCfg::kInvalidMegaSet, engine::LogLevel::Error));
    RunRound();
    EXPECT_EQ(m.slot->spinTargets(), (std::vector<int>(5, 2)));
    EXPECT_GE(PlayerData::I().NextMegaWinLeft(), 10);
}

TEST_F(SlotControllerTest, ForcedOutcomesStopOnTheRicherConfiguration) {
    // With configuration 1 saved, a round moves neither the spin count nor the countdown, although
    // a fixed win is listed for spin 1.
    PlayerData::I().SetSlotGroupCfg(1);
    PlayerData::I().SetNextMegaWinLeft(1);
    Boot(1'300'000, {{1, {2, 3, 4, 5, 6}}});
    RunRound();
    EXPECT_EQ(PlayerData::I().SlotRotateCount(), 0);
    EXPECT_EQ(PlayerData::I().NextMegaWinLeft(), 1);
}

TEST_F(SlotControllerTest, RoundWithoutAWinRaisesItsEventsInOrder) {
    Boot(0);
    std::vector<std::string> order;
    auto a = m.slot->StartSpinEvent.SubscribeScoped([&] { order.push_back("start"); });
    auto b = m.slot->EndSpinEvent.SubscribeScoped([&] { order.push_back("end"); });
    auto c = m.slot->BeginWinCalcEvent.SubscribeScoped([&] { order.push_back("calc"); });
    auto d = m.slot->EndWinCalcEvent.SubscribeScoped([&](bool win) { order.push_back(win ? "win" : "loss"); });
    gOrder = &order;
    EventCenter::Register(GameEvents::kSpinResult, &OnSpinResult);
    RunRound();
    // RunRound returns at the end of the win calculation, before the result is announced, so more
    // frames must pass.
    Frames(2);
    EventCenter::Unregister(GameEvents::kSpinResult, &OnSpinResult);
    gOrder = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end", "calc", "loss", "result"}));
    EXPECT_TRUE(m.slot->ReelsSpin());  // no show ran: nothing ended the round's spin flag
    EXPECT_EQ(m.slot->spinCount(), 1u);
}

TEST_F(SlotControllerTest, IconNamesAndRebuiltLines) {
    Boot(0);
    std::vector<std::string> names = m.slot->GetIconNames(true);
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], SlotController::kAnySymbolLabel);
    EXPECT_EQ(names[1], "s0");
    m.slot->payTable = {PayLine({1, 1}, 5, 0)};
    // The two-entry line is assigned directly, so the -1 padding up to five reels comes from
    // RebuildLines.
    m.slot->payTable[0].line = {1, 1};
    m.slot->RebuildLines();
    EXPECT_EQ(m.slot->payTable[0].line, (std::vector<int>{1, 1, -1, -1, -1}));
}

}  // namespace
