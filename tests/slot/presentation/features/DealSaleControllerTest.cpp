/*
 * Drives the cycle of alternating working and paused deal periods by moving a test clock and
 * checking what the controller, the HUD and the deal window report. The fixture builds these
 * objects and collects their events in a journal and two lists. A running period is a GlobalTimer
 * kept in the preference store under its own name, so a test can fake an earlier run by creating
 * such a timer before the controller. Periods change during a frame, not when the clock moves, so
 * a step needs a clock change and then a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/time/DateTime.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/features/DealSaleController.h"
#include "slot/presentation/features/DealSaleGUIController.h"
#include "slot/presentation/features/DealSalePU.h"
#include "slot/presentation/features/GlobalTimer.h"
#include "slot/presentation/popups/GuiController.h"

namespace {

using presentationtest::Journal;

constexpr double kHour = 3600.0;

// The handlers capture the fixture and write to its members, so only objects made through these
// helpers leave a trace in the lists.
class DealSaleControllerTest : public presentationtest::PresentationTest {
protected:
    // A controller whose events are written to the journal.
    DealSaleController* MakeController() {
        // The handlers are attached before any frame runs, because the first period starts in the
        // first frame and a later subscriber would miss its start event.
        auto* deal = Make("Deal")->AddComponent<DealSaleController>();
        deal->WorkingDealStartEvent.Subscribe(journal.Note("working start"));
        deal->PausedDealStartEvent.Subscribe(journal.Note("paused start"));
        deal->WorkingDealTimePassedEvent.Subscribe(
            [this](double, double) { journal.lines.push_back("working passed"); });
        deal->PausedDealTimePassedEvent.Subscribe([this](double, double) { journal.lines.push_back("paused passed"); });
        return deal;
    }
    DealSaleGUIController* MakeHud() {
        auto* hud = Make("Hud")->AddComponent<DealSaleGUIController>();
        // Every value is kept, not just the last, so a repeated or missing notification shows up
        // as a wrong list.
        hud->SaleEvent.AddListener([this](bool on) { sales.push_back(on); });
        hud->TimeUpdateEvent.AddListener([this](std::string text) { times.push_back(text); });
        return hud;
    }
    // An opened deal window with a visible buy button and a text.
    DealSalePU* OpenPopup() {
        // The window is shown through the shared GuiController, so one is created only when the
        // test has none yet.
        if (!GuiController::Instance()) Make("Gui")->AddComponent<GuiController>();
        engine::GameObject* root = Make("DealPU");
        auto* tmpl = root->AddComponent<DealSalePU>();
        tmpl->thingBuyButton = Make("Buy")->AddComponent<engine::Button>();
        tmpl->thingBuyButton->transform()->SetParent(root->transform());
        tmpl->dealTimeText = Make("Time")->AddComponent<engine::Text>();
        tmpl->dealTimeText->transform()->SetParent(root->transform());
        // This placeholder is not a countdown, so a later "00:00:00" proves that the window wrote
        // the text itself.
        tmpl->dealTimeText->SetText("template");
        root->SetActive(false);
        // Tests must use the returned window, not tmpl. The cast is unchecked and relies on
        // getting back the template's type; a null result stays null.
        return static_cast<DealSalePU*>(GuiController::Instance()->ShowPopUp(tmpl));
    }
    // The whole span passes in one jump seen by a single frame, so 65 seconds give one tick with
    // the new remaining time, not 65 ticks.
    void Advance(double seconds) {
        clock->AdvanceSeconds(seconds);
        Frames(1);
    }
    static bool BuyShown(DealSalePU* popup) { return popup->thingBuyButton->gameObject()->activeSelf(); }

    Journal journal;
    std::vector<bool> sales;
    std::vector<std::string> times;
};

TEST_F(DealSaleControllerTest, FirstStartRunsAWorkingPeriodAndTheHudFollowsAfterTheFirstFrame) {
    DealSaleController* deal = MakeController();
    DealSaleGUIController* hud = MakeHud();
    // Adding the component starts nothing; the cycle begins with the first frame.
    EXPECT_FALSE(deal->IsWork());
    Frames(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"working start"}));
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_TRUE(deal->IsWork());
    EXPECT_TRUE(hud->IsConnected());
    EXPECT_EQ(sales, (std::vector<bool>{true}));
    EXPECT_TRUE(GlobalTimer::Exist(DealSaleController::kWorkingTimerName));
    EXPECT_FALSE(GlobalTimer::Exist(DealSaleController::kPausedTimerName));
    EXPECT_EQ(GlobalTimer::GetEndTick(DealSaleController::kWorkingTimerName)
                  .WallDifferenceMs(GlobalTimer::GetStartTick(DealSaleController::kWorkingTimerName)),
              3 * 3600 * 1000);

    // Three hours less one second is 02:59:59, and the three getters return the same split: 2, 59
    // and 59.
    Advance(1.0);
    EXPECT_EQ(times, (std::vector<std::string>{"02:59:59"}));
    EXPECT_FLOAT_EQ(deal->RestHours(), 2.f);
    EXPECT_FLOAT_EQ(deal->RestMinutes(), 59.f);
    EXPECT_FLOAT_EQ(deal->RestSeconds(), 59.f);
}

TEST_F(DealSaleControllerTest, TheCycleAlternatesAndTheWindowAndHudFollowIt) {
    DealSaleController* deal = MakeController();
    MakeHud();
    Frames(1);
    DealSalePU* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(BuyShown(popup));
    // 03:00:00 less 65 seconds leaves 02:58:55, which the window and the HUD must show alike.
    Advance(65.0);
    EXPECT_EQ(popup->dealTimeText->text(), "02:58:55");
    EXPECT_EQ(times.back(), "02:58:55");

    journal.lines.clear();
    times.clear();
    // 65 seconds of the period are already used, so this jump overshoots its end by 65 seconds.
    // The countdown still stops at zero, and the end of the old period is reported before the
    // start of the next.
    Advance(3 * kHour);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"working passed", "paused start"}));
    EXPECT_FALSE(deal->IsDealTime());
    EXPECT_TRUE(deal->IsWork());
    EXPECT_FALSE(BuyShown(popup));
    EXPECT_EQ(popup->dealTimeText->text(), "00:00:00");
    EXPECT_EQ(times.back(), "00:00:00");
    EXPECT_EQ(sales.back(), false);
    EXPECT_FALSE(GlobalTimer::Exist(DealSaleController::kWorkingTimerName));
    EXPECT_TRUE(GlobalTimer::Exist(DealSaleController::kPausedTimerName));

    // Paused ticks are not shown as a deal countdown.
    times.clear();
    Advance(10.0);
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(popup->dealTimeText->text(), "00:00:00");

    journal.lines.clear();
    // With the 10 seconds above, this passes the three hours of the pause. The window opened in
    // the first period is still listening and offers the deal again.
    Advance(3 * kHour);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"paused passed", "working start"}));
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_TRUE(BuyShown(popup));
    EXPECT_EQ(sales.back(), true);
    EXPECT_TRUE(GlobalTimer::Exist(DealSaleController::kWorkingTimerName));
    EXPECT_FALSE(GlobalTimer::Exist(DealSaleController::kPausedTimerName));
}

TEST_F(DealSaleControllerTest, AWindowOpenedDuringThePauseDoesNotOfferTheDeal) {
    // Creating the timer writes its keys, which stands for a pause left by an earlier run. The
    // controller must pick it up instead of beginning with a working period.
    GlobalTimer stored(std::string(DealSaleController::kPausedTimerName), 0.f, 1.f, 0.f, 0.f);
    DealSaleController* deal = MakeController();
    Frames(1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"paused start"}));
    EXPECT_FALSE(deal->IsDealTime());
    DealSalePU* popup = OpenPopup();
    EXPECT_FALSE(BuyShown(popup));
    EXPECT_EQ(popup->dealTimeText->text(), "00:00:00");
    // Exactly the stored hour: a period ends when its remaining time reaches zero, without needing
    // to go past it.
    Advance(kHour);
    EXPECT_TRUE(BuyShown(popup));
}

TEST_F(DealSaleControllerTest, RestartsResumeOrEndTheStoredPeriod) {
    struct Case {
        const char* what;
        bool working, paused;
        double closedSeconds;
        std::vector<std::string> events;
        bool dealTime;
        double restOfNewPeriodHours;  // remaining time of the period running afterwards
    };
    // A period with time left goes on: 3 hours less 1 hour closed leaves 2. One that ran out is
    // first resumed, so its start is reported, then ended, and the other kind gets a full 3 hours
    // from now. The rest of the 10 hours closed is not replayed as further periods.
    const std::vector<Case> cases = {
        {"working resumed", true, false, kHour, {"working start"}, true, 2.0},
        {"paused resumed", false, true, kHour, {"paused start"}, false, 2.0},
        {"working ended while closed",
         true,
         false,
         10 * kHour,
         {"working start", "working passed", "paused start"},
         false,
         3.0},
        {"paused ended while closed",
         false,
         true,
         10 * kHour,
         {"paused start", "paused passed", "working start"},
         true,
         3.0},
        {"both stored are discarded", true, true, kHour, {"working start"}, true, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world and the store are both renewed for each case, otherwise the timer stored by
        // one case would decide how the next one starts.
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        journal.lines.clear();
        // The timer is a temporary that dies at the end of the statement; only its stored keys
        // remain, as after closing the application.
        if (c.working) GlobalTimer(std::string(DealSaleController::kWorkingTimerName), 0.f, 3.f, 0.f, 0.f);
        if (c.paused) GlobalTimer(std::string(DealSaleController::kPausedTimerName), 0.f, 3.f, 0.f, 0.f);
        clock->AdvanceSeconds(c.closedSeconds);
        DealSaleController* deal = MakeController();
        Frames(1);
        EXPECT_EQ(journal.lines, c.events);
        EXPECT_EQ(deal->IsDealTime(), c.dealTime);
        const std::string_view running =
            c.dealTime ? DealSaleController::kWorkingTimerName : DealSaleController::kPausedTimerName;
        const std::string_view other =
            c.dealTime ? DealSaleController::kPausedTimerName : DealSaleController::kWorkingTimerName;
        EXPECT_TRUE(GlobalTimer::Exist(running));
        EXPECT_FALSE(GlobalTimer::Exist(other));
        // Measured from the present moment, so a resumed period gives 2 * 3600 * 1000 ms and a new
        // one 3 * 3600 * 1000 ms.
        EXPECT_EQ(GlobalTimer::GetEndTick(running).WallDifferenceMs(DateTime::Now()),
                  static_cast<std::int64_t>(c.restOfNewPeriodHours * kHour * 1000));
    }
}

TEST_F(DealSaleControllerTest, SetLengthsAndASecondControllerDestroysItself) {
    DealSaleController* deal = MakeController();
    // The lengths must be set before the first frame, which starts the working period with them.
    // The fields run from days to seconds: 5 seconds of work, then 1 minute of pause.
    deal->workingTimeSpan = TimeSpanHolder{0, 0, 0, 5};
    deal->pausedTimeSpan = TimeSpanHolder{0, 0, 1, 0};
    // A Ref turns false once its object is destroyed, while a plain pointer would dangle and could
    // not be tested.
    const engine::Ref<DealSaleController> second = Make("Second")->AddComponent<DealSaleController>();
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(DealSaleController::Instance(), deal);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"working start"}));
    Advance(5.0);
    EXPECT_FALSE(deal->IsDealTime());
    EXPECT_EQ(GlobalTimer::GetEndTick(DealSaleController::kPausedTimerName).WallDifferenceMs(DateTime::Now()),
              60 * 1000);
}

TEST_F(DealSaleControllerTest, ResetDataForgetsTheStoredCycle) {
    GlobalTimer stored(std::string(DealSaleController::kPausedTimerName), 0.f, 1.f, 0.f, 0.f);
    DealSaleController* deal = MakeController();
    Frames(1);
    // The key is written by hand so that its absence after ResetData proves a removal.
    engine::Prefs::SetString(DealSaleController::kDealDataKey, "1");
    deal->ResetData();
    // The stored pause had made this false, so the reset also returns the controller to deal time,
    // although neither timer is stored any more.
    EXPECT_TRUE(deal->IsDealTime());
    EXPECT_FALSE(engine::Prefs::HasKey(DealSaleController::kDealDataKey));
    EXPECT_FALSE(GlobalTimer::Exist(DealSaleController::kWorkingTimerName));
    EXPECT_FALSE(GlobalTimer::Exist(DealSaleController::kPausedTimerName));
}

TEST_F(DealSaleControllerTest, HudAndWindowWaitForTheControllerAndLetGoWhenDestroyed) {
    // The HUD comes first here, so it has to keep looking for a controller over several frames
    // instead of giving up after one try.
    DealSaleGUIController* hud = MakeHud();
    Frames(3);
    EXPECT_FALSE(hud->IsConnected());
    DealSalePU* popup = OpenPopup();  // no controller: nothing to follow, nothing breaks
    ASSERT_NE(popup, nullptr);
    Frames(1);

    DealSaleController* deal = MakeController();
    Frames(1);
    EXPECT_TRUE(hud->IsConnected());
    EXPECT_EQ(sales, (std::vector<bool>{true}));
    engine::Destroy(hud->gameObject());
    // This frame lets the destruction take effect before the period ends.
    Frames(1);
    Advance(3 * kHour);  // the cycle goes on without its listeners
    EXPECT_FALSE(deal->IsDealTime());
    // A HUD still subscribed would have added a second value, false, at the end of the working
    // period.
    EXPECT_EQ(sales.size(), 1u);
}

}  // namespace
