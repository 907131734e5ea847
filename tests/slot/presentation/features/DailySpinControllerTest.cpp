/*
 * Checks the daily spin from countdown to paid wheel: the period runs down on the wall clock, a
 * spin becomes available, and the spin opens a screen with a wheel. Landing pays the prize, uses
 * up the spin and starts the next period. Tests move the clock by hand and run frames so that the
 * controller notices. Countdown and waiting spin live in the preference store and survive the
 * engine resets used as restarts. Several tests guard the borders with other parts of the scene:
 * wheels opened by other features, a missing wallet and a second controller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/DateTime.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/WheelTestUtil.h"
#include "slot/presentation/features/DailySpinController.h"
#include "slot/presentation/features/GlobalTimer.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"
#include "slot/presentation/wheel/WheelController.h"

namespace {

using VantorFW::FortuneWheelInstantiator;
using VantorFW::WheelController;

constexpr std::string_view kName = DailySpinController::kTimerName;
constexpr std::int64_t kMsPerHour = 3600 * 1000;

std::int64_t StoredPeriodMs() {
    // The length of the stored period, not the time left. It needs a stored countdown, so it must
    // not be read while a spin is waiting.
    return GlobalTimer::GetEndTick(kName).WallDifferenceMs(GlobalTimer::GetStartTick(kName));
}

class DailySpinControllerTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        BuildScene();
    }

    // The slot scene's pieces the daily spin works with: wallet, popup manager with the spin
    // screen template, the wheel instantiator (its wheel lands on 300 coins) and the two texts.
    void BuildScene() {
        engine::GameObject* wallet = Make("Player");
        // The wallet is activated only after saveData is off, so it wakes with that setting.
        wallet->SetActive(false);
        wallet->AddComponent<SlotPlayer>()->saveData = false;
        wallet->SetActive(true);

        gui = engine::GameObject::CreateWith<engine::RectTransform>("Gui")->AddComponent<GuiController>();
        engine::GameObject* screenObject = engine::GameObject::CreateWith<engine::RectTransform>("SpinScreen");
        screen = screenObject->AddComponent<PopUpsController>();
        screen->description = "spin screen";
        screenObject->SetActive(false);

        engine::GameObject* holder = Make("Templates");
        // The inactive parent keeps the template wheel from running in the scene.
        holder->SetActive(false);
        wheeltest::Wheel tmpl = wheeltest::MakeWheel(4, holder->transform());
        tmpl.controller->simulate = true;
        // A fixed landing position makes the prize the same in every test.
        tmpl.controller->simPos = 2;
        inst = Make("Instantiator")->AddComponent<FortuneWheelInstantiator>();
        inst->fortuneWheelTemplate = tmpl.controller;

        text = engine::GameObject::CreateWith<engine::RectTransform>("TimerText")->AddComponent<engine::Text>();
        textMesh = Make("TimerMesh")->AddComponent<engine::TextMesh>();
    }

    // A controller made inactive, set up, then woken.
    DailySpinController* MakeController(int hours = 24, int minutes = 0, const char* name = "DailySpin") {
        engine::GameObject* object = Make(name);
        object->SetActive(false);
        auto* controller = object->AddComponent<DailySpinController>();
        controller->hours = hours;
        controller->minutes = minutes;
        controller->screenTemplate = screen;
        controller->timerText = text;
        controller->timerTextMesh = textMesh;
        controller->fwInstantiator = inst;
        // Added before the controller wakes, because a period that ended while the application was
        // closed is reported on the first frame. Controllers made in the same run share this
        // count.
        controller->TimePassEvent.AddListener([this] { ++timePassed; });
        object->SetActive(true);
        return controller;
    }

    // A new run of the application: the world goes, the preference store stays.
    DailySpinController* Restart() {
        engine::Engine::Reset();
        // Cleared before the new controller exists, so the count covers just the new run.
        timePassed = 0;
        BuildScene();
        DailySpinController* controller = MakeController();
        Frames(1);
        return controller;
    }

    void Seconds(double s) {
        // Frames alone do not move the countdown. The clock jumps first and the frame then lets
        // the controller see it.
        clock->AdvanceSeconds(s);
        Frames(1);
    }

    void RunWheel() {
        // Waits for a wheel to appear, then for it to go. A wheel that is already there ends the
        // first loop at once. The limit of 600 frames for each loop, about 10 s, makes a stuck
        // wheel fail the test instead of hanging it.
        for (int f = 0; f < 600 && !inst->MiniGame(); ++f) Frames(1);
        for (int f = 0; f < 600 && inst->MiniGame(); ++f) Frames(1);
    }

    GuiController* gui = nullptr;
    PopUpsController* screen = nullptr;
    FortuneWheelInstantiator* inst = nullptr;
    engine::Text* text = nullptr;
    engine::TextMesh* textMesh = nullptr;
    int timePassed = 0;
};

// Follows one period to its end. After 1 s and a further 3660 s, 22:58:59 is left, so 23 h more
// runs past the end by about a minute. That raises the event once, deletes the stored countdown
// and stops the controller, and an hour later nothing more has happened.
TEST_F(DailySpinControllerTest, CountsThePeriodDownAndThenOffersASpin) {
    DailySpinController* daily = MakeController();
    EXPECT_EQ(DailySpinController::Instance(), daily);
    Frames(1);
    EXPECT_TRUE(daily->IsWork());
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    // The idle text stays until the first second has passed.
    EXPECT_EQ(text->text(), DailySpinController::kIdleText);
    EXPECT_EQ(StoredPeriodMs(), 24 * kMsPerHour);

    Seconds(1.0);
    EXPECT_EQ(text->text(), "23:59:59");
    EXPECT_EQ(textMesh->text, "23:59:59");
    Seconds(3600.0 + 60.0);
    EXPECT_EQ(text->text(), "22:58:59");
    EXPECT_EQ(daily->RestHours(), 22.f);
    EXPECT_EQ(daily->RestMinutes(), 58.f);
    EXPECT_EQ(daily->RestSeconds(), 59.f);
    EXPECT_EQ(timePassed, 0);

    Seconds(23 * 3600.0);
    EXPECT_EQ(timePassed, 1);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(daily->IsWork());
    EXPECT_EQ(text->text(), DailySpinController::kIdleText);
    EXPECT_FALSE(GlobalTimer::Exist(kName));
    Seconds(3600.0);
    EXPECT_EQ(timePassed, 1);
}

// Minutes above 59 carry into hours and hours above 23 into days, so no part of the setting is cut
// off. For example 24 h 90 min is stored as 25 h 30 min, and 49 h 59 min shows 49:58:59 after one
// second.
TEST_F(DailySpinControllerTest, ThePeriodIsSplitIntoDaysHoursAndMinutesBeforeTheTimerBoundsThem) {
    struct Case {
        int hours, minutes;
        std::int64_t periodMs;
        const char* firstTick;
    };
    const std::vector<Case> cases{
        {24, 90, 25 * kMsPerHour + 30 * 60 * 1000, "25:29:59"},
        {30, 0, 30 * kMsPerHour, "29:59:59"},
        {0, 150, 150 * 60 * 1000, "02:29:59"},
        {49, 59, 49 * kMsPerHour + 59 * 60 * 1000, "49:58:59"},
    };
    for (const Case& c : cases) {
        engine::Engine::Reset();
        // Preferences outlive the reset; a countdown left by the case before would be resumed in
        // place of a new one.
        GlobalTimer::RemoveTimerPrefs(kName);
        BuildScene();
        MakeController(c.hours, c.minutes);
        Frames(1);
        EXPECT_EQ(StoredPeriodMs(), c.periodMs) << c.hours << "h " << c.minutes << "m";
        Seconds(1.0);
        EXPECT_EQ(text->text(), c.firstTick) << "days count into the hours shown";
    }
}

// Goes through the stored states in turn: a running countdown is resumed, one that ended while
// closed turns into a spin, and a waiting spin stays until it is taken.
TEST_F(DailySpinControllerTest, ACountdownAndAnAvailableSpinBothGoOnAcrossRestarts) {
    MakeController();
    Frames(1);
    const DateTime end = GlobalTimer::GetEndTick(kName);
    Seconds(3600.0);

    DailySpinController* daily = Restart();
    EXPECT_TRUE(daily->IsWork());
    EXPECT_EQ(GlobalTimer::GetEndTick(kName).WallDifferenceMs(end), 0) << "resumed, not restarted";
    Seconds(1.0);
    EXPECT_EQ(text->text(), "22:59:59");

    // No frame runs between this jump and the restart, so the old controller does not see the
    // period end. The new one has to find it.
    clock->AdvanceSeconds(30 * 3600.0);  // ends while the application is closed
    daily = Restart();
    EXPECT_EQ(timePassed, 1) << "at the first frame";
    EXPECT_TRUE(DailySpinController::HaveDailySpin());

    // In the same run a new controller keeps the available spin.
    engine::Destroy(daily->gameObject());
    // The old controller must be gone first, since a controller that finds another one in place
    // removes itself.
    Frames(1);
    daily = MakeController();
    Frames(1);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(daily->IsWork());
    EXPECT_FALSE(GlobalTimer::Exist(kName));

    // A new run keeps it too, until it is taken.
    daily = Restart();
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(daily->IsWork());
    EXPECT_FALSE(GlobalTimer::Exist(kName));
    daily->OpenSpinGame();
    // Nothing presses the spin button: the opened wheel spins, lands and takes the spin by itself.
    for (int f = 0; f < 600 && DailySpinController::HaveDailySpin(); ++f) Frames(1);
    ASSERT_FALSE(DailySpinController::HaveDailySpin());

    // Taken: the next run counts a whole period again.
    daily = Restart();
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_TRUE(daily->IsWork());
    EXPECT_EQ(StoredPeriodMs(), 24 * kMsPerHour);
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(DateTime::Now()), 0);
}

// Uses a period of 1 minute, so 61 s make a spin available. The wheel lands on 300 coins.
TEST_F(DailySpinControllerTest, TheDailySpinOpensTheScreenPaysTheWheelAndCountsAgain) {
    DailySpinController* daily = MakeController(0, 1);
    Frames(1);
    Seconds(61.0);
    ASSERT_TRUE(DailySpinController::HaveDailySpin());
    const double gold = PlayerData::I().Gold();

    std::vector<bool> spinInteractable;
    // Records the button's state at the moment of creation, since it is blocked again later.
    // Collecting into a list also shows that just one wheel was made.
    inst->CreateEvent.Subscribe(
        [&spinInteractable](WheelController* wheel) { spinInteractable.push_back(wheel->spinButton->interactable); });
    daily->OpenSpinGame();
    ASSERT_NE(inst->MiniGame(), nullptr) << "the daily spin opens a wheel of its own";
    // The wheel is there as soon as OpenSpinGame returns, but its event may follow some frames
    // later.
    for (int f = 0; f < 60 && spinInteractable.empty(); ++f) Frames(1);
    ASSERT_EQ(spinInteractable.size(), 1u);
    EXPECT_TRUE(spinInteractable[0]) << "a waiting spin unblocks the wheel";
    ASSERT_EQ(gui->GetAllPopUps().size(), 1u);
    EXPECT_EQ(gui->GetAllPopUps()[0]->description, "spin screen");

    for (int f = 0; f < 600 && DailySpinController::HaveDailySpin(); ++f) Frames(1);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(PlayerData::I().Gold(), gold + 300.0);
    EXPECT_TRUE(daily->IsWork());
    // The new period starts with the payment, while the wheel is still open. Both wheel buttons
    // are blocked by then, so the spin cannot be repeated.
    EXPECT_EQ(StoredPeriodMs(), 60 * 1000);
    ASSERT_NE(inst->MiniGame(), nullptr);
    EXPECT_FALSE(inst->MiniGame()->spinButton->interactable);
    EXPECT_FALSE(inst->MiniGame()->backGroundButton->interactable);

    daily->CloseSpinGame();
    RunWheel();
    EXPECT_EQ(inst->MiniGame(), nullptr);
    // Gives the screen a further second to close after the wheel has gone.
    Frames(60);
    EXPECT_TRUE(gui->HasNoPopUp()) << "the screen closes with the wheel";
    EXPECT_EQ(text->text(), DailySpinController::kIdleText);
    Seconds(1.0);
    // The clock stood still during all those frames, so the first second of the new period shows
    // 59.
    EXPECT_EQ(text->text(), "00:00:59");
}

// A wheel that the controller did not open must change neither gold, nor the waiting spin, nor the
// countdown. At 30 s of a 60 s period it is still counting, and at 61 s a spin is waiting.
TEST_F(DailySpinControllerTest, AWheelOpenedByAnotherFeatureIsNeitherPaidNorTakesTheSpin) {
    // Counting, and then with a spin waiting: the machine's scatter wheel is the machine's.
    for (const bool spinWaiting : {false, true}) {
        SCOPED_TRACE(spinWaiting);
        engine::Engine::Reset();
        GlobalTimer::RemoveTimerPrefs(kName);
        BuildScene();
        DailySpinController* daily = MakeController(0, 1);
        Frames(1);
        Seconds(spinWaiting ? 61.0 : 30.0);
        ASSERT_EQ(DailySpinController::HaveDailySpin(), spinWaiting);
        const DateTime start = GlobalTimer::GetStartTick(kName);
        const double gold = PlayerData::I().Gold();

        inst->Create(1.f, true);  // as the machine's scatter opens it
        RunWheel();               // the instantiator spins it by itself; nothing closes it
        EXPECT_EQ(PlayerData::I().Gold(), gold) << "the daily spin pays only its own wheel";
        EXPECT_EQ(DailySpinController::HaveDailySpin(), spinWaiting);
        EXPECT_TRUE(gui->HasNoPopUp()) << "no daily spin screen";
        // A waiting spin has no stored countdown, so start times can be compared only while
        // counting.
        if (!spinWaiting) {
            EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(start), 0);
        }
        EXPECT_EQ(daily->IsWork(), !spinWaiting);
    }
}

// A prize that cannot be paid must not cost the player the spin. The wheel lands, the refusal is
// logged, and the controller neither drops the spin nor starts a period.
TEST_F(DailySpinControllerTest, WithoutAWalletTheSpinIsNotUsedUp) {
    DailySpinController* daily = MakeController(0, 1);
    Frames(1);
    Seconds(61.0);
    ASSERT_TRUE(DailySpinController::HaveDailySpin());
    engine::Destroy(SlotPlayer::Instance()->gameObject());
    Frames(1);
    ASSERT_EQ(SlotPlayer::Instance(), nullptr);

    engine::LogCapture log;
    daily->OpenSpinGame();
    ASSERT_NE(inst->MiniGame(), nullptr);
    // The warning marks the moment when the payment was tried, so the checks that follow see the
    // state after landing.
    for (int f = 0; f < 600 && !log.Contains(DailySpinController::kNoWalletLog); ++f) Frames(1);
    EXPECT_TRUE(log.Contains(DailySpinController::kNoWalletLog));
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_FALSE(daily->IsWork()) << "no new period for an unpaid spin";
    EXPECT_FALSE(GlobalTimer::Exist(kName));
    // The used wheel stays blocked although the spin is still waiting; another try needs the wheel
    // closed and opened again.
    EXPECT_FALSE(inst->MiniGame()->spinButton->interactable);

    // Closed, and spun again once there is a wallet: paid once, and the next period starts.
    daily->CloseSpinGame();
    RunWheel();
    engine::GameObject* wallet = Make("Player");
    wallet->SetActive(false);
    wallet->AddComponent<SlotPlayer>()->saveData = false;
    wallet->SetActive(true);
    Frames(1);
    const double gold = PlayerData::I().Gold();
    daily->OpenSpinGame();
    for (int f = 0; f < 600 && DailySpinController::HaveDailySpin(); ++f) Frames(1);
    EXPECT_FALSE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(PlayerData::I().Gold(), gold + 300.0);
    EXPECT_TRUE(daily->IsWork());
}

// The end of the period unblocks a wheel only if it belongs to the daily spin. Here the spin
// becomes available while another feature's wheel is open, and that wheel's buttons must stay
// blocked.
TEST_F(DailySpinControllerTest, TheEndOfThePeriodLeavesAnotherFeaturesWheelBlocked) {
    MakeController(0, 1);
    Frames(1);
    inst->Create(1.f, true);
    // Enough frames for the wheel to exist but not yet spin, which the checks below confirm. A
    // changed start delay would need another count.
    Frames(20);  // created, not yet spun
    WheelController* wheel = inst->MiniGame();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_FALSE(wheel->IsSpinning());
    clock->AdvanceSeconds(61.0);
    Frames(1);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    EXPECT_EQ(timePassed, 1);
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_FALSE(wheel->backGroundButton->interactable);
}

// The second controller asks for 1 h and must go without storing it. The first goes on with its 24
// h: 10 s and 1 s later it shows 23:59:49.
TEST_F(DailySpinControllerTest, ASecondControllerRemovesItselfAndTheFirstKeepsCounting) {
    DailySpinController* first = MakeController();
    Frames(1);
    const DateTime end = GlobalTimer::GetEndTick(kName);
    Seconds(10.0);
    const engine::Ref<DailySpinController> second(MakeController(1, 0, "Second"));
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(DailySpinController::Instance(), first);
    EXPECT_EQ(GlobalTimer::GetEndTick(kName).WallDifferenceMs(end), 0) << "the stored period is untouched";
    Seconds(1.0);
    EXPECT_EQ(text->text(), "23:59:49");
}

// No screen, texts or instantiator are set. The missing instantiator is logged, the countdown
// still ends in a waiting spin, and opening, closing and resetting must all get by without them.
TEST_F(DailySpinControllerTest, WithoutNeighboursItStillCountsAndOnlyWarns) {
    // Created before the controller wakes, so that the warning is caught.
    engine::LogCapture log;
    engine::GameObject* object = Make("Bare");
    object->SetActive(false);
    auto* daily = object->AddComponent<DailySpinController>();
    daily->hours = 0;
    daily->minutes = 1;
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains(DailySpinController::kNoInstantiatorLog));
    Seconds(61.0);
    EXPECT_TRUE(DailySpinController::HaveDailySpin());
    daily->OpenSpinGame();
    daily->CloseSpinGame();
    daily->ResetData();
    Frames(1);
}

// Seconds can arrive rounded up to 60 and must carry: 1 min 60 s gives 00:02:00, and 23:59 with 60
// s gives 24:00:00. Days are added to the hours, so 4 days 3 h shows 99.
TEST_F(DailySpinControllerTest, TheRemainingTimeTextCarriesARoundedUpMinute) {
    struct Case {
        int days, hours, minutes;
        float seconds;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 1, 60.f, "00:02:00"},
                                           {0, 23, 59, 60.f, "24:00:00"},
                                           {1, 1, 29, 59.f, "25:29:59"},
                                           {0, 0, 0, 0.f, "00:00:00"},
                                           {0, 0, 0, 7.f, "00:00:07"},
                                           {4, 3, 2, 1.f, "99:02:01"}}) {
        EXPECT_EQ(DailySpinController::FormatRest(c.days, c.hours, c.minutes, c.seconds), c.text);
    }
}

TEST_F(DailySpinControllerTest, ResetDataDeletesTheStoredCountdown) {
    DailySpinController* daily = MakeController();
    Frames(1);
    ASSERT_TRUE(GlobalTimer::Exist(kName));
    daily->ResetData();
    // Checked straight after the call, with no frame in between.
    EXPECT_FALSE(GlobalTimer::Exist(kName));
}

}  // namespace
