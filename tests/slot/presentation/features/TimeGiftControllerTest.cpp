/*
 * Checks the timed coin gift: an interval runs on a GlobalTimer, a gift becomes ready at its end,
 * and taking the gift pays coins and starts the next interval. The fixture supplies a wallet and
 * controllers whose events go into two lists. Restart replaces the world but keeps the preference
 * store, which shows what outlasts a run: a ready gift does, while a running countdown does so
 * only with countGlobalTime. Coin amounts come from engine::Random, which tests script when they
 * need an exact result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/DateTime.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/features/GlobalTimer.h"
#include "slot/presentation/features/TimeGiftController.h"

namespace {

constexpr std::string_view kName = TimeGiftController::kTimerName;
constexpr std::int64_t kMsPerMinute = 60 * 1000;

// Reads the stored moments and not the controller, so it gives the full length of the interval
// however much of it has passed.
std::int64_t StoredIntervalMs() {
    return GlobalTimer::GetEndTick(kName).WallDifferenceMs(GlobalTimer::GetStartTick(kName));
}

class TimeGiftControllerTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Scripted values are shared by all tests through static calls, so leftovers are dropped
        // both before and after each test.
        engine::Random::ClearScript();
        MakeWallet();
    }
    void TearDown() override {
        engine::Random::ClearScript();
        PresentationTest::TearDown();
    }
    static void MakeWallet() {
        engine::GameObject* wallet = Make("Player");
        // The object stays inactive until saveData is off, so the player never becomes active with
        // its default setting.
        wallet->SetActive(false);
        wallet->AddComponent<SlotPlayer>()->saveData = false;
        wallet->SetActive(true);
    }

    TimeGiftController* MakeController(int giftTime = 20, bool countGlobalTime = false, const char* name = "Gift") {
        engine::GameObject* object = Make(name);
        // Settings and handlers are in place before activation, so the controller starts with the
        // given interval and no early event is missed.
        object->SetActive(false);
        auto* gift = object->AddComponent<TimeGiftController>();
        gift->giftTime = giftTime;
        gift->countGlobalTime = countGlobalTime;
        gift->RaiseGiftEvent.Subscribe([this](bool ready) { raised.push_back(ready); });
        // Numbers are not padded and seconds are cut to whole ones: 19 minutes 59 seconds becomes
        // "0 0:19:59".
        gift->TickRestDaysHourMinSecEvent.Subscribe([this](int d, int h, int m, float s) {
            ticks.push_back(std::to_string(d) + " " + std::to_string(h) + ":" + std::to_string(m) + ":" +
                            std::to_string(int(s)));
        });
        object->SetActive(true);
        return gift;
    }

    // A new run of the application: the world goes, the preference store stays.
    TimeGiftController* Restart(bool countGlobalTime) {
        // The reset also removes the wallet and the old controller, so both are made anew. The
        // lists are emptied to hold only events of the new run.
        engine::Engine::Reset();
        raised.clear();
        ticks.clear();
        MakeWallet();
        TimeGiftController* gift = MakeController(20, countGlobalTime);
        Frames(1);
        return gift;
    }

    void Seconds(double s) {
        clock->AdvanceSeconds(s);
        Frames(1);
    }

    std::vector<bool> raised;
    std::vector<std::string> ticks;
};

TEST_F(TimeGiftControllerTest, AGiftIsReadyAfterTheIntervalAndTakingItStartsTheNext) {
    TimeGiftController* gift = MakeController();
    EXPECT_EQ(TimeGiftController::Instance(), gift);
    Frames(1);
    EXPECT_TRUE(gift->IsWork());
    EXPECT_FALSE(gift->HaveGift());
    EXPECT_EQ(StoredIntervalMs(), 20 * kMsPerMinute);

    Seconds(1.0);
    Seconds(60.0);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0 0:19:59", "0 0:18:59"}));
    EXPECT_EQ(gift->RestMinutes(), 18.f);
    EXPECT_EQ(gift->RestSeconds(), 59.f);
    EXPECT_TRUE(raised.empty());

    // Together with the 61 seconds before, this makes 1201 seconds, just past the 1200 of the
    // interval.
    Seconds(19 * 60.0);
    EXPECT_TRUE(gift->HaveGift());
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(gift->IsWork()) << "stays set; the passed timer ignores updates";
    Seconds(30 * 60.0);
    EXPECT_EQ(raised.size(), 1u) << "no new interval by itself";
    EXPECT_FALSE(GlobalTimer::Exist(kName));

    const double gold = PlayerData::I().Gold();
    int coins = -1;
    // Halfway between 10 and 20: 10 + 0.5 * 10 = 15.
    engine::Random::Script({0.5});
    gift->ApplyReward(coins);
    EXPECT_EQ(coins, 15);
    EXPECT_EQ(PlayerData::I().Gold(), gold + 15.0);
    EXPECT_FALSE(gift->HaveGift());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(StoredIntervalMs(), 20 * kMsPerMinute);
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(DateTime::Now()), 0);
    // The new interval counts from the moment the gift was taken, not from when it became ready
    // half an hour earlier.
    Seconds(20 * 60.0);
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
}

TEST_F(TimeGiftControllerTest, GiftsAreDrawnFromMinUpToButNotIncludingMax) {
    struct Case {
        int min, max;
        double unit;
        int coins;
    };
    // The draw is cut to a whole number: 0.95 gives 10 + 9.5 = 19.5, so 19. A draw of 1.0 would
    // reach 20 and is held at 19, and equal bounds give that one value.
    const std::vector<Case> cases{
        {10, 20, 0.0, 10}, {10, 20, 0.95, 19}, {10, 20, 1.0, 19}, {7, 7, 0.5, 7}, {7, 7, 1.0, 7},
    };
    // An empty interval: a gift is ready at every frame.
    TimeGiftController* gift = MakeController(0);
    Frames(1);
    for (const Case& c : cases) {
        // The bounds may change while a gift is waiting, because the amount is drawn when it is
        // taken.
        gift->minCoins = c.min;
        gift->maxCoins = c.max;
        engine::Random::ClearScript();
        engine::Random::Script({c.unit});
        int coins = -1;
        ASSERT_TRUE(gift->HaveGift());
        gift->ApplyReward(coins);
        EXPECT_EQ(coins, c.coins) << c.min << ".." << c.max << " at " << c.unit;
        // Taking the gift began another empty interval; this frame ends it and makes the next gift
        // ready.
        Frames(1);
    }
    engine::Random::ClearScript();
    const engine::LogCapture quiet;
    gift->minCoins = 10;
    gift->maxCoins = 20;
    // Now with unscripted draws. A gift that was not ready would give 0 and fail the lower bound,
    // so this also shows that each frame brings a new one.
    for (int i = 0; i < 500; ++i) {
        Frames(1);
        int coins = -1;
        gift->ApplyReward(coins);
        ASSERT_GE(coins, 10);
        ASSERT_LT(coins, 20);
    }
}

TEST_F(TimeGiftControllerTest, OnlyAReadyGiftPaysAndOnlyOnce) {
    TimeGiftController* gift = MakeController();
    Frames(1);
    Seconds(5 * 60.0);
    const double gold = PlayerData::I().Gold();
    const DateTime start = GlobalTimer::GetStartTick(kName);
    int coins = -1;
    // The call must overwrite coins with 0, so the caller never shows a stale amount, and it must
    // leave the running interval alone.
    gift->ApplyReward(coins);  // nothing ready yet
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(PlayerData::I().Gold(), gold);
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(start), 0) << "the interval goes on";
    EXPECT_TRUE(raised.empty());

    Seconds(15 * 60.0);
    ASSERT_TRUE(gift->HaveGift());
    gift->ApplyReward(coins);
    const int paid = coins;
    EXPECT_GE(paid, 10);
    // The first call already used up the gift and started a new interval, so this one finds
    // nothing ready and neither pays nor raises an event.
    gift->ApplyReward(coins);  // a double tap
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(PlayerData::I().Gold(), gold + paid);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(TimeGiftControllerTest, AReadyGiftSurvivesARestartUntilItIsTaken) {
    // The second pass begins with the store left by the first, where a new interval has just
    // started, so 20 minutes again end it.
    for (const bool countGlobalTime : {false, true}) {
        SCOPED_TRACE(countGlobalTime);
        TimeGiftController* gift = Restart(countGlobalTime);
        Seconds(20 * 60.0);
        ASSERT_TRUE(gift->HaveGift());

        // The timer's keys are deleted when it passes, so the ready gift has to be remembered
        // apart from them; otherwise a restart would begin a new interval and lose it.
        gift = Restart(countGlobalTime);
        EXPECT_TRUE(gift->HaveGift());
        EXPECT_EQ(raised, (std::vector<bool>{true}));
        const double gold = PlayerData::I().Gold();
        int coins = 0;
        gift->ApplyReward(coins);
        EXPECT_EQ(PlayerData::I().Gold(), gold + coins);
        EXPECT_GE(coins, 10);

        gift = Restart(countGlobalTime);
        EXPECT_FALSE(gift->HaveGift()) << "taken: a new interval counts";
        EXPECT_TRUE(gift->IsWork());
    }
}

TEST_F(TimeGiftControllerTest, RestartWithoutAGiftOnlyRestartsTheInterval) {
    TimeGiftController* gift = MakeController();
    Frames(1);
    Seconds(5 * 60.0);
    // Five minutes are lost on purpose: the gift now needs 20 minutes from here, so 19 are too few
    // although 24 have passed since the start. No false is raised, as there was no gift to take
    // back.
    gift->Restart();
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(DateTime::Now()), 0);
    Seconds(19 * 60.0);
    EXPECT_FALSE(gift->HaveGift());
    Seconds(60.0);
    EXPECT_TRUE(gift->HaveGift());
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(TimeGiftControllerTest, TheIntervalIsSplitBeforeTheTimerBoundsIt) {
    // GlobalTimer holds minutes at 60 and hours at 24, so the controller must carry over first: 90
    // minutes become 1 hour 30, and 1500 become 1 day 1 hour.
    for (int minutes : {90, 1500, 0}) {
        // Without the reset the controller of the previous pass would still be the instance and
        // the new one would remove itself.
        engine::Engine::Reset();
        MakeController(minutes);
        Frames(1);
        EXPECT_EQ(StoredIntervalMs(), minutes * kMsPerMinute) << minutes;
    }
    EXPECT_TRUE(TimeGiftController::Instance()->HaveGift()) << "an empty interval passes at once";
}

TEST_F(TimeGiftControllerTest, OnlyCountGlobalTimeCarriesACountdownOverARestart) {
    MakeController(20, true);
    Frames(1);
    // Kept to show that the restart leaves the end where it was: after 5 minutes and 1 second of
    // 20, 14:59 remains.
    const DateTime end = GlobalTimer::GetEndTick(kName);
    Seconds(5 * 60.0);

    Restart(true);
    EXPECT_EQ(GlobalTimer::GetEndTick(kName).WallDifferenceMs(end), 0) << "resumed";
    Seconds(1.0);
    EXPECT_EQ(ticks.back(), "0 0:14:59");

    // With the flag off, the stored countdown is ignored and a full interval is written over it.
    Restart(false);
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(DateTime::Now()), 0) << "overwritten";
    EXPECT_EQ(StoredIntervalMs(), 20 * kMsPerMinute);

    // Only the clock moves here; no frame runs, so the old controller does not notice the end and
    // the next run has to find it.
    clock->AdvanceSeconds(3600.0);  // ends while the application is closed
    TimeGiftController* gift = Restart(true);
    EXPECT_TRUE(gift->HaveGift()) << "at the first frame";
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(TimeGiftControllerTest, TakingTheGiftFromTheReadyEventStartsTheNextIntervalSafely) {
    TimeGiftController* gift = MakeController(1);
    std::vector<int> paid;
    gift->RaiseGiftEvent.Subscribe([gift, &paid](bool ready) {
        // ApplyReward raises this same event with false before it returns, so the handler is
        // entered again and must leave at once.
        if (!ready) return;
        int coins = 0;
        gift->ApplyReward(coins);  // drops the timer that is raising this event
        paid.push_back(coins);
    });
    Frames(1);
    Seconds(61.0);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_FALSE(gift->HaveGift());
    EXPECT_TRUE(GlobalTimer::Exist(kName));
    // The next 60 seconds pay again, which shows that the handler stays subscribed although the
    // timer was replaced.
    Seconds(60.0);
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(TimeGiftControllerTest, WithoutAWalletTheGiftIsDrawnAndTheIntervalRestartsUnpaid) {
    // Removes the wallet that SetUp made; MakeController does not add another.
    engine::Engine::Reset();
    TimeGiftController* gift = MakeController(1);
    Frames(1);
    Seconds(61.0);
    ASSERT_TRUE(gift->HaveGift());
    const double gold = PlayerData::I().Gold();
    engine::LogCapture log;
    int coins = -1;
    gift->ApplyReward(coins);
    // The amount is still drawn and returned, so a caller can't tell from coins alone that nothing
    // was paid. Only the log and the unchanged gold show it.
    EXPECT_GE(coins, 10);
    EXPECT_LT(coins, 20);
    EXPECT_EQ(PlayerData::I().Gold(), gold);
    EXPECT_TRUE(log.Contains(TimeGiftController::kNoWalletLog));
    EXPECT_FALSE(gift->HaveGift());
    EXPECT_TRUE(GlobalTimer::Exist(kName));
}

TEST_F(TimeGiftControllerTest, ASecondControllerRemovesItself) {
    TimeGiftController* first = MakeController();
    Frames(1);
    const DateTime start = GlobalTimer::GetStartTick(kName);
    // These 10 seconds make an overwritten start visible: had the second controller started its
    // own 5 minute interval, the stored start would have moved.
    Seconds(10.0);
    const engine::Ref<TimeGiftController> second(MakeController(5, false, "Second"));
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeGiftController::Instance(), first);
    EXPECT_EQ(GlobalTimer::GetStartTick(kName).WallDifferenceMs(start), 0);
}

}  // namespace
