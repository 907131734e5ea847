/*
 * Checks the daily reward row from stored countdown to payment: which day becomes claimable, when
 * the popup offers it, and that it pays once. Tests write the day counter and countdown into the
 * preference store before waking a controller, which reads them on its first frame. A separate
 * starter then opens the popup after a delay, and its button pays through the controller.
 * Preferences outlive an engine reset, so a restart is played by resetting the engine and
 * rebuilding the world on the same store. Day numbers count on without end and are mapped to a
 * line of the row only when a reward is looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/DateTime.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/features/DailyRewardController.h"
#include "slot/presentation/features/DailyRewardGUIController.h"
#include "slot/presentation/features/DailyRewardLine.h"
#include "slot/presentation/features/DailyRewardPU.h"
#include "slot/presentation/features/GlobalTimer.h"
#include "slot/presentation/popups/GuiController.h"

namespace {

// The same name prefixes the stored start, end and last tick keys, so StoreTimer and the
// controller meet on the same entries.
constexpr std::string_view kTimer = DailyRewardController::kTimerName;

engine::GameObject* UiObject(const char* name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

class DailyRewardTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        BuildWorld();
    }
    // The wallet and the popup manager; a new run of the application makes them again.
    void BuildWorld() {
        PlayerData::I().Load();
        engine::GameObject* wallet = Make("Player");
        wallet->SetActive(false);
        wallet->AddComponent<SlotPlayer>()->saveData = false;
        wallet->SetActive(true);
        // Replaced on each rebuild, because an engine reset leaves the old pointer invalid.
        gui = UiObject("Gui", nullptr)->AddComponent<GuiController>();
    }

    // Rewards 100, 200, ... for each day of the row.
    static std::vector<GameReward> Rewards(int n) {
        std::vector<GameReward> out(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].coins = 100 * (i + 1);
        return out;
    }

    DailyRewardController* Controller(int rewardCount, bool repeating = true, bool fromZero = false) {
        engine::GameObject* go = Make("DailyReward");
        // Settings must be in place before the controller wakes, so the object stays inactive
        // until they are filled in.
        go->SetActive(false);
        auto* controller = go->AddComponent<DailyRewardController>();
        controller->rewards = Rewards(rewardCount);
        controller->repeatingRewards = repeating;
        controller->startFromZeroDayReward = fromZero;
        go->SetActive(true);
        return controller;
    }

    // A stored countdown as a run that stopped lastTickAgo hours ago would have left it.
    void StoreTimer(double startAgoHours, double endAgoHours, double lastTickAgoHours) {
        // Read once, so all three stored times are measured from the same moment.
        const DateTime now = DateTime::Now();
        auto at = [&now](double agoHours) {
            // Ages count backwards from now, and a negative age lies in the future: 2 becomes 7200
            // s ago, -18 becomes 18 h ahead. Half an hour still gives whole seconds, 1800.
            return GlobalTimer::ToStoredText(now.AddSeconds(static_cast<std::int64_t>(-agoHours * 3600.0)));
        };
        const std::string name(kTimer);
        engine::Prefs::SetString(name + std::string(GlobalTimer::kStartSuffix), at(startAgoHours));
        engine::Prefs::SetString(name + std::string(GlobalTimer::kEndSuffix), at(endAgoHours));
        engine::Prefs::SetString(name + std::string(GlobalTimer::kLastTickSuffix), at(lastTickAgoHours));
    }

    static void StoreCounter(int day) { engine::Prefs::SetInt(DailyRewardController::kDayCounterKey, day); }
    // The fallback of -100 is a value no test expects, so a missing counter cannot pass for 0.
    static int StoredCounter() { return engine::Prefs::GetInt(DailyRewardController::kDayCounterKey, -100); }

    // An inactive popup template of n lines, each with its marks, a day text and a get button.
    DailyRewardPU* PopupTemplate(int lines) {
        engine::GameObject* root = UiObject("DailyRewardPU", nullptr);
        auto* popup = root->AddComponent<DailyRewardPU>();
        popup->description = "dailyReward";
        for (int i = 0; i < lines; ++i) {
            engine::GameObject* lineGo = UiObject("Line", root->transform());
            lineGo->AddComponent<engine::Image>();
            auto* line = lineGo->AddComponent<DailyRewardLine>();
            line->rewardReceivedImage = UiObject("Received", lineGo->transform())->AddComponent<engine::Image>();
            line->currentRewardImage = UiObject("Current", lineGo->transform())->AddComponent<engine::Image>();
            line->dayText = UiObject("Day", lineGo->transform())->AddComponent<engine::Text>();
            line->getButton = UiObject("Get", lineGo->transform())->AddComponent<engine::Button>();
            popup->dailyRewardLines.emplace_back(line);
        }
        root->SetActive(false);
        return popup;
    }

    DailyRewardGUIController* GuiStarter(DailyRewardPU* tmpl) {
        engine::GameObject* go = Make("DailyRewardGui");
        // The starter must have its template before it wakes.
        go->SetActive(false);
        auto* starter = go->AddComponent<DailyRewardGUIController>();
        starter->dailyRewardPUTemplate = tmpl;
        go->SetActive(true);
        return starter;
    }

    DailyRewardPU* OpenPopup() {
        // The manager holds popups of any kind, so the type is tested; null means the daily reward
        // popup is not open.
        for (PopUpsController* p : gui->GetAllPopUps()) {
            if (auto* popup = dynamic_cast<DailyRewardPU*>(p)) return popup;
        }
        return nullptr;
    }

    static DailyRewardLine* Line(DailyRewardPU* popup, int i) {
        return popup->dailyRewardLines[static_cast<std::size_t>(i)].Get();
    }

    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    GuiController* gui = nullptr;
};

// Repeating rows wrap by remainder, so day 9 of 7 gives index 2 and day 14 gives 0. Otherwise days
// past the end stay on the last index, 6. Indexes start at 0.
TEST_F(DailyRewardTest, DayMapsToARewardByRepeatingOrStayingOnTheLast) {
    struct Case {
        int day, count;
        bool repeating;
        int index;
    };
    for (const Case& c :
         {Case{9, 7, true, 2}, Case{9, 7, false, 6}, Case{3, 7, false, 3}, Case{0, 1, true, 0}, Case{14, 7, true, 0}}) {
        EXPECT_EQ(DailyRewardPU::RewardIndex(c.day, c.count, c.repeating), c.index)
            << c.day << " of " << c.count << (c.repeating ? " repeating" : "");
    }
}

// The last run was 23 h ago, less than a whole period, so the row goes on instead of restarting.
// Stored day 9 becomes the claimable day, the counter moves to 10 and a new countdown starts. In a
// row of 7, day 9 is index 2, worth 300 coins.
TEST_F(DailyRewardTest, PeriodEndedWhileAwayMakesTheStoredDayClaimableAndThePopupPaysIt) {
    StoreCounter(9);
    StoreTimer(26, 2, 23);  // last run 23 h ago, period ended 2 h ago
    DailyRewardController* controller = Controller(7);
    GuiStarter(PopupTemplate(7));
    Frames(1);
    EXPECT_EQ(controller->RewardDay(), 9);
    EXPECT_EQ(controller->DayCounter(), 10);
    EXPECT_EQ(StoredCounter(), 10);
    EXPECT_TRUE(controller->IsWork()) << "a new period runs";
    EXPECT_TRUE(GlobalTimer::Exist(kTimer));

    Frames(80);  // 1.33 s
    // Nothing is open at 1.33 s and the popup is there at 1.67 s, so these two counts bracket the
    // opening delay.
    EXPECT_EQ(OpenPopup(), nullptr);
    Frames(20);
    DailyRewardPU* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The lines must belong to the popup on screen and not to its template, or the checks below
    // would look at the wrong objects.
    ASSERT_EQ(Line(popup, 0)->transform()->parent(), popup->transform());
    EXPECT_EQ(popup->RewardToPay().coins, 300);
    for (int i = 0; i < 7; ++i) {
        DailyRewardLine* line = Line(popup, i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(line->rewardReceivedImage.Get()), i < 2);
        EXPECT_EQ(Shown(line->currentRewardImage.Get()), i == 2);
        EXPECT_EQ(Shown(line->getButton.Get()), i == 2);
        EXPECT_FLOAT_EQ(line->GetComponent<engine::Image>()->color.a, i < 2 ? 0.5f : 1.f);
        EXPECT_FLOAT_EQ(line->dayText->color.a, i < 2 ? 0.5f : 1.f);
        EXPECT_EQ(line->dayText->enabled(), i != 2);
    }
    EXPECT_EQ(Line(popup, 2)->dayText->text(), DailyRewardLine::kCurrentDayText);

    const double before = PlayerData::I().Gold();
    const engine::Ref<DailyRewardPU> popupRef(popup);
    Frames(1);
    Line(popup, 2)->getButton->Press();
    EXPECT_EQ(PlayerData::I().Gold(), before + 300.0);
    // -1 stands for no claimable day. Paying clears it, and that is what stops the second click
    // below from paying.
    EXPECT_EQ(controller->RewardDay(), -1);
    EXPECT_FALSE(Line(popup, 2)->getButton->interactable);
    popup->Apply_Click();  // a second click before the window has gone pays nothing more
    EXPECT_EQ(PlayerData::I().Gold(), before + 300.0);
    Frames(120);
    EXPECT_FALSE(popupRef) << "closed 1.5 s after the payment";
}

// No countdown is stored here. With startFromZeroDayReward set, day 0 is claimable at once: the
// counter moves to 1 and the first countdown starts. The default setting in Controller is off.
TEST_F(DailyRewardTest, FirstStartFromDayZeroOpensThePopupWithDayZeroCurrent) {
    DailyRewardController* controller = Controller(7, true, true);
    GuiStarter(PopupTemplate(7));
    Frames(1);
    EXPECT_EQ(controller->RewardDay(), 0);
    EXPECT_EQ(StoredCounter(), 1);
    EXPECT_TRUE(GlobalTimer::Exist(kTimer));
    Frames(100);  // 1.67 s
    DailyRewardPU* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(Line(popup, 0)->currentRewardImage.Get()));
    EXPECT_FALSE(Shown(Line(popup, 1)->currentRewardImage.Get()));
    EXPECT_EQ(popup->RewardToPay().coins, 100);
}

// The stored end is still 18 h ahead, but 25 h since the last tick exceeds the 24 h period, and
// the gap decides. The counter falls from 5 to 0, nothing is claimable, and a whole new period is
// stored from now.
TEST_F(DailyRewardTest, GapLongerThanAPeriodRestartsTheRowWithoutAReward) {
    StoreCounter(5);
    StoreTimer(30, -18, 25);  // last run 25 h ago, period still running on paper
    DailyRewardController* controller = Controller(7);
    controller->debug = true;
    GuiStarter(PopupTemplate(7));
    Frames(1);
    EXPECT_EQ(controller->DayCounter(), 0);
    EXPECT_EQ(StoredCounter(), 0);
    EXPECT_EQ(controller->RewardDay(), -1);
    EXPECT_EQ(GlobalTimer::GetEndTick(kTimer).WallDifferenceMs(DateTime::Now()), 24 * 3600 * 1000LL);
    // 200 frames are about 3.3 s, well beyond the delay after which the popup would have opened.
    Frames(200);
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(DailyRewardTest, PeriodEndingDuringTheSessionAdvancesTheRowWithoutOpeningThePopup) {
    StoreCounter(3);
    StoreTimer(1, -23, 0);
    DailyRewardController* controller = Controller(7);
    int passes = 0;
    controller->TimePassEvent.AddListener([&passes] { ++passes; });
    GuiStarter(PopupTemplate(7));
    Frames(2);
    // 23 h were left; taking off 22 h 59 min 30 s leaves 30 s, and no day is claimable yet.
    clock->AdvanceSeconds(3600 * 22 + 59 * 60 + 30);
    Frames(1);
    EXPECT_FLOAT_EQ(controller->RestHours(), 0.f);
    EXPECT_FLOAT_EQ(controller->RestMinutes(), 0.f);
    EXPECT_FLOAT_EQ(controller->RestSeconds(), 30.f);
    EXPECT_EQ(controller->RewardDay(), -1);

    // One second more than was left, so the period ends on the next frame.
    clock->AdvanceSeconds(31);
    Frames(1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(controller->RewardDay(), 3);
    EXPECT_EQ(StoredCounter(), 4);
    EXPECT_TRUE(controller->IsWork());
    EXPECT_TRUE(GlobalTimer::Exist(kTimer));
    Frames(200);
    // The day is claimable now, but a period that ends in mid-session does not open the popup by
    // itself.
    EXPECT_TRUE(gui->HasNoPopUp());

    // A null reward still uses up the claimable day.
    controller->ApplyReward(nullptr);
    EXPECT_EQ(controller->RewardDay(), -1);
    controller->ResetData();
    EXPECT_EQ(StoredCounter(), 0);
    EXPECT_FALSE(GlobalTimer::Exist(kTimer));
}

// Starting from day zero would normally make day 0 claimable. With no rewards there is nothing to
// map a day to, so no day is offered and the counter does not move.
TEST_F(DailyRewardTest, EmptyRewardListOffersNothingAndOpensNoPopup) {
    DailyRewardController* controller = Controller(0, true, true);
    GuiStarter(PopupTemplate(3));
    Frames(1);
    EXPECT_EQ(controller->RewardDay(), -1);
    EXPECT_EQ(StoredCounter(), 0) << "without rewards the counter stays 0";
    Frames(100);
    EXPECT_TRUE(gui->HasNoPopUp());

    // A period running out claims nothing either.
    clock->AdvanceSeconds(24 * 3600 + 1);
    Frames(1);
    EXPECT_EQ(controller->RewardDay(), -1);
    const double before = PlayerData::I().Gold();
    const GameReward reward{};
    controller->ApplyReward(&reward);
    EXPECT_EQ(PlayerData::I().Gold(), before);
}

// The claimable day is stored along with the counter, so leaving without a press loses nothing.
// The restart must find day 3 again without advancing the counter from 4 to 5. Day 3 is index 3,
// worth 400.
TEST_F(DailyRewardTest, AClaimableDaySurvivesARestartUntilItIsPaid) {
    StoreCounter(3);
    StoreTimer(25, 1, 0.5);  // the period ended an hour ago
    DailyRewardController* controller = Controller(7);
    Frames(1);
    ASSERT_EQ(controller->RewardDay(), 3);

    // The player leaves without pressing the button.
    auto restart = [this] {
        // The reset removes every object, the old controller included, so pointers from before it
        // must not be used. BuildWorld has to come first, since the new controller and popup rely
        // on its wallet and manager.
        engine::Engine::Reset();
        BuildWorld();
        DailyRewardController* next = Controller(7);
        GuiStarter(PopupTemplate(7));
        Frames(1);
        return next;
    };
    controller = restart();
    EXPECT_EQ(controller->RewardDay(), 3);
    EXPECT_EQ(controller->DayCounter(), 4) << "no second advance";
    Frames(100);
    DailyRewardPU* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardToPay().coins, 400);
    // Gold is read after the restart because BuildWorld loads the player data again.
    const double before = PlayerData::I().Gold();
    Line(popup, 3)->getButton->Press();
    EXPECT_EQ(PlayerData::I().Gold(), before + 400.0);

    // Paid: nothing is due after the next restart, and a direct claim pays nothing.
    controller = restart();
    EXPECT_EQ(controller->RewardDay(), -1);
    Frames(100);
    EXPECT_TRUE(gui->HasNoPopUp());
    const double after = PlayerData::I().Gold();
    // With no day claimable, handing over a valid reward directly changes nothing.
    controller->ApplyReward(&controller->Rewards()[0]);
    EXPECT_EQ(PlayerData::I().Gold(), after);
}

TEST_F(DailyRewardTest, WithoutAWalletAClaimIsRefusedAndTheDayStaysClaimable) {
    StoreCounter(2);
    StoreTimer(25, 1, 0.5);
    DailyRewardController* controller = Controller(7);
    Frames(1);
    ASSERT_EQ(controller->RewardDay(), 2);

    engine::Destroy(SlotPlayer::Instance()->gameObject());
    // Destruction has taken effect after a frame, and the check below confirms that no wallet is
    // left.
    Frames(1);
    ASSERT_EQ(SlotPlayer::Instance(), nullptr);
    engine::LogCapture log;
    controller->ApplyReward(&controller->Rewards()[2]);
    EXPECT_TRUE(log.Contains(DailyRewardController::kNoWalletLog));
    // The refusal must leave both the day in memory and the stored one, or the player would lose
    // the reward at the next start.
    EXPECT_EQ(controller->RewardDay(), 2);
    EXPECT_EQ(engine::Prefs::GetInt(DailyRewardController::kRewardDayKey, -1), 2);

    // Once a wallet is there the day pays, once.
    engine::GameObject* wallet = Make("Player");
    wallet->SetActive(false);
    wallet->AddComponent<SlotPlayer>()->saveData = false;
    wallet->SetActive(true);
    Frames(1);
    const double before = PlayerData::I().Gold();
    // The same call now succeeds and pays index 2, 300 coins. It also clears the day, so the
    // repeat that follows pays nothing.
    controller->ApplyReward(&controller->Rewards()[2]);
    EXPECT_EQ(PlayerData::I().Gold(), before + 300.0);
    EXPECT_EQ(controller->RewardDay(), -1);
    controller->ApplyReward(&controller->Rewards()[2]);
    EXPECT_EQ(PlayerData::I().Gold(), before + 300.0);
}

TEST_F(DailyRewardTest, ASecondControllerRemovesItself) {
    DailyRewardController* first = Controller(7);
    // Held as a Ref because the second controller is gone after the frame, when a raw pointer
    // would dangle. The first stays the instance.
    const engine::Ref<DailyRewardController> second(Controller(7));
    Frames(1);
    EXPECT_EQ(DailyRewardController::Instance(), first);
    EXPECT_FALSE(second);
}

}  // namespace
