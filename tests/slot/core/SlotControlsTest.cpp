/*
 * Builds a control panel in a scene and checks how bets, selected lines, auto spins, free spins
 * and control activity are limited, announced, shown and saved. Most tests subscribe to a change
 * event, push values in and out of range, then compare the recorded events with the expected list.
 * A value that is limited back to the current one raises no event, so those lists prove both the
 * limits and the silence. SetUp wires the panel while it is inactive and runs two frames, so each
 * test begins with start-up finished.
 */
#include "slot/core/SlotControls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/GameConstants.h"
#include "slot/core/HoldFeature.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotMenuController.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/presentation/input/SceneButton.h"
#include "slot/presentation/input/TouchPadEventArgs.h"
#include "slot/presentation/lines/LinesController.h"

namespace {

// A control panel with five pay lines, a hold feature, a menu, a scene button and a jackpot.
class SlotControlsTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // The panel is inactive while it is assembled, so its components wake with their
        // references to one another already set.
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();
        controls->saveData = true;
        controls->LineBetSumText = Label(panel, "LineBet");
        controls->TotalBetSumText = Label(panel, "TotalBet");
        controls->LinesCountText = Label(panel, "Lines");
        controls->FreeSpinCountText = Label(panel, "FreeSpins");
        controls->AutoSpinsCountText = Label(panel, "AutoSpins");

        engine::GameObject* linesObject = engine::GameObject::Create("Lines", panel->transform());
        lines = linesObject->AddComponent<LinesController>();
        lines->controls = controls;
        for (int n = 5; n >= 1; --n) {  // numbered out of order on purpose
            auto* line = engine::GameObject::Create("Line" + std::to_string(n), linesObject->transform())
                             ->AddComponent<LineBehavior>();
            line->number = n;
        }
        controls->linesController = lines;

        engine::GameObject* holdObject = engine::GameObject::Create("Hold", panel->transform());
        hold = holdObject->AddComponent<HoldFeature>();
        holdButton = engine::GameObject::Create("HoldButton", holdObject->transform())->AddComponent<SceneButton>();
        holdButton->canFixed = true;
        hold->holdButtons.emplace_back(holdButton);
        controls->hold = hold;

        engine::GameObject* menuObject = engine::GameObject::Create("Menu", panel->transform());
        menu = menuObject->AddComponent<SlotMenuController>();
        menuButton = engine::GameObject::Create("Lobby", menuObject->transform())->AddComponent<engine::Button>();
        controls->menuController = menu;
        sceneButton = engine::GameObject::Create("Plus", panel->transform())->AddComponent<SceneButton>();
        spinButton = engine::GameObject::Create("Spin", panel->transform())->AddComponent<SpinButtonBehavior>();
        spinButton->gameObject()->AddComponent<engine::Button>();
        controls->spinButton = spinButton;

        jackPot = engine::GameObject::Create("Mini", panel->transform())->AddComponent<JackPot>();
        jackPot->jpName = "mini";
        jackPot->startAmount = 1000;
        jackPot->controls = controls;

        panel->SetActive(true);
        // Start-up has to be over before a test reads anything; by then the lines controller has
        // selected all five lines, for example.
        Frames(2);
    }
    static engine::Ref<engine::Text> Label(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
    }

    // These point at objects created in the scene by SetUp. The fixture never deletes them.
    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
    HoldFeature* hold = nullptr;
    SceneButton* holdButton = nullptr;
    SlotMenuController* menu = nullptr;
    engine::Button* menuButton = nullptr;
    SceneButton* sceneButton = nullptr;
    SpinButtonBehavior* spinButton = nullptr;
    JackPot* jackPot = nullptr;
};

TEST_F(SlotControlsTest, StartUpSetsTheDefaultsAndTheirTexts) {
    EXPECT_EQ(controls->LineBet(), 1);
    // The total is not line bet times lines: with five lines selected, a line bet of 1 still costs
    // 100.
    EXPECT_EQ(controls->TotalBet(), 100);
    EXPECT_EQ(controls->SelectedLinesCount(), 5);  // the lines controller selects all
    EXPECT_EQ(controls->AutoSpinCount(), 1);
    EXPECT_EQ(controls->FreeSpins(), 0);
    EXPECT_EQ(controls->LineBetSumText->text(), "1");
    EXPECT_EQ(controls->TotalBetSumText->text(), "100");
    EXPECT_EQ(controls->LinesCountText->text(), "5");
    EXPECT_EQ(controls->AutoSpinsCountText->text(), "1");
    EXPECT_EQ(controls->FreeSpinCountText->text(), SlotControls::kNoFreeSpinsText);
    // SetUp never hands the jackpot to the controls; it only sets the jackpot's own reference to
    // them. The list is filled without the fixture's help.
    ASSERT_EQ(controls->jackPots().size(), 1u);
    EXPECT_EQ(controls->jackPots()[0].Get(), jackPot);
}

TEST_F(SlotControlsTest, LineBetStaysInTheBetTableAndRaisesOnChange) {
    std::vector<std::int64_t> lineBets;
    std::vector<std::int64_t> totals;
    auto lineSub = controls->ChangeLineBetEvent.SubscribeScoped([&](std::int64_t v) { lineBets.push_back(v); });
    auto totalSub = controls->ChangeTotalBetEvent.SubscribeScoped([&](std::int64_t v) { totals.push_back(v); });
    controls->SetLineBet(0);  // 1: unchanged
    // The table ends at 5, so 9 becomes 5 and raises one event; the second 9 changes nothing and
    // stays silent.
    controls->SetLineBet(9);
    controls->SetLineBet(9);
    EXPECT_EQ(controls->LineBet(), 5);
    EXPECT_EQ(controls->maxLineBet, 5);
    EXPECT_FLOAT_EQ(controls->BetLevel(), 10000.f);
    controls->LineBetMinus_Click();
    // Index 2 stands for line bet 3, one step below the 4 that the minus click left.
    EventCenter::Notify(GameEvents::kBetOptionChanged, 2);  // the shell's 0-based index
    EXPECT_EQ(controls->LineBet(), 3);
    EXPECT_EQ(lineBets, (std::vector<std::int64_t>{5, 4, 3}));
    // Each step of the line bet is a factor of ten: the total is 100 times the bet level, so bet 5
    // at level 10000 costs 1000000 and bet 3 at level 100 costs 10000.
    EXPECT_EQ(totals, (std::vector<std::int64_t>{1000000, 100000, 10000}));
    EXPECT_EQ(controls->TotalBetSumText->text(), "10000");

    // A held reel doubles the total bet.
    TouchPadEventArgs args;
    // Pressing and releasing together make the tap that holds the reel.
    holdButton->PointerDown(args);
    holdButton->PointerUp(args);
    EXPECT_EQ(controls->HoldMultipler(), 2);
    EXPECT_EQ(controls->TotalBet(), 20000);
    // Holding doubles the total but not the bet level, which still follows the line bet alone.
    EXPECT_FLOAT_EQ(controls->BetLevel(), 100.f);
    EXPECT_EQ(controls->TotalBetSumText->text(), "20000");
    // Switching the feature off drops the multiplier at once, without another tap on the button.
    hold->SetEnabled(false);
    EXPECT_EQ(controls->TotalBet(), 10000);
}

TEST_F(SlotControlsTest, SelectedLinesStayWithinTheLines) {
    std::vector<std::pair<int, bool>> events;
    auto sub =
        controls->ChangeSelectedLinesEvent.SubscribeScoped([&](int n, bool burn) { events.emplace_back(n, burn); });
    // The count starts at 5. Zero becomes 1 and raises an event, -3 also becomes 1 and is silent,
    // the plus click gives 2, and 99 becomes 5.
    controls->SetSelectedLinesCount(0, false);
    controls->SetSelectedLinesCount(-3, false);
    controls->LinesPlus_Click();
    controls->SetSelectedLinesCount(99, false);
    // A count that does not change raises nothing, even when the flag differs from the last call.
    controls->SetSelectedLinesCount(5, true);
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {5, false}}));
    EXPECT_TRUE(controls->AnyLineSelected());
    controls->MaxBet_Click();
    EXPECT_EQ(controls->LineBet(), 5);
}

TEST_F(SlotControlsTest, AutoSpinsCountCounterAndMode) {
    std::vector<int> counts;
    std::vector<std::pair<int, int>> counters;
    std::vector<bool> modes;
    auto countSub = controls->ChangeAutoSpinsEvent.SubscribeScoped([&](int v) { counts.push_back(v); });
    auto counterSub =
        controls->ChangeAutoSpinsCounterEvent.SubscribeScoped([&](int c, int n) { counters.emplace_back(c, n); });
    auto modeSub = controls->ChangeAutoSpinModeEvent.SubscribeScoped([&](bool on) { modes.push_back(on); });
    // The maximum is lowered first so that adding 100 to 25 runs into it: 125 is cut to 50, and 50
    // is what reaches the label and the prefs.
    controls->maxAutoSpins = 50;
    controls->SetAutoSpinsCount(0);  // 1: unchanged
    controls->SetAutoSpinsCount(25);
    controls->SetAutoSpinsCount(25);
    controls->AddAutoSpins(100);
    EXPECT_EQ(controls->AutoSpinCount(), 50);
    EXPECT_EQ(engine::Prefs::GetInt(controls->AutoSpinsKey()), 50);
    EXPECT_EQ(controls->AutoSpinsCountText->text(), "50");
    controls->SetAutoSpinsMode();
    controls->IncAutoSpinsCounter();
    controls->IncAutoSpinsCounter();
    // The counter does not go below zero, so -1 is announced as 0. Each counter event also carries
    // the chosen number of spins, here 50.
    controls->SetAutoSpinsCounter(-1);
    EXPECT_TRUE(controls->Auto());
    // Manual stop is unavailable while auto spin mode is on.
    EXPECT_FALSE(controls->UseManualStop());
    controls->ResetAutoSpinsMode();
    EXPECT_EQ(counts, (std::vector<int>{25, 50}));
    EXPECT_EQ(counters, (std::vector<std::pair<int, int>>{{1, 50}, {2, 50}, {0, 50}}));
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
}

TEST_F(SlotControlsTest, FreeSpinsAndDice) {
    std::vector<int> events;
    auto sub = controls->ChangeFreeSpinsEvent.SubscribeScoped([&](int v) { events.push_back(v); });
    EXPECT_FALSE(controls->UseFreeSpin());
    controls->AddFreeSpins(1);
    // The count is already 1, so this raises no event; the recorded 0 comes from UseFreeSpin
    // taking the spin.
    controls->SetFreeSpinsCount(1);
    EXPECT_EQ(controls->FreeSpinCountText->text(), "1");
    EXPECT_TRUE(controls->UseFreeSpin());
    EXPECT_FALSE(controls->HasFreeSpin());
    // A negative count becomes 0, which it already is, so nothing is added to the events.
    controls->SetFreeSpinsCount(-4);
    EXPECT_EQ(events, (std::vector<int>{1, 0}));

    // Dice are kept in PlayerData rather than in the controls. A successful use takes one, and a
    // use at zero returns false and leaves the balance at 0.
    PlayerData::I().SetMyDice(1);
    EXPECT_TRUE(controls->UseDice());
    EXPECT_EQ(PlayerData::I().MyDice(), 0);
    EXPECT_FALSE(controls->UseDice());
    EXPECT_EQ(PlayerData::I().MyDice(), 0);
}

TEST_F(SlotControlsTest, ActivityIsSavedAndRestored) {
    controls->RestoreControlActivity();  // no record: nothing changes
    EXPECT_TRUE(sceneButton->interactable);
    EXPECT_TRUE(menu->ControlActivity());
    controls->SaveControlActivity();
    // The second argument keeps the spin button usable while the scene button, the menu and the
    // lines are switched off.
    controls->SetControlActivity(false, true);
    EXPECT_FALSE(sceneButton->interactable);
    EXPECT_FALSE(menuButton->interactable);
    EXPECT_FALSE(lines->ControlActivity());
    EXPECT_TRUE(spinButton->Interactable());
    controls->RestoreControlActivity();
    EXPECT_TRUE(sceneButton->interactable);
    EXPECT_TRUE(menuButton->interactable);
    EXPECT_TRUE(lines->ControlActivity());
    controls->SetControlActivity(false);
    // A restore consumes the saved record, so each save serves one restore. This second call finds
    // none and leaves the controls switched off.
    controls->RestoreControlActivity();  // the record is gone
    EXPECT_FALSE(sceneButton->interactable);
}

TEST_F(SlotControlsTest, DefaultDataResetsJackpotsAndBets) {
    // Jackpot, line bet and auto spins are all moved off their defaults first, so each check below
    // proves a real reset; the jackpot returns to its startAmount of 1000.
    jackPot->SetCount(5000);
    controls->SetLineBet(4);
    controls->SetAutoSpinsCount(9);
    controls->SetDefaultData();
    EXPECT_EQ(jackPot->Amount(), 1000);
    EXPECT_EQ(controls->LineBet(), 1);
    EXPECT_EQ(controls->AutoSpinCount(), 1);
}

TEST(GameConstantsTest, BetAndWinLevels) {
    const float levels[] = {1.f, 10.f, 100.f, 1000.f, 10000.f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(GameConstants::GetBetLevel(i), levels[i]);
    // A win of 250 against the total bet of 100 at index 0 gives 2.5. The table has five levels,
    // so index 5 is the first one outside it and yields 0.
    EXPECT_FLOAT_EQ(GameConstants::GetWinLevel(250, 0), 2.5f);
    EXPECT_FLOAT_EQ(GameConstants::GetWinLevel(250, 5), 0.f);  // outside the table
}

}  // namespace
