/*
 * Drives coroutine routines through simulated frames and checks when they resume, in what order,
 * and how they end. A test starts routines on a host component, or with no owner, steps the engine
 * with Frames, and compares a log of strings or a counter that the routines fill. Frame numbers
 * count from zero at the start of a test, and a routine's first step has already run when
 * StartCoroutine returns, so expected values combine one step from the start with those from later
 * frames. The later groups pin down resumption in start order and the sweep that destroys the
 * coroutine frames of stopped routines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// An empty behaviour: the tests need a component to own routines, on a game object they can
// deactivate or destroy.
class Host : public Behaviour {};

class RoutineTest : public enginetest::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so one that destroys or deactivates the host
    // leaves the next with a fresh one.
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNextFrameResumes) {
    // Captures live in the closure object, not in the coroutine frame, so the closure must outlive
    // the last resumption. Keep it a named local: a temporary called inside the StartCoroutine
    // argument would be gone by the first resumption.
    auto routine = [this]() -> Routine {
        steps.push_back("a");
        co_await NextFrame{};
        steps.push_back("b@" + std::to_string(Time::frameCount()));
    };
    auto h = host->StartCoroutine(routine());
    EXPECT_EQ(steps, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(steps.back(), "b@1");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimedWaitsUseScaledOrRealTime) {
    int scaledFrame = -1, realFrame = -1;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(1.0);
        scaledFrame = static_cast<int>(Time::frameCount());
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(1.0);
        realFrame = static_cast<int>(Time::frameCount());
    };
    // At half speed a frame of 1/60 s adds 1/120 s of scaled time: the real-time second ends at
    // frame 60, the scaled one at frame 120. Running 125 frames leaves a few to spare, so a
    // slightly late wake shows as a wrong frame number and not as -1.
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    Frames(125);
    EXPECT_EQ(realFrame, 60);
    EXPECT_EQ(scaledFrame, 120);
}

TEST_F(RoutineTest, PredicateWaitsAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string> order;
    auto until = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        order.push_back("until");
        // flag is still true when this wait begins, so "while" cannot follow in the same frame; it
        // needs the later one in which flag is false.
        co_await WaitWhile([&] { return flag; });
        order.push_back("while");
    };
    auto eof = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        order.push_back("eof@" + std::to_string(Time::frameCount()));
        // Asked for at the end of frame 1, this wait ends with frame 2 and not a second time in
        // frame 1.
        co_await WaitForEndOfFrame{};
        order.push_back("eof@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(until());
    host->StartCoroutine(eof());
    Frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"eof@1", "eof@2"}));
    flag = true;
    Frames(1);
    flag = false;
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"eof@1", "eof@2", "until", "while"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    // The count is passed by value and so copied into the coroutine frame, where it survives the
    // suspensions. With 0 the loop is skipped and the routine ends without suspending.
    auto child = [this](int frames) -> Routine {
        steps.push_back("child start");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        steps.push_back("child end");
    };
    auto parent = [this, child]() -> Routine {
        co_await child(0);  // ends in its first step: no frame lost
        steps.push_back("after instant child");
        // The child resumes in frames 1 and 2 and ends in the second; the parent goes on in that
        // same frame, hence "after child@2".
        co_await child(2);
        steps.push_back("after child@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"child start", "child end", "after instant child", "child start"}));
    Frames(2);
    EXPECT_EQ(steps.back(), "after child@2");

    steps.clear();
    // Waits, through its handle, on a routine that already runs by itself, where parent awaits a
    // Routine it has just created.
    auto waiter = [this](RoutineHandle other) -> Routine {
        co_await other;
        steps.push_back("other done");
    };
    auto other = host->StartCoroutine(child(1));
    host->StartCoroutine(waiter(other));
    // The child ends in this frame, and its waiter goes on without needing a further one.
    Frames(1);
    EXPECT_EQ(steps.back(), "other done");
}

TEST_F(RoutineTest, StoppedByHandleAllDeactivationAndDestroyButNotByDisable) {
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    // One tick comes from the start and one from each frame, so two frames give 1 + 2 = 3.
    auto h = host->StartCoroutine(counter());
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3) << "disabling the behaviour alone keeps its routines";
    host->StopCoroutine(h);
    Frames(1);
    EXPECT_EQ(ticks, 3);

    host->SetEnabled(true);
    host->StartCoroutine(counter());
    host->StartCoroutine(counter());
    // The count drops as soon as the routines are stopped, with no frame in between; deactivating
    // and destroying the owner below act just as promptly.
    host->StopAllCoroutines();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);

    host->StartCoroutine(counter());
    host->gameObject()->SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    {
        LogCapture log;
        EXPECT_FALSE(host->StartCoroutine(counter()).IsRunning()) << "no routines on inactive objects";
    }
    host->gameObject()->SetActive(true);
    host->StartCoroutine(counter());
    Destroy(host->gameObject());
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    Frames(1);
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtTheNextSuspension) {
    // Filled when StartCoroutine returns, which is after the first step. The routine therefore
    // waits a frame before it uses the handle; in the first step it would still be empty.
    RoutineHandle self;
    bool ranOn = false, resumed = false;
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        host->StopCoroutine(self);
        ranOn = true;  // the step in progress finishes
        co_await NextFrame{};
        resumed = true;
    };
    self = host->StartCoroutine(routine());
    Frames(3);
    EXPECT_TRUE(ranOn);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(self.IsRunning());

    // Destroying the owner from inside its own routine.
    bool afterDestroy = false;
    // Here the owner goes during the first step, inside StartCoroutine itself. The routine is not
    // resumed from the co_await that follows.
    auto destroyer = [&]() -> Routine {
        Destroy(host->gameObject());
        co_await NextFrame{};
        afterDestroy = true;
    };
    host->StartCoroutine(destroyer());
    Frames(2);
    EXPECT_FALSE(afterDestroy);
}

TEST_F(RoutineTest, ThrowEndsOnlyThatRoutine) {
    LogCapture log;
    int other = 0;
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    auto good = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame{};
        }
    };
    // The throwing routine starts first and so fails in frame 1 ahead of the other's turn. The
    // other still gets its step from the start plus three frames, 1 + 3 = 4, and the exception's
    // text ends up in the error log.
    auto h = host->StartCoroutine(bad());
    host->StartCoroutine(good());
    Frames(3);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(other, 4);
    EXPECT_TRUE(log.Contains("routine failed", LogLevel::Error));
}

TEST_F(RoutineTest, OwnerlessRoutinesEndWithReset) {
    int n = 0;
    auto routine = [&]() -> Routine {
        for (;;) {
            ++n;
            co_await WaitForSeconds(0.1);
        }
    };
    // With no owner there is no component whose destruction would end the routine, so
    // Engine::Reset has to. At 1/60 s a frame the 0.1 s wait takes 6 frames: n is 1 at the start,
    // 2 at frame 6 and 3 at frame 12.
    auto h = RoutineScheduler::Start(nullptr, routine());
    Frames(12);
    EXPECT_EQ(n, 3);
    Engine::Reset();
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace

namespace {

class RoutineOrderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> order;
};

// Frees its note when its frame is destroyed.
struct Goodbye {
    // Must outlive the coroutine frame that holds the note, since the destructor writes through
    // it.
    std::vector<std::string>* order;
    std::string name;
    // Gives one entry per note as long as notes are built in place, as the waiters do; a copy
    // would add a second.
    ~Goodbye() { order->push_back(name + " gone"); }
};

// Due routines go on in the order they were started, whatever they wait on and whenever their
// waits fall due within the frame.
TEST_F(RoutineOrderTest, DueRoutinesResumeInStartOrderAcrossWaitKinds) {
    bool flag = true;
    auto timed = [this](std::string name, double seconds) -> Routine {
        co_await WaitForSeconds(seconds);
        order.push_back(name);
    };
    auto real = [this](std::string name, double seconds) -> Routine {
        co_await WaitForSecondsRealtime(seconds);
        order.push_back(name);
    };
    auto until = [this, &flag](std::string name) -> Routine {
        // flag is true from the beginning, yet the wait still suspends: were it to go straight on,
        // "until" would be logged inside StartCoroutine, ahead of the others.
        co_await WaitUntil([&flag] { return flag; });
        order.push_back(name);
    };
    auto next = [this](std::string name) -> Routine {
        co_await NextFrame{};
        order.push_back(name);
    };
    host->StartCoroutine(timed("late-expiry", 0.03));
    host->StartCoroutine(next("next"));
    host->StartCoroutine(real("real", 0.01));
    host->StartCoroutine(timed("early-expiry", 0.001));
    host->StartCoroutine(until("until"));
    // A frame of 0.05 s outlasts the waits of 0.03, 0.01 and 0.001 s. Sorted by expiry they would
    // come out as early-expiry, real, late-expiry; the expected list follows the starts above
    // instead.
    Frames(1, 0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"late-expiry", "next", "real", "early-expiry", "until"}));
}

TEST_F(RoutineOrderTest, ZeroWaitRegisteredThisFrameWaitsForTheNext) {
    auto timed = [this]() -> Routine {
        // A wait of zero still suspends, so order is empty after the start and the entry comes in
        // frame 1.
        co_await WaitForSeconds(0);
        order.push_back("at " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(timed());
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"at 1"}));
}

// A timed routine that goes round again waits its full time anew each pass.
TEST_F(RoutineOrderTest, RepeatingTimedWaitsFireOncePerPeriod) {
    int fired = 0;
    auto loop = [&fired]() -> Routine {
        for (;;) {
            co_await WaitForSeconds(0.1);
            ++fired;
        }
    };
    host->StartCoroutine(loop());
    // 60 frames of 0.01 s make 0.6 s, or six periods of 0.1 s. A wait that kept its old deadline
    // would be due again on each following frame and give a far larger count.
    Frames(60, 0.01f);
    EXPECT_EQ(fired, 6);
}

// A stopped routine on a long wait is gone from the count at once and its frame is destroyed
// in the same frame, not when its wait would have ended.
TEST_F(RoutineOrderTest, StoppedTimedRoutineFrameGoesAtTheNextSweep) {
    auto waiter = [this](std::string name) -> Routine {
        Goodbye note{&order, name};
        co_await WaitForSeconds(1e9);
    };
    RoutineHandle a = host->StartCoroutine(waiter("a"));
    RoutineHandle b = host->StartCoroutine(waiter("b"));
    EXPECT_EQ(RoutineScheduler::Count(), 2u);
    // Stopped in reverse, so that the final list can tell start order from stop order.
    RoutineScheduler::Stop(b);
    RoutineScheduler::Stop(a);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a gone", "b gone"}));  // in start order
}

// A routine that switches between a timed wait and a polled one is resumed exactly once per due wait.
TEST_F(RoutineOrderTest, SwitchingBetweenTimedAndPolledWaitsResumesOnce) {
    int steps = 0;
    auto mixed = [&steps]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            ++steps;
            co_await WaitForSeconds(0.02);
            ++steps;
        }
    };
    host->StartCoroutine(mixed());
    // Frame 1 ends the NextFrame wait at 0.01 s and begins a timed one due at 0.03 s, so frame 2
    // adds nothing and frame 3 makes steps 2. A pass takes three frames, so the ten further frames
    // cover the six that the other two passes need.
    Frames(1, 0.01f);
    EXPECT_EQ(steps, 1);
    Frames(1, 0.01f);
    EXPECT_EQ(steps, 1);
    Frames(1, 0.01f);
    EXPECT_EQ(steps, 2);
    Frames(10, 0.01f);
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace

namespace {

class RoutineSweepTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> order;
};

// Whether a few or most routines stop in one frame, their frames go in start order, and the
// routines left go on waking and stop by handle or by owner afterwards.
TEST_F(RoutineSweepTest, StoppedFramesGoInStartOrderAndTheRestRunOn) {
    struct Case {
        int total;
        std::vector<int> stopped;  // in the order they are stopped
        // Picks how the surviving routines are stopped: through the owner with StopAllCoroutines,
        // or one handle at a time.
        bool restByOwner;
    };
    const std::vector<Case> cases = {
        {40, {30, 10}, false},
        {40,
         {39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25,
          24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
         true},
        {3, {2, 0}, false},
    };
    for (const Case& c : cases) {
        order.clear();
        // Sized before the routines start, because each keeps a pointer to its element and a
        // reallocation would leave it dangling. The routines must be gone by the end of the pass,
        // as wakes and the waiter closure are local to it.
        std::vector<int> wakes(static_cast<std::size_t>(c.total), 0);
        auto waiter = [this](int i, int* woke) -> Routine {
            Goodbye note{&order, std::to_string(i)};
            for (;;) {
                co_await WaitForSeconds(0.01);
                ++*woke;
            }
        };
        std::vector<RoutineHandle> handles;
        for (int i = 0; i < c.total; ++i) handles.push_back(host->StartCoroutine(waiter(i, &wakes[i])));
        for (int i : c.stopped) RoutineScheduler::Stop(handles[static_cast<std::size_t>(i)]);
        // The 0.02 s step exceeds the 0.01 s wait, so a running routine wakes once per frame: once
        // here and twice below, which gives 3. The stopped ones were stopped before their first
        // frame and stay at 0.
        Frames(1, 0.02f);
        // Routines start in index order, so sorting the stopped indices gives the start order: {2,
        // 0} must yield "0 gone", "2 gone", and leaves 1 for the second half.
        std::vector<int> sorted = c.stopped;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> expected;
        for (int i : sorted) expected.push_back(std::to_string(i) + " gone");
        EXPECT_EQ(order, expected) << c.total;

        std::vector<int> rest;
        for (int i = 0; i < c.total; ++i) {
            if (std::find(sorted.begin(), sorted.end(), i) == sorted.end()) rest.push_back(i);
        }
        Frames(2, 0.02f);
        for (int i : rest) EXPECT_EQ(wakes[static_cast<std::size_t>(i)], 3) << i;
        for (int i : sorted) EXPECT_EQ(wakes[static_cast<std::size_t>(i)], 0) << i;

        order.clear();
        if (c.restByOwner) {
            host->StopAllCoroutines();
        } else {
            // Stops the rest last to first, so that matching the ascending list again shows start
            // order and not stop order.
            for (auto i = rest.rbegin(); i != rest.rend(); ++i)
                RoutineScheduler::Stop(handles[static_cast<std::size_t>(*i)]);
        }
        Frames(1);
        expected.clear();
        for (int i : rest) expected.push_back(std::to_string(i) + " gone");
        EXPECT_EQ(order, expected) << c.total;
        EXPECT_EQ(RoutineScheduler::Count(), 0u);
    }
}

}  // namespace
