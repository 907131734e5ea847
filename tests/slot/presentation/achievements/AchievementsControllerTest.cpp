/*
 * Fires spin and win events at achievements and follows the result through to the claimed reward.
 * An achievement counts the events it is loaded for, the controller loads its list on its first
 * frame and reports whether some reward is waiting, and the flag, the rows and the window display
 * that state. The events and the controller instance are reached statically, so a leftover
 * subscription or a second controller would distort the counts. Order matters in setup: the row
 * template has to exist before an achievement is added, and the controller's list has to be filled
 * before its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/CommonEvents.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/achievements/AchievementsController.h"
#include "slot/presentation/achievements/AchievementsGUIController.h"
#include "slot/presentation/achievements/AchievementsLine.h"
#include "slot/presentation/achievements/AchievementsPU.h"
#include "slot/presentation/achievements/SpinsCountAchievement.h"
#include "slot/presentation/achievements/WinCountAchievement.h"
#include "slot/presentation/popups/GuiController.h"

namespace {

using Vantor::Achievement;
using Vantor::AchievementsController;
using Vantor::AchievementsGUIController;
using Vantor::AchievementsLine;
using Vantor::AchievementsPU;
using Vantor::SpinsCountAchievement;
using Vantor::WinCountAchievement;

class AchievementsControllerTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        PlayerData::I().Load();
        engine::GameObject* wallet = Make("Player");
        // The object stays inactive until saveData is false, so the player component does not
        // become active with saving still on.
        wallet->SetActive(false);
        wallet->AddComponent<SlotPlayer>()->saveData = false;
        wallet->SetActive(true);
        // AddAchievement copies this pointer, so it has to be set before a test body runs.
        lineTemplate = MakeLineTemplate();
    }

    // An inactive row template: count text, reward group with its text, claim button.
    static AchievementsLine* MakeLineTemplate(engine::Transform* parent = nullptr) {
        // A null parent leaves the template outside any list, which suits the tests of a single
        // row; the window test passes its list as the parent.
        engine::GameObject* root = engine::GameObject::Create("Line", parent);
        root->SetActive(false);
        auto* line = root->AddComponent<AchievementsLine>();
        line->countText = engine::GameObject::Create("Count", root->transform())->AddComponent<engine::Text>();
        engine::GameObject* group = engine::GameObject::Create("Reward", root->transform());
        line->rewardGroup = group;
        line->rewardCountText =
            engine::GameObject::Create("RewardCount", group->transform())->AddComponent<engine::Text>();
        line->getButton = engine::GameObject::Create("Get", root->transform())->AddComponent<engine::Button>();
        return line;
    }

    // T is the concrete achievement type. The template is read at the moment of the call, so a
    // test that replaces lineTemplate has to do so before it adds achievements.
    template <class T>
    T* AddAchievement(int target, int reward) {
        auto* achievement = Make("Achievement")->AddComponent<T>();
        achievement->targetCount = target;
        achievement->achReward = reward;
        achievement->achievementsLineTemplate = lineTemplate;
        return achievement;
    }

    // Builds the controller with its list already complete when the object becomes active. The
    // achievements are loaded on a later frame, so callers run Frames before they send events.
    // Null entries are passed on as they are, because the controller has to cope with them.
    AchievementsController* MakeController(const std::vector<Achievement*>& list) {
        engine::GameObject* go = Make("Achievements");
        go->SetActive(false);
        auto* controller = go->AddComponent<AchievementsController>();
        for (Achievement* a : list) controller->achievements.emplace_back(a);
        go->SetActive(true);
        return controller;
    }

    // Calls the shared event directly, so one loop step is one spin for each loaded achievement
    // and no slot machine is needed.
    static void Spins(int n) {
        for (int i = 0; i < n; ++i) CommonEvents::SlotStartSpinEvent.Invoke("m");
    }
    static void Wins(int n) {
        for (int i = 0; i < n; ++i) CommonEvents::SlotAnyWinEvent.Invoke("m");
    }

    AchievementsLine* lineTemplate = nullptr;
};

// Follows two achievements with different targets through reaching and claiming. The null between
// them checks that an unset entry neither stops the loading nor counts as waiting.
TEST_F(AchievementsControllerTest, ReportsWhetherSomeAchievementWaitsToBeClaimed) {
    auto* spins = AddAchievement<SpinsCountAchievement>(2, 100);
    auto* wins = AddAchievement<WinCountAchievement>(1, 50);
    AchievementsController* controller = MakeController({spins, nullptr, wins});
    std::vector<bool> seen;
    // Subscribed before the first frame, so the report made during loading is caught as well and
    // seen holds exactly one false.
    controller->HaveTargetAchievedEvent.Subscribe([&seen](bool b) { seen.push_back(b); });
    Frames(1);  // start: loads the achievements
    ASSERT_EQ(AchievementsController::Instance(), controller);
    EXPECT_FALSE(controller->HaveTargetAchieved());
    EXPECT_EQ(seen, std::vector<bool>{false});

    // Two spins meet the spin target of 2 while the win achievement is still at 0 of 1, so one
    // waiting reward is enough for true.
    Spins(2);
    EXPECT_TRUE(controller->HaveTargetAchieved());
    Wins(1);
    EXPECT_TRUE(controller->HaveTargetAchieved());
    // Claims the spin reward directly, without a row or a button. The answer has to be worked out
    // over the whole list, not taken from the achievement that changed last.
    spins->OnGetRewardEvent();
    EXPECT_TRUE(controller->HaveTargetAchieved()) << "the win achievement still waits";
    wins->OnGetRewardEvent();
    EXPECT_FALSE(controller->HaveTargetAchieved());
    // Compares just the last report, so the test does not fix how many times the event repeats a
    // value in between.
    EXPECT_EQ(seen.back(), false);
}

TEST_F(AchievementsControllerTest, ALaterControllerRemovesItselfAndLoadsNothing) {
    auto* spins = AddAchievement<SpinsCountAchievement>(5, 100);
    AchievementsController* first = MakeController({spins});
    Frames(1);
    AchievementsController* second = MakeController({spins});
    // The weak reference turns false once the object is destroyed, whereas the raw pointer must
    // not be used after the next frame.
    engine::Ref<AchievementsController> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AchievementsController::Instance(), first);
    // Both controllers list the same achievement. A second load would subscribe it again, and the
    // single spin below would then count as 2.
    EXPECT_EQ(CommonEvents::SlotStartSpinEvent.Count(), 1u) << "loaded once";
    Spins(1);
    EXPECT_EQ(spins->CurrentCount(), 1);
}

TEST_F(AchievementsControllerTest, TheFlagWaitsForTheControllerAndFollowsIt) {
    engine::GameObject* gui = Make("Gui");
    auto* flag = Make("Flag")->AddComponent<engine::Image>();
    gui->AddComponent<AchievementsGUIController>()->actionFlagImage = flag;
    // Several frames pass without a controller, to show that the GUI object keeps waiting and does
    // not give up or change the flag.
    Frames(3);
    EXPECT_TRUE(flag->enabled()) << "untouched while there is no controller";

    auto* spins = AddAchievement<SpinsCountAchievement>(1, 100);
    MakeController({spins});
    // Gives the controller time to load and the waiting GUI object time to find it; the flag then
    // takes the current answer, false, without any event from a spin.
    Frames(2);
    EXPECT_FALSE(flag->enabled());
    Spins(1);
    EXPECT_TRUE(flag->enabled());
    spins->OnGetRewardEvent();
    EXPECT_FALSE(flag->enabled());

    // The controller outlives the GUI object here. A handler left behind would be called with a
    // destroyed object on the next report, so the count has to drop to 0.
    engine::Destroy(gui);
    Frames(1);
    EXPECT_EQ(AchievementsController::Instance()->HaveTargetAchievedEvent.Count(), 0u);
}

// Takes one row through its three states: counting (reward shown, button hidden), waiting (reward
// hidden, button shown) and claimed (both hidden).
TEST_F(AchievementsControllerTest, ARowShowsTheCountAndOffersTheClaimOnce) {
    auto* spins = AddAchievement<SpinsCountAchievement>(3, 750);
    MakeController({spins});
    Frames(1);
    // Spun before the row exists, so the row has to read the current count when it is created;
    // waiting for the next change would miss the 1.
    Spins(1);
    engine::Transform* parent = Make("Lines")->transform();
    // A missing parent or a missing achievement gives a null row.
    EXPECT_EQ(lineTemplate->CreateInstance(nullptr, spins), nullptr);
    EXPECT_EQ(lineTemplate->CreateInstance(parent, nullptr), nullptr);
    AchievementsLine* row = spins->CreateGuiLine(parent);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->parent(), parent);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    // The copy's references have to point at its own children. If they still pointed at the
    // template's, each row would write over the same text.
    EXPECT_NE(row->countText.Get(), lineTemplate->countText.Get()) << "the row's own parts";
    EXPECT_EQ(row->countText->text(), "1" + std::string(AchievementsLine::kCountSeparator) + "3");
    EXPECT_EQ(row->rewardCountText->text(), "750");
    EXPECT_TRUE(row->rewardGroup->activeSelf());
    EXPECT_FALSE(row->getButton->gameObject()->activeSelf());
    Frames(1);

    // With the earlier spin this makes 6, but the count stops at the target, so the row reads 3 of
    // 3.
    Spins(5);
    EXPECT_EQ(row->countText->text(), "3" + std::string(AchievementsLine::kCountSeparator) + "3");
    EXPECT_FALSE(row->rewardGroup->activeSelf());
    EXPECT_TRUE(row->getButton->gameObject()->activeSelf());

    const double before = PlayerData::I().Gold();
    // Goes through the button's own event, which also proves that the row connected its handler.
    row->getButton->onClick.Invoke();
    EXPECT_TRUE(spins->RewardReceived());
    EXPECT_EQ(PlayerData::I().Gold(), before + 750.0);
    EXPECT_FALSE(row->rewardGroup->activeSelf());
    EXPECT_FALSE(row->getButton->gameObject()->activeSelf());

    // Capturing starts here, so the message found below can come from the second claim alone.
    engine::LogCapture log;
    // The button is hidden by now, so the handler is called directly; a repeated claim has to log
    // and leave the gold at 750 above the start.
    row->GetButton_Click();
    EXPECT_TRUE(log.Contains(AchievementsLine::kAlreadyReceivedLog));
    EXPECT_EQ(PlayerData::I().Gold(), before + 750.0);

    // Destroying the row has to remove its handlers from all three events. The counts below are
    // what the controller and the payment keep for themselves.
    engine::Destroy(row->gameObject());
    Frames(1);
    EXPECT_EQ(spins->ChangeCurrentCountEvent.Count(), 1u) << "only the controller's recheck is left";
    EXPECT_EQ(spins->RewardReceivedEvent.Count(), 2u) << "the controller's recheck and the payment";
    EXPECT_EQ(spins->ResetReceivedEvent.Count(), 0u);
}

TEST_F(AchievementsControllerTest, TheWindowListsEveryAchievementAndShowsTheScrollFlagFromTheMinimum) {
    engine::GameObject* windowObject = Make("Window");
    auto* window = windowObject->AddComponent<AchievementsPU>();
    engine::Transform* lines = engine::GameObject::Create("Lines", windowObject->transform())->transform();
    engine::GameObject* scrollFlag = engine::GameObject::Create("Scroll", windowObject->transform());
    window->LinesParent = lines;
    window->scrollFlag = scrollFlag;
    // The designer's template sits inside the list; refreshing must not take it away.
    lineTemplate = MakeLineTemplate(lines);

    std::vector<Achievement*> list;
    for (int i = 0; i < 3; ++i) list.push_back(AddAchievement<SpinsCountAchievement>(5, 10));
    // Four entries but three achievements: the null must not produce a row.
    list.push_back(nullptr);

    window->RefreshWindow();
    EXPECT_TRUE(window->Lines().empty()) << "no controller: an empty list";
    EXPECT_FALSE(scrollFlag->activeSelf());

    AchievementsController* controller = MakeController(list);
    Frames(1);
    window->RefreshWindow();
    EXPECT_EQ(window->Lines().size(), 3u);
    EXPECT_FALSE(scrollFlag->activeSelf()) << "3 rows, minimum 4";

    // Added after loading, straight into the controller's list. Refreshing reads that list anew,
    // so the fourth row appears and the count meets the minimum of 4.
    controller->achievements.emplace_back(AddAchievement<WinCountAchievement>(5, 10));
    window->RefreshWindow();
    EXPECT_EQ(window->Lines().size(), 4u);
    EXPECT_TRUE(scrollFlag->activeSelf());
    // Destroyed rows are gone after a frame, so counting the children earlier could still find the
    // three old ones.
    Frames(1);
    ASSERT_TRUE(engine::IsAlive(lineTemplate));
    // The argument true includes inactive objects, without which the template would be missing
    // from the count of 4 + 1.
    const auto rows = lines->gameObject()->GetComponentsInChildren<AchievementsLine>(true);
    EXPECT_EQ(rows.size(), 5u) << "the old rows are gone: four rows and the template";
}

TEST_F(AchievementsControllerTest, TheWindowOpensThroughTheGuiController) {
    auto* spins = AddAchievement<SpinsCountAchievement>(5, 10);
    MakeController({spins});
    auto* gui = Make("Gui")->AddComponent<GuiController>();
    engine::GameObject* templateObject = Make("AchievementsWindow");
    templateObject->SetActive(false);
    auto* windowTemplate = templateObject->AddComponent<AchievementsPU>();
    windowTemplate->LinesParent = engine::GameObject::Create("Lines", templateObject->transform())->transform();
    // Lets the controller load before the window opens, since a window without a controller lists
    // nothing.
    Frames(1);
    PopUpsController* opened = gui->ShowPopUp(windowTemplate);
    ASSERT_NE(opened, nullptr);
    auto* window = dynamic_cast<AchievementsPU*>(opened);
    ASSERT_NE(window, nullptr);
    // The test makes no RefreshWindow call of its own, so opening through the GUI controller has
    // to fill the list.
    ASSERT_EQ(window->Lines().size(), 1u);
    EXPECT_EQ(window->Lines()[0]->transform()->parent(), window->LinesParent.Get());
}

}  // namespace
