/*
 * Checks Countdown, which counts in tenths of a second, and CountdownManager, which turns scaled
 * engine time into those ticks and keeps countdowns by name. Some tests call Update on a countdown
 * directly, one call per tick; others advance the engine clock and then update the manager. The
 * offline tests add a stamp in PlayerData, from which the manager works out how many periods
 * passed while the game was closed. Manager and player data are shared state, so the fixture
 * resets the one and reloads the other before each test.
 */
#include "foundation/time/Countdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/data/PlayerData.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/CountdownManager.h"
#include "foundation/time/GameTime.h"

namespace {

using foundationtest::kMar6Utc;

class CountdownTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // A name left registered by an earlier test would make Add return null for the same name.
        CountdownManager::Reset();
        PlayerData::I().Load();
    }
    void TearDown() override {
        CountdownManager::Reset();
        // Scripted random values would otherwise carry over into the next test.
        engine::Random::ClearScript();
        FoundationTest::TearDown();
    }
    static engine::Text* Label() {
        return engine::GameObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::Text>();
    }
    static engine::Image* Fill() {
        return engine::GameObject::CreateWith<engine::RectTransform>("Fill")->AddComponent<engine::Image>();
    }
    // One Update is a tenth of a second, so ten ticks make one second whatever the engine clock
    // says.
    static void Ticks(Countdown& countdown, int n) {
        for (int i = 0; i < n; ++i) countdown.Update();
    }
    int finished = 0;
    // The callback captures the fixture, so it must not run after the test object is gone.
    Countdown::Callback CountFinish() {
        return [this](Countdown&) { ++finished; };
    }
};

// Fractions of a tenth are dropped, so 0.15 s gives 1 and not 2, and a zero period is raised to
// one tenth.
TEST_F(CountdownTest, PeriodsBecomeTenths) {
    EXPECT_EQ(Countdown::TenthsOf(0.15f), 1);
    EXPECT_EQ(Countdown::TenthsOf(0.25f), 2);
    EXPECT_EQ(Countdown::TenthsOf(0.f), 1);
    EXPECT_EQ(Countdown::TenthsOf(180.f), 1800);
}

// The period is 1800 ticks. After 9 of them 179.1 s remain, still shown as 180 because seconds
// round up; the tenth tick brings 179 and the first update callback, which therefore comes per
// shown second and not per tick. After 1799 ticks it is still running, and the 1800th finishes it.
TEST_F(CountdownTest, TextShowsWholeSecondsAndFinishComesAfterThePeriod) {
    engine::Text* label = Label();
    int updates = 0;
    Countdown countdown("spin", 180.f, label, nullptr, CountFinish(), [&](Countdown&) { ++updates; });
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(180, false));
    countdown.Start();
    Ticks(countdown, 9);
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(180, false));
    Ticks(countdown, 1);
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(179, false));
    EXPECT_EQ(updates, 1);
    Ticks(countdown, 1789);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(countdown.IsRunning());
    Ticks(countdown, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(0, false));
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(CountdownTest, StartLeavesACountingCountdownAlone) {
    Countdown countdown("c", 10.f);
    countdown.Start();
    Ticks(countdown, 30);
    // Negative arguments keep the configured period. With 70 tenths left the call changes nothing;
    // after Stop the same call loads the full 100.
    countdown.Start(-1.f, -1.f);
    EXPECT_EQ(countdown.remaining, 70);
    countdown.Stop();
    EXPECT_EQ(countdown.remaining, 0);
    countdown.Start(-1.f, -1.f);
    EXPECT_EQ(countdown.remaining, 100);
    countdown.StartOne(2.5f);  // only 2.5 s this time
    EXPECT_EQ(countdown.remaining, 25);
}

// Zero is reached and shown on tick 10, but the countdown still counts as running until tick 11
// calls the finish callback.
TEST_F(CountdownTest, DelayedFinishRunsOneTickAfterZero) {
    engine::Text* label = Label();
    Countdown countdown("d", 1.f, label, nullptr, CountFinish());
    countdown.SetDelayFinish(true);
    countdown.Start();
    Ticks(countdown, 10);
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(0, false));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(countdown.IsRunning());
    Ticks(countdown, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(CountdownTest, AccelerationFinishesAtOnceEvenWhilePaused) {
    Countdown countdown("a", 30.f, nullptr, nullptr, CountFinish());
    countdown.Start();
    // The scripted extremes 0.0 and 1.0 show the range AccToFinish leaves: 5 to 9 tenths.
    engine::Random::Script({0.0});
    countdown.AccToFinish();
    EXPECT_EQ(countdown.remaining, 5);
    engine::Random::Script({1.0});
    countdown.AccToFinish();
    EXPECT_EQ(countdown.remaining, 9);
    // An explicit period restarts even a running countdown, here at 300 tenths. Acc(10) takes off
    // 100; Acc(25) asks for 250 of the remaining 200, so the value stops at zero and the finish
    // callback runs although the countdown is paused.
    countdown.Start(30.f);
    countdown.Pause();
    countdown.Acc(10);
    EXPECT_EQ(countdown.remaining, 200);
    countdown.Acc(25);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(countdown.remaining, 0);
    countdown.Resume();
    EXPECT_TRUE(countdown.running);
}

// The elapsed time carries over between the periods: 5 s gone leaves 50 of the stashed 100 tenths,
// and after one more second Unstash gives 300 - 60 = 240.
TEST_F(CountdownTest, StashCountsASecondPeriodKeepingTheElapsedTime) {
    Countdown countdown("s", 30.f);
    countdown.Start();
    Ticks(countdown, 50);  // 25 s left
    countdown.Stash(10.f);
    EXPECT_EQ(countdown.total, 100);
    EXPECT_EQ(countdown.remaining, 50);
    Ticks(countdown, 10);
    countdown.Unstash();
    EXPECT_EQ(countdown.total, 300);
    EXPECT_EQ(countdown.remaining, 240);
    countdown.Unstash();  // back on the first period already
    EXPECT_EQ(countdown.remaining, 240);
}

TEST_F(CountdownTest, FillFollowsTheRemainingShare) {
    engine::Image* fill = Fill();
    Countdown countdown("f", 1.f, nullptr, fill);
    countdown.Start();
    Ticks(countdown, 3);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.7f);
    // Ascending fill shows the elapsed share: 4 of 10 ticks give 0.4.
    countdown.SetFillAsc(true);
    Ticks(countdown, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
}

// 0.35 s yields three ticks and keeps 0.05 s, which together with 0.06 s makes one more. Time that
// passes while nothing counts is discarded; otherwise the restarted countdown would tick at once
// and show less than 100.
TEST_F(CountdownTest, ManagerTicksPerTenthOfScaledTimeAndDropsIdleTime) {
    Countdown* a = CountdownManager::Add("a", 10.f);
    ASSERT_NE(a, nullptr);
    a->Start();
    engine::Engine::Tick(0.35f);
    CountdownManager::Update();
    EXPECT_EQ(a->remaining, 97);
    engine::Engine::Tick(0.06f);  // with the 0.05 s left over
    CountdownManager::Update();
    EXPECT_EQ(a->remaining, 96);
    a->Stop();
    engine::Engine::Tick(0.35f);  // nothing counting: dropped
    CountdownManager::Update();
    a->Start();
    engine::Engine::Tick(0.06f);
    CountdownManager::Update();
    EXPECT_EQ(a->remaining, 100);
}

TEST_F(CountdownTest, AcceleratedTimeRunsCountdownsAHundredTimesFaster) {
    Countdown* a = CountdownManager::Add("a", 180.f, nullptr, CountFinish());
    a->Start();
    engine::Time::SetTimeScale(100.f);
    // At scale 100 a frame covers about 1.67 s, so 180 s need about 108 frames, within the limit
    // of 120.
    for (int frame = 0; frame < 120 && finished == 0; ++frame) {
        engine::Engine::Tick(1.f / 60.f);
        CountdownManager::Update();
    }
    EXPECT_EQ(finished, 1);  // 180 s in under 2 s of real time
}

TEST_F(CountdownTest, RegistryRefusesATakenNameAndReplacesOnRequest) {
    engine::LogCapture log;
    engine::Text* label = Label();
    Countdown* first = CountdownManager::Add("bank", 30.f, label);
    EXPECT_EQ(CountdownManager::Add("bank", 5.f), nullptr);
    EXPECT_TRUE(log.Contains(std::string(CountdownManager::kTakenPrefix) + "bank", engine::LogLevel::Warning));
    EXPECT_EQ(first->total, 300);
    // Replacing reuses the same object, so pointers already held stay valid, and a null label
    // keeps the old one.
    Countdown* replaced = CountdownManager::AddOrReplace("bank", 15.f, nullptr, CountFinish());
    EXPECT_EQ(replaced, first);
    EXPECT_EQ(replaced->total, 150);
    EXPECT_EQ(label->text(), CommonExtensions::CDFmt(15, false));  // the label stays
    EXPECT_EQ(CountdownManager::Start("bank"), first);
    EXPECT_EQ(first->remaining, 150);
    EXPECT_EQ(CountdownManager::Start("none"), nullptr);
}

// Adds a fixed server time and a log of finish reports to the countdown fixture. The server time
// is in milliseconds, while the stamps in PlayerData are in seconds, so now is divided by 1000.
class OfflineCountdownTest : public CountdownTest {
protected:
    void SetUp() override {
        CountdownTest::SetUp();
        GameTime::SetServerTime(kMar6Utc);
        now = kMar6Utc / 1000;
    }
    struct Report {
        std::int32_t periods;
        bool offline;
    };
    CountdownManager::OfflineFinish Record() {
        return [this](Countdown&, std::int32_t periods, bool offline) { reports.push_back({periods, offline}); };
    }
    std::int64_t now = 0;
    std::vector<Report> reports;
};

// 150 s hold two full periods of 60 and 30 s of a third. The report arrives inside AddOffline, and
// the stamp moves to the start of the current period, now - 30.
TEST_F(OfflineCountdownTest, PeriodsPassedWhileClosedAreCaughtUp) {
    PlayerData::I().SetOfflineList("gift", now - 150);
    Countdown* gift = CountdownManager::AddOffline("gift", 60.f, 0, nullptr, Record());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].periods, 2);
    EXPECT_TRUE(reports[0].offline);
    EXPECT_EQ(gift->remaining, 300);  // 30 s left of the current period
    EXPECT_EQ(PlayerData::I().GetOfflineList("gift", std::int64_t{0}), now - 30);
}

// Only the last 100 s count: one period and 40 s of the next, leaving 20 s, or 200 tenths.
TEST_F(OfflineCountdownTest, MaxOfflineLimitsHowFarBackItCounts) {
    PlayerData::I().SetOfflineList("gift", now - 150);
    Countdown* gift = CountdownManager::AddOffline("gift", 60.f, 100, nullptr, Record());
    EXPECT_EQ(reports[0].periods, 1);
    EXPECT_EQ(gift->remaining, 200);
    EXPECT_EQ(PlayerData::I().GetOfflineList("gift", std::int64_t{0}), now - 40);
}

TEST_F(OfflineCountdownTest, AStampInTheFutureCountsNoPeriodsAndMovesToNow) {
    // The device clock was set back: later launches must measure from now, not from that future moment.
    for (const std::int64_t maxOffline : {std::int64_t{0}, std::int64_t{100}}) {
        // Without the reset the second pass would find the name taken and get null.
        CountdownManager::Reset();
        reports.clear();
        PlayerData::I().SetOfflineList("gift", now + 500);
        Countdown* gift = CountdownManager::AddOffline("gift", 60.f, maxOffline, nullptr, Record());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].periods, 0);
        EXPECT_EQ(gift->remaining, 0);
        EXPECT_EQ(PlayerData::I().GetOfflineList("gift", std::int64_t{0}), now) << maxOffline;
    }
}

// With no stamp there is nothing to catch up, so only a stamp is written. SetFinish just warns:
// the report recorded later shows that the original callback is still in place.
TEST_F(OfflineCountdownTest, AFirstStartStampsAndLaterPeriodsReportOnlineWithANewStamp) {
    engine::LogCapture log;
    Countdown* gift = CountdownManager::AddOffline("gift", 1.f, 0, nullptr, Record());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(PlayerData::I().GetOfflineList("gift", std::int64_t{0}), now);
    gift->SetFinish(nullptr);
    EXPECT_TRUE(log.Contains(std::string(Countdown::kOfflineFinishWarning) + "gift", engine::LogLevel::Warning));
    Frames(120);  // 2 s of game clock
    gift->Start();
    Ticks(*gift, 10);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].periods, 1);
    EXPECT_FALSE(reports[0].offline);
    // The new stamp comes from the game clock, which the 120 frames moved by 2 s; the direct ticks
    // do not move it.
    EXPECT_EQ(PlayerData::I().GetOfflineList("gift", std::int64_t{0}), now + 2);
    EXPECT_EQ(CountdownManager::AddOffline("gift", 1.f, 0, nullptr, Record()), nullptr);
}

}  // namespace
