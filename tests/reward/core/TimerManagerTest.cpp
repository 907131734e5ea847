#include "reward/core/TimerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// The table advanced once per frame, as the SDK host behaviour does.
class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::Engine::Reset();
    }
    static TimerManager& Timers() { return TimerManager::Instance(); }
    // One frame of dt seconds, then the advance.
    static void Frame(float dt) {
        engine::Engine::Tick(dt);
        Timers().DoUpdate();
    }
};

TEST_F(TimerManagerTest, IdsCountFromOneAndCountsEndTheirTimers) {
    int once = 0, thrice = 0, endless = 0;
    const int first = Timers().CallActionDelta([&] { ++once; }, 1.f, 1, 0.f);
    const int second = Timers().CallActionDelta([&] { ++thrice; }, 1.f, 3, 0.f);
    const int third = Timers().CallActionDelta([&] { ++endless; }, 1.f, 0, 0.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
    Frame(0.5f);
    EXPECT_EQ(once, 0);  // start 0 means one interval
    for (int i = 0; i < 10; ++i) Frame(0.5f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(endless, 5);
    EXPECT_FALSE(Timers().ContainTimer(first));
    EXPECT_FALSE(Timers().ContainTimer(second));
    Timers().DeleteTimer(third);
    Timers().DeleteTimer(99);  // unknown: ignored
    Frame(1.f);
    EXPECT_EQ(endless, 5);
}

TEST_F(TimerManagerTest, ALateFrameCallsOnceAndTheNextCallCountsFromIt) {
    std::vector<double> calls;
    Timers().CallActionDelta([&] { calls.push_back(engine::Time::time()); }, 1.f, 0, 0.f);
    Frame(2.5f);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(calls, (std::vector<double>{2.5, 3.5}));

    // An interval of 0 calls at every advance; a negative start is due at once.
    int every = 0, early = 0;
    Timers().CallActionDelta([&] { ++every; }, 0.f, 0, 0.f);
    Timers().CallActionDelta([&] { ++early; }, 1.f, 1, -5.f);
    Frame(0.01f);
    Frame(0.01f);
    EXPECT_EQ(every, 2);
    EXPECT_EQ(early, 1);
}

TEST_F(TimerManagerTest, BadArgumentsAreRejectedAndAThrowingCallbackDoesNotStopTheOthers) {
    engine::LogCapture log;
    EXPECT_EQ(Timers().CallActionDelta([] {}, -1.f, 1, 0.f), 0);
    EXPECT_EQ(Timers().CallActionDelta([] {}, 1.f, -1, 0.f), 0);
    EXPECT_TRUE(log.Contains(TimerManager::kRejectLog, engine::LogLevel::Error));

    int thrown = 0, after = 0;
    Timers().CallActionDelta(
        [&] {
            ++thrown;
            throw std::runtime_error("boom");
        },
        1.f, 2, 0.f);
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
    for (int i = 0; i < 5; ++i) Frame(1.f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    Frame(1.f);
    EXPECT_EQ(calls, 1);

    // A timer added by a callback waits for the next advance; one deleted before its turn is skipped.
    int added = 0, deleted = 0;
    int victim = 0;
    int self = 0;
    self = Timers().CallActionDelta(
        [&] {
            Timers().CallActionDelta([&] { ++added; }, 0.f, 1, 0.f);
            Timers().DeleteTimer(victim);
            Timers().DeleteTimer(self);
        },
        1.f, 0, 0.f);
    victim = Timers().CallActionDelta([&] { ++deleted; }, 1.f, 0, 0.f);
    Frame(1.f);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_FALSE(Timers().ContainTimer(self));
    Frame(0.1f);
    EXPECT_EQ(added, 1);
}

}  // namespace
