/*
 * These tests cover a timer manager with two tables that share one id counter. Timers from
 * CallActionDelta run on game time and are advanced by DoUpdate; those from CallActionDelay run on
 * unscaled time and are advanced by DoFixUpdate. A test ticks the engine first and then advances a
 * table, which calls the due timers in ascending id. The manager is a singleton, and the tests
 * expect ids to start at 1, so they depend on a fresh state for each test.
 */
#include "reward/core/TimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/FoundationTestUtil.h"

namespace {

// The table advanced once per frame, as the SDK host behaviour does.
class TimerManagerTest : public ::testing::Test {
protected:
    // Ids are expected to start at 1 in a test, so nothing may remain from the test before.
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // A test may have stopped game time; the scale goes back to 1 so that the next one does
        // not start with a standing clock.
        engine::Time::SetTimeScale(1);
        engine::Engine::Reset();
    }
    static TimerManager& Timers() { return TimerManager::Instance(); }
    // One frame of dt seconds, then the advance.
    static void Frame(float dt) {
        // The tick comes first because due times are compared with the time of the current frame.
        // In the other order each call would come one frame late.
        engine::Engine::Tick(dt);
        Timers().DoUpdate();
    }
};

TEST_F(TimerManagerTest, IdsCountFromOneAndCountsEndTheirTimers) {
    int once = 0, thrice = 0, endless = 0;
    // The arguments after the callback are the interval, the number of calls and the start. A
    // count of 0 means no limit.
    const int first = Timers().CallActionDelta([&] { ++once; }, 1.f, 1, 0.f);
    const int second = Timers().CallActionDelta([&] { ++thrice; }, 1.f, 3, 0.f);
    const int third = Timers().CallActionDelta([&] { ++endless; }, 1.f, 0, 0.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    Frame(0.5f);
    EXPECT_EQ(once, 0);  // start 0 means one interval
    // Ten more frames bring game time to 5.5 s. The timers are due at 1; at 1, 2 and 3; and at 1
    // to 5.
    for (int i = 0; i < 10; ++i) Frame(0.5f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(endless, 5);
    EXPECT_FALSE(Timers().ContainTimer(first));
    EXPECT_FALSE(Timers().ContainTimer(second));
    // A timer without a limit ends only when it is deleted. The second that follows must add no
    // call.
    Timers().DeleteTimer(third);
    Timers().DeleteTimer(99);  // unknown: ignored
    Frame(1.f);
    EXPECT_EQ(endless, 5);
}

TEST_F(TimerManagerTest, ALateFrameCallsOnceAndTheNextCallCountsFromIt) {
    std::vector<double> calls;
    Timers().CallActionDelta([&] { calls.push_back(engine::Time::time()); }, 1.f, 0, 0.f);
    // The timer was due at 1 s and is called once at 2.5 s. The next call is due at 3.5 s, one
    // interval after the late one, so the frame at 3.0 s calls nothing.
    Frame(2.5f);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(calls, (std::vector<double>{2.5, 3.5}));

    // An interval of 0 calls at every advance; a negative start is due at once.
    int every = 0, early = 0;
    Timers().CallActionDelta([&] { ++every; }, 0.f, 0, 0.f);
    // The start of -5 makes the timer due at the first advance, and its count of 1 ends it there.
    Timers().CallActionDelta([&] { ++early; }, 1.f, 1, -5.f);
    Frame(0.01f);
    Frame(0.01f);
    EXPECT_EQ(every, 2);
    EXPECT_EQ(early, 1);
}

TEST_F(TimerManagerTest, BadArgumentsAreRejectedAndAThrowingCallbackDoesNotStopTheOthers) {
    engine::LogCapture log;
    // Id 0 means refused. It cannot be mistaken for a timer because real ids start at 1.
    EXPECT_EQ(Timers().CallActionDelta([] {}, -1.f, 1, 0.f), 0);
    EXPECT_EQ(Timers().CallActionDelta([] {}, 1.f, -1, 0.f), 0);
    EXPECT_TRUE(log.Contains(TimerManager::kRejectLog, engine::LogLevel::Error));

    int thrown = 0, after = 0;
    Timers().CallActionDelta(
        [&] {
            // The counter is raised before the throw, so it counts the calls that fail.
            ++thrown;
            throw std::runtime_error("boom");
        },
        1.f, 2, 0.f);
    // This timer has the higher id and runs after the throwing one in the same advance, so it
    // shows that the advance carries on.
    Timers().CallActionDelta([&] { ++after; }, 1.f, 0, 0.f);
    Frame(1.f);
    Frame(1.f);
    EXPECT_EQ(thrown, 2);  // called again at its next due time, then done
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(log.Contains(std::string(TimerManager::kThrowLog) + "boom", engine::LogLevel::Error));
}

TEST_F(TimerManagerTest, GameTimersWaitWhileGameTimeStandsAndCallbacksMayChangeTheTable) {
    int calls = 0;
    Timers().CallActionDelta([&] { ++calls; }, 1.f, 1, 0.f);
    engine::Time::SetTimeScale(0);
    // Five frames of 1 s pass, but game time stays at 0 and the timer does not come due.
    for (int i = 0; i < 5; ++i) Frame(1.f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    Frame(1.f);
    EXPECT_EQ(calls, 1);

    // A timer added by a callback waits for the next advance; one deleted before its turn is skipped.
    int added = 0, deleted = 0;
    int victim = 0;
    // Both ids are captured by reference, as they are known only after the timers are registered.
    // The callback reads them later, during the advance.
    int self = 0;
    self = Timers().CallActionDelta(
        [&] {
            Timers().CallActionDelta([&] { ++added; }, 0.f, 1, 0.f);
            // The victim is due in this same advance but has the higher id, so it has not had its
            // turn yet.
            Timers().DeleteTimer(victim);
            // A timer may delete itself while its callback runs; it must be gone afterwards
            // although its count has no limit.
            Timers().DeleteTimer(self);
        },
        1.f, 0, 0.f);
    victim = Timers().CallActionDelta([&] { ++deleted; }, 1.f, 0, 0.f);
    Frame(1.f);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_FALSE(Timers().ContainTimer(self));
    // The added timer has an interval of 0, so it is due at this advance, however short the frame.
    Frame(0.1f);
    EXPECT_EQ(added, 1);
}

}  // namespace

namespace {

// Frames of 0.25 s make the timings exact; the tables are advanced as SDKGaming does, once a
// frame, the unscaled one by the test.
class TimerTablesTest : public foundationtest::FoundationTest {
protected:
    static constexpr float kFrame = 0.25f;
    // The unscaled table advances only on request, so its timers stay untouched in tests that do
    // not ask for it.
    void Step(int frames = 1, bool unscaled = false) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Tick(kFrame);
            timers.DoUpdate();
            if (unscaled) timers.DoFixUpdate();
        }
    }
    std::function<void()> Mark(std::string name) {
        return [this, name] { fired.push_back(name + "@" + std::to_string(engine::Time::time())); };
    }
    TimerManager& timers = TimerManager::Instance();
    std::vector<std::string> fired;
};

TEST_F(TimerTablesTest, IdsCountFromOneAcrossBothTablesAndBadTimersAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(timers.CallActionDelta([] {}, 1.f, 1, 0.f), 1);
    // The counter is shared by both tables: the game timer took 1, so the unscaled timer gets 2.
    EXPECT_EQ(timers.CallActionDelay([] {}, 1.f, 1, 0.f), 2);
    EXPECT_EQ(timers.CallActionDelta([] {}, -1.f, 1, 0.f), 0);
    EXPECT_EQ(timers.CallActionDelta([] {}, 1.f, -1, 0.f), 0);
    // An unscaled timer with a negative start is refused, while a game timer with one is due at
    // once.
    EXPECT_EQ(timers.CallActionDelay([] {}, 1.f, 1, -5.f), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // Refused timers use up no id, so after three refusals the next id is 3.
    EXPECT_EQ(timers.CallActionDelta([] {}, 1.f, 1, 0.f), 3);
    EXPECT_TRUE(timers.ContainTimer(2));
    EXPECT_FALSE(timers.ContainTimer(0));
    // Init starts the counter over, so the next timer gets id 1 again.
    EXPECT_TRUE(timers.Init());
    EXPECT_EQ(timers.CallActionDelay([] {}, 1.f, 1, 0.f), 1);
}

TEST_F(TimerTablesTest, CountsStartsAndIntervalsOnGameTime) {
    timers.CallActionDelta(Mark("once"), 0.5f, 1, 0.f);     // one interval after the last advance
    timers.CallActionDelta(Mark("three"), 0.5f, 3, 0.25f);  // 0.25, 0.75, 1.25
    timers.CallActionDelta(Mark("late"), 1.f, 1, -5.f);     // a past start is due at the next advance
    const int every = timers.CallActionDelta(Mark("every"), 0.f, 0, 0.f);
    // Six steps of 0.25 s reach 1.5 s. The last two steps run after the deletion and must add no
    // entry.
    Step(6);
    timers.DeleteTimer(every);
    Step(2);
    // Entries with the same time stand in the order of the ids: at 0.25 s that is "three", "late",
    // "every".
    EXPECT_EQ(fired, (std::vector<std::string>{"three@0.250000", "late@0.250000", "every@0.250000", "once@0.500000",
                                               "every@0.500000", "three@0.750000", "every@0.750000", "every@1.000000",
                                               "three@1.250000", "every@1.250000", "every@1.500000"}));
    EXPECT_FALSE(timers.ContainTimer(1));
    EXPECT_FALSE(timers.ContainTimer(2));
    EXPECT_FALSE(timers.ContainTimer(every));
}

TEST_F(TimerTablesTest, ALateFrameCallsOnceAndTheNextCallCountsFromThatFrame) {
    timers.CallActionDelta(Mark("repeat"), 1.f, 0, 0.f);
    engine::Engine::Tick(3.5f);  // 2.5 intervals late
    timers.DoUpdate();
    // Three steps reach 4.25 s, less than one interval after the call at 3.5 s. The fourth reaches
    // 4.5 s and makes the next call.
    Step(3);
    Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"repeat@3.500000", "repeat@4.500000"}));
}

TEST_F(TimerTablesTest, GameTimersStopWithGameTimeAndUnscaledOnesDoNot) {
    timers.CallActionDelta(Mark("game"), 0.5f, 0, 0.f);
    // The entry has no time in it because game time stands still during the test.
    timers.CallActionDelay([this] { fired.push_back("real"); }, 0.5f, 0, 0.f);
    engine::Time::SetTimeScale(0.f);
    // Four frames give 1 s of unscaled time, so the timer with the 0.5 s interval is called twice.
    Step(4, true);
    engine::Time::SetTimeScale(1.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "real"}));
}

TEST_F(TimerTablesTest, EachAdvanceWalksItsTableInAscendingIdAndTakesChangesMadeByCallbacks) {
    std::vector<int> order;
    int added = 0;
    int third = 0;
    // The timer with the lowest id starts last, at 0.5 s, so the first advance skips it and the
    // second one puts it ahead of the added timer.
    const int first = timers.CallActionDelta([&] { order.push_back(1); }, 0.25f, 0, 0.5f);
    timers.CallActionDelta(
        [&] {
            order.push_back(2);
            timers.DeleteTimer(third);  // deleted before its turn: skipped
            if (!added) added = timers.CallActionDelta([&] { order.push_back(4); }, 0.f, 0, 0.f);
        },
        0.25f, 1, 0.25f);
    third = timers.CallActionDelta([&] { order.push_back(3); }, 0.25f, 0, 0.25f);
    // Within one advance the timers run in the order of their ids.
    Step(1);
    EXPECT_EQ(order, std::vector<int>{2});  // the added timer waits for the next advance
    Step(1);
    // At 0.5 s timer 1 is due and timer 4 gets its first turn. Timer 2 has used its only call and
    // timer 3 was deleted.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 4}));
    EXPECT_TRUE(timers.ContainTimer(first));
    EXPECT_FALSE(timers.ContainTimer(third));

    // A timer that deletes itself is gone afterwards.
    int self = 0;
    self = timers.CallActionDelta([&] { timers.DeleteTimer(self); }, 0.f, 0, 0.f);
    Step(1);
    EXPECT_FALSE(timers.ContainTimer(self));
}

TEST_F(TimerTablesTest, AThrowingCallbackIsLoggedCountedAndCalledAgainLater) {
    engine::LogCapture log;
    int throws = 0;
    const int thrower = timers.CallActionDelta(
        [&] {
            ++throws;
            throw std::runtime_error("broken timer");
        },
        0.25f, 2, 0.f);
    // It is registered after the throwing timer and due in the same advance, so it is reached only
    // if the exception is caught for each timer.
    timers.CallActionDelta(Mark("after"), 0.25f, 1, 0.f);
    Step(1);
    EXPECT_EQ(fired, std::vector<std::string>{"after@0.250000"});
    EXPECT_TRUE(log.Contains("broken timer", engine::LogLevel::Error));
    Step(1);
    EXPECT_EQ(throws, 2);
    // A call that throws uses up one of the two allowed calls like any other.
    EXPECT_FALSE(timers.ContainTimer(thrower));  // both calls counted
}

TEST_F(TimerTablesTest, PauseResumeFixAndCancel) {
    const int game = timers.CallActionDelta(Mark("game"), 0.25f, 0, 0.f);
    const int fixed = timers.CallActionDelay([] {}, 1.f, 0, 0.f);
    const int real = timers.CallActionDelay([] {}, 1.f, 0, 0.f);
    timers.PauseTimer(game);
    // Time goes on while the timer is paused: its due time at 0.25 s passes without a call.
    Step(3);
    EXPECT_TRUE(fired.empty());
    timers.RecoverTimer(game);  // overdue: called once at the next advance, then rescheduled
    // This step reaches 1.0 s. The calls missed during the pause are not made up, and the next one
    // is due at 1.25 s.
    Step(1);
    Step(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"game@1.000000", "game@1.250000"}));

    engine::LogCapture log;
    timers.PauseTimer(99);
    timers.RecoverTimer(99);
    timers.SetFixTimerStatus(99, true);
    timers.DeleteTimer(99);
    EXPECT_TRUE(log.Contains(std::string(TimerManager::kNoTimerLog) + "99", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains(std::string(TimerManager::kNoTimerToResumeLog) + "99", engine::LogLevel::Error));
    // The four calls with an unknown id produce three error lines, and none of them throws.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);

    timers.PauseAllTimer();
    fired.clear();
    Step(2);
    EXPECT_TRUE(fired.empty());
    timers.RecoverAllTimer();
    timers.SetFixTimerStatus(fixed, true);
    // Cancelling reaches both tables: it removes the game timer and the unscaled one without the
    // fix mark, and keeps the marked one.
    timers.CancelAllTime();
    EXPECT_TRUE(timers.ContainTimer(fixed));
    EXPECT_FALSE(timers.ContainTimer(real));
    EXPECT_FALSE(timers.ContainTimer(game));
}

}  // namespace
