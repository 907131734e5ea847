/*
 * Drives the scheduler frame by frame and checks when delayed, named and frame-counted tasks, wait
 * locks and repeating timers fire. Each test starts with a fresh host component registered through
 * Init, and tasks append a label to a shared list, so both the number and the order of runs can be
 * checked. Frames moves game time on by a sixtieth of a second per frame unless a step is given,
 * and expectations sit a few frames either side of a due time to allow for rounding. The repeating
 * timers move only when UpdateSleep is called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/time/GameScheduler.h"

namespace {

// An empty component is enough: the scheduler only needs something alive to carry its routines.
class Host : public engine::Behaviour {};

// Schedules from inside its first Update and notes the frame's phases.
class PhaseProbe : public engine::Behaviour {
public:
    // Must be set before the first frame, because Update and LateUpdate use it without a check.
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        journal->push_back("update");
        // Only the first Update schedules, so the task shows up once in the journal.
        if (!scheduled) {
            scheduled = true;
            GameScheduler::Schedule(0.f, [this] { journal->push_back("task"); });
        }
    }
    void LateUpdate() override { journal->push_back("late"); }
    bool scheduled = false;
};

class GameSchedulerTest : public foundationtest::FoundationTest {
protected:
    // The base set-up comes first, since the host object is created in the engine state it
    // prepares.
    void SetUp() override {
        FoundationTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        GameScheduler::Init(host);
    }
    Host* host = nullptr;
    std::vector<std::string> runs;
    // The label is copied into the task, so it outlives this call; the task also uses the fixture,
    // which must still exist when it runs.
    Task Note(std::string what) {
        return [this, what] { runs.push_back(what); };
    }
};

TEST_F(GameSchedulerTest, ShortDelaysRunAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    engine::GameObject::Create("Probe")->AddComponent<PhaseProbe>()->journal = &journal;
    Frames(1);
    // A zero delay asked for during Update still runs in that same frame, but after every
    // LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "task"}));

    GameScheduler::Schedule(0.015f, Note("a"));
    EXPECT_TRUE(runs.empty());
    Frames(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"a"}));
}

TEST_F(GameSchedulerTest, LongerDelaysWaitGameTime) {
    // 0.016 is just long enough to be timed, unlike 0.015 above. One step of 0.01 s falls short of
    // it; the second reaches 0.02 s and the task runs.
    GameScheduler::Schedule(0.016f, Note("a"));
    Frames(1, 0.01f);
    EXPECT_TRUE(runs.empty());
    Frames(1, 0.01f);
    EXPECT_EQ(runs, (std::vector<std::string>{"a"}));

    // At half speed 100 frames give about 0.83 s of game time, too little for a delay of 1 s; 125
    // frames give about 1.04 s.
    engine::Time::SetTimeScale(0.5f);
    GameScheduler::Schedule(1.f, Note("b"));
    Frames(100);
    EXPECT_EQ(runs.size(), 1u);
    Frames(25);
    EXPECT_EQ(runs.back(), "b");
}

TEST_F(GameSchedulerTest, NamedScheduleIsReplacedStoppedAndUnregistered) {
    GameScheduler::Schedule("spin", 1.f, Note("a"));
    EXPECT_TRUE(GameScheduler::ScheduleExist("spin"));
    Frames(30);
    GameScheduler::Schedule("spin", 1.f, Note("b"));
    // 85 frames after the first call "a" would have been due, while "b" has waited only 55 frames,
    // or 0.92 s. An empty list therefore proves that "a" was cancelled and that the delay began
    // again.
    Frames(55);
    EXPECT_TRUE(runs.empty());
    Frames(10);
    EXPECT_EQ(runs, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(GameScheduler::ScheduleExist("spin"));
    Frames(60);
    EXPECT_EQ(runs.size(), 1u);  // a never ran

    GameScheduler::Schedule("stop", 0.5f, Note("c"));
    GameScheduler::StopSchedule("stop");
    // Stopping an unknown name must be accepted quietly.
    GameScheduler::StopSchedule("never-registered");
    EXPECT_FALSE(GameScheduler::ScheduleExist("stop"));
    Frames(60);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(GameSchedulerTest, ATaskThatSchedulesItsOwnNameKeepsTheNewOneRegistered) {
    int runsLeft = 2;
    Task again;
    // The task refers to itself by reference so that it can schedule itself again; it must be
    // stopped before this local goes out of scope.
    again = [&] {
        runs.push_back("tick");
        if (--runsLeft > 0) GameScheduler::Schedule("loop", 0.1f, again);
    };
    GameScheduler::Schedule("loop", 0.1f, again);
    // The delay is about 6 frames, so 7 allow one run. That run registers "loop" anew while the
    // old entry is finishing, and the clean-up after the task must not take the new entry away.
    Frames(7);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(GameScheduler::ScheduleExist("loop"));
    GameScheduler::StopSchedule("loop");
    Frames(20);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(GameSchedulerTest, FrameCountedRuns) {
    // A count of 0 runs the task inside the call itself, before any frame passes.
    GameScheduler::Schedule(Note("now"), 0);
    EXPECT_EQ(runs, (std::vector<std::string>{"now"}));
    GameScheduler::Schedule(Note("one"), 1);
    GameScheduler::Schedule(Note("three"), 3);
    Frames(1);
    EXPECT_EQ(runs.back(), "one");
    Frames(1);
    // After two frames "three" is still waiting: a count of 3 means the third frame after the
    // call.
    EXPECT_EQ(runs.size(), 2u);
    Frames(1);
    EXPECT_EQ(runs.back(), "three");
}

TEST_F(GameSchedulerTest, WaitLocks) {
    bool free = false;
    // Nothing holds this name, so the wait is already complete and the callback runs at once,
    // without a frame.
    GameScheduler::DoWait("never").Then([&] { free = true; });
    EXPECT_TRUE(free);

    GameScheduler::WaitLock("popup", 10000.f);
    bool unlocked = false;
    GameScheduler::DoWait("popup").Then([&] { unlocked = true; });
    Frames(120);
    EXPECT_FALSE(unlocked);
    // The argument is a delay counted from now and replaces the 10000 s still left. The lock holds
    // at 55 frames (0.92 s) and is gone by 65 (1.08 s).
    GameScheduler::WaitUnlock("popup", 1.f);
    Frames(55);
    EXPECT_FALSE(unlocked);
    Frames(10);
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(GameScheduler::LockDuration("popup"), 0.f);
}

TEST_F(GameSchedulerTest, WaitWithoutResetExtendsFromTheFirstStart) {
    GameScheduler::Wait("show", 3.f, false);
    Frames(60);
    // The second call adds its 2 s to the first 3 s, and the total of 5 s still counts from the
    // first start. The lock thus holds at 295 frames (4.92 s) and has ended by 305 (5.08 s).
    GameScheduler::Wait("show", 2.f, false);
    EXPECT_FLOAT_EQ(GameScheduler::LockDuration("show"), 5.f);
    bool done = false;
    GameScheduler::DoWait("show").Then([&] { done = true; });
    Frames(235);
    EXPECT_FALSE(done);
    Frames(10);
    EXPECT_TRUE(done);
}

// Without a host the three Schedule calls and WaitLock each give one warning and start nothing.
// The lock is still recorded, with no routine to end it, so a wait on it stays pending.
TEST_F(GameSchedulerTest, NoHostWarnsAndSkips) {
    GameScheduler::Init(nullptr);
    engine::LogCapture log;
    GameScheduler::Schedule(0.f, Note("a"));
    GameScheduler::Schedule("named", 0.f, Note("b"));
    GameScheduler::Schedule(Note("c"), 2);
    GameScheduler::WaitLock("lock", 1.f);
    auto pending = GameScheduler::DoWait("lock");
    Frames(120);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(GameScheduler::ScheduleExist("named"));
    EXPECT_TRUE(pending.IsPending());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

// Named and unnamed tasks alike are dropped when the host object is destroyed before they are due.
TEST_F(GameSchedulerTest, RoutinesDieWithTheirHost) {
    GameScheduler::Schedule(0.5f, Note("a"));
    GameScheduler::Schedule("named", 0.5f, Note("b"));
    engine::Destroy(host->gameObject());
    Frames(60);
    EXPECT_TRUE(runs.empty());
}

// While a named task runs its name is still registered; it goes once the task returns, unless the
// task stopped it or put a new one in its place.
TEST_F(GameSchedulerTest, NamedTaskSeesItsOwnNameWhileRunning) {
    std::vector<bool> seen;
    GameScheduler::Schedule("self", 0.1f, [&] { seen.push_back(GameScheduler::ScheduleExist("self")); });
    // A task that stops its own name runs on to its end: the lines after StopSchedule still take
    // effect, and "other" is scheduled from here.
    GameScheduler::Schedule("stopper", 0.1f, [&] {
        GameScheduler::StopSchedule("stopper");
        seen.push_back(GameScheduler::ScheduleExist("stopper"));
        GameScheduler::Schedule("other", 0.5f, Note("other"));
    });
    Frames(7);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(GameScheduler::ScheduleExist("self"));
    EXPECT_FALSE(GameScheduler::ScheduleExist("stopper"));
    EXPECT_TRUE(GameScheduler::ScheduleExist("other"));
    Frames(31);
    EXPECT_EQ(runs, (std::vector<std::string>{"other"}));
    EXPECT_FALSE(GameScheduler::ScheduleExist("other"));
}

// Names are reused many times over without mixing up their tasks, and a forgotten table leaves
// running tasks harmless.
TEST_F(GameSchedulerTest, ManyNamesRescheduledAndStoppedKeepTheirOwnTasks) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i)
            GameScheduler::Schedule("n" + std::to_string(i), 0.5f,
                                    Note("r" + std::to_string(round) + "n" + std::to_string(i)));
    }
    for (int i = 0; i < 50; i += 2) GameScheduler::StopSchedule("n" + std::to_string(i));
    // 150 calls on 50 names leave one routine per name, and stopping the even ones leaves 25. The
    // count shows that replaced routines are really removed and not merely ignored when they come
    // due.
    EXPECT_EQ(engine::RoutineScheduler::Count(), 25u);
    Frames(31);
    ASSERT_EQ(runs.size(), 25u);
    // Tasks due at the same time run in the order they were scheduled, from the last round only.
    EXPECT_EQ(runs.front(), "r2n1");
    EXPECT_EQ(runs.back(), "r2n49");
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(GameScheduler::ScheduleExist("n" + std::to_string(i)));

    GameScheduler::Schedule("left", 0.5f, Note("left"));
    // This empties the name table but does not stop the routine already waiting. When that old
    // "left" finishes, it must not remove the new entry of the same name.
    GameScheduler::Reset();
    GameScheduler::Init(host);
    GameScheduler::Schedule("left", 1.f, Note("new"));
    Frames(31);
    EXPECT_EQ(runs.back(), "left");
    EXPECT_TRUE(GameScheduler::ScheduleExist("left"));  // the new one, still waiting
    Frames(31);
    EXPECT_EQ(runs.back(), "new");
    EXPECT_FALSE(GameScheduler::ScheduleExist("left"));
}

// An exception ends only the task that threw it: one error is logged, the task due at the same
// time still runs, and no routine stays behind.
TEST_F(GameSchedulerTest, ThrowingTaskIsLoggedAndLaterTasksRun) {
    engine::LogCapture log;
    GameScheduler::Schedule(0.1f, [] { throw std::runtime_error("boom"); });
    GameScheduler::Schedule(0.1f, Note("after"));
    Frames(7);
    EXPECT_EQ(runs, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// Repeating timers belong to a host and a name, and take their time from the value passed to
// UpdateSleep, so these tests need no frames.
class SleepTest : public GameSchedulerTest {};

TEST_F(SleepTest, RepeatCountsAndRemoval) {
    // The last argument is the number of runs: 0 means none, and -1 repeats until the timer is
    // cleared.
    GameScheduler::Sleep(host, "never", 1.f, Note("never"), 0);
    GameScheduler::Sleep(host, "twice", 1.f, Note("twice"), 2);
    GameScheduler::Sleep(host, "always", 1.f, Note("always"), -1);
    for (int i = 0; i < 4; ++i) GameScheduler::UpdateSleep(host, 1.f);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "never"), 0);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "twice"), 2);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "always"), 4);
    // Order of first setting.
    EXPECT_EQ(runs.front(), "twice");
}

TEST_F(SleepTest, OneRunPerUpdateKeepingTheSurplus) {
    GameScheduler::Sleep(host, "t", 1.f, Note("t"), -1);
    // Three periods pass in one call, yet the task runs once and 2 s are kept. The two calls with
    // zero time each use up one more period, and the third finds nothing left.
    GameScheduler::UpdateSleep(host, 3.f);
    EXPECT_EQ(runs.size(), 1u);
    GameScheduler::UpdateSleep(host, 0.f);
    GameScheduler::UpdateSleep(host, 0.f);
    EXPECT_EQ(runs.size(), 3u);
    GameScheduler::UpdateSleep(host, 0.f);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(SleepTest, ReplaceClearAndRearmFromTheTask) {
    GameScheduler::Sleep(host, "t", 1.f, Note("old"), -1);
    GameScheduler::UpdateSleep(host, 0.5f);
    GameScheduler::Sleep(host, "t", 1.f, Note("new"), -1);  // progress starts over
    // 0.5 + 0.6 would have passed the 1 s period had the replacement kept the old progress.
    GameScheduler::UpdateSleep(host, 0.6f);
    EXPECT_TRUE(runs.empty());
    GameScheduler::UpdateSleep(host, 0.5f);
    EXPECT_EQ(runs, (std::vector<std::string>{"new"}));
    GameScheduler::ClearSleep(host, "t");
    GameScheduler::ClearSleep(host, "missing");
    GameScheduler::UpdateSleep(host, 5.f);
    EXPECT_EQ(runs.size(), 1u);

    // The last run of a one-shot timer sets it up again: the new one stays.
    GameScheduler::Sleep(
        host, "once", 1.f,
        [this] {
            runs.push_back("once");
            // This happens during the timer's last permitted run. Removing the spent timer
            // afterwards must not remove the one set here under the same name.
            GameScheduler::Sleep(host, "once", 1.f, Note("again"), 1);
        },
        1);
    GameScheduler::UpdateSleep(host, 1.f);
    GameScheduler::UpdateSleep(host, 1.f);
    EXPECT_EQ(runs.back(), "again");

    GameScheduler::Sleep(host, "x", 1.f, Note("x"), -1);
    GameScheduler::ClearAllSleep(host);
    GameScheduler::UpdateSleep(host, 1.f);
    EXPECT_EQ(runs.back(), "again");
    // A null host is accepted and does nothing.
    GameScheduler::UpdateSleep(nullptr, 1.f);
}

}  // namespace
