/*
 * Covers the life of a single tween: start, delay, loops, pause, completion, kill, failing
 * callbacks, and what becomes of it when its target or the engine state goes away. Tests start a
 * tween, advance frames of 1/60 s and compare the animated value with the fixture's journal of
 * callbacks. A tween made between frames takes its first step on the next frame, so a 1 s tween at
 * normal time scale ends on frame 60. By default it is killed when it completes, though its handle
 * can still be asked about it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenTest : public enginetest::EngineTest {
protected:
    float value = 0;
    std::vector<std::string> journal;

    // A linear float tween on `value`, recording its callbacks.
    Tween Track(float to, float duration) {
        // The value is a fixture member and the callbacks hold `this`, so a test may drop the
        // returned handle and the tween keeps working. OnUpdate stays unset for tests that bring
        // their own.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { journal.push_back("start"); })
            .OnStepComplete([this] { journal.push_back("step"); })
            .OnComplete([this] { journal.push_back("complete"); })
            .OnKill([this] { journal.push_back("kill"); });
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), what));
    }
};

TEST_F(TweenTest, LinearTweenIsHalfwayAtHalfTimeAndCompletesOnTheExactFrame) {
    Tween t = Track(10.f, 1.f);
    Frames(30);
    EXPECT_NEAR(value, 5.f, 1e-4);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5);
    Frames(29);
    EXPECT_LT(value, 10.f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    // Compared exactly: the last step has to land on the end value itself, not on an interpolated
    // one close to it.
    EXPECT_EQ(value, 10.f);
    // Even a tween without loops reports one finished step before it completes, and the automatic
    // kill comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());  // auto-killed
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* tr = GameObject::Create("Mover")->transform();
    // The delay ends at frame 30. Only then does OnStart fire and the start position get read, so
    // the move made at frame 15 counts.
    Tween t = MoveTo(tr, {10, 0, 0}, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([this] {
        journal.push_back("start");
    });
    Frames(15);
    EXPECT_EQ(tr->position().x, 0.f);
    tr->SetPosition({4, 0, 0});  // moved during the delay
    Frames(15);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_NEAR(tr->position().x, 4.f, 1e-3);
    Frames(30);
    EXPECT_NEAR(tr->position().x, 7.f, 1e-3);  // halfway from 4 to 10
    Frames(30);
    EXPECT_EQ(tr->position().x, 10.f);
    // The length leaves out the delay, whereas a sequence counts a child's delay in its own
    // length.
    EXPECT_EQ(t.Duration(), 1.f);
}

// Creates its tween from inside Update, that is, while a frame is already under way.
class TweenMaker : public Behaviour {
public:
    float value = 0;
    Tween tween;
    void Update() override {
        if (!tween)
            tween =
                Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesOnTheNextFrame) {
    auto* maker = GameObject::Create("Maker")->AddComponent<TweenMaker>();
    Frames(1);
    ASSERT_TRUE(maker->tween.IsActive());
    // The tween is already active but has not been stepped, since the frame that creates it does
    // not advance it. The next frame gives it one full step of 1/60.
    EXPECT_EQ(maker->value, 0.f);
    Frames(1);
    EXPECT_NEAR(maker->value, 1.f / 60.f, 1e-6);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes its second while the other
    // does not move at all.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f).SetUpdate(true);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, PausePlayCompleteAndRestart) {
    // Without this the tween would be killed on completion and could not be restarted below.
    Tween t = Track(10.f, 1.f).SetAutoKill(false);
    Frames(30);
    t.Pause();
    Frames(30);
    EXPECT_NEAR(value, 5.f, 1e-4);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(15);
    // Only frames spent playing count: 30 before the pause and 15 after it make 0.75 s.
    EXPECT_NEAR(value, 7.5f, 1e-4);
    t.Complete();
    EXPECT_EQ(value, 10.f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill off
    EXPECT_EQ(Count("complete"), 1);
    t.Restart();
    EXPECT_EQ(value, 0.f);  // back at the start value read the first time
    Frames(30);
    EXPECT_NEAR(value, 5.f, 1e-4);
    Frames(30);
    // One completion came from the Complete call and one from running to the end again. A restart
    // does not report a new start, so that count stays at 1.
    EXPECT_EQ(Count("complete"), 2);
    EXPECT_EQ(Count("start"), 1);
}

// One loop setup and what must hold after the given number of frames, with each loop lasting 60
// frames.
struct LoopCase {
    const char* name;
    // -1 stands for endless.
    int loops;
    LoopType type;
    int frames;
    float expected;
    bool complete;
    // Loops finished by then, the last one included.
    int steps;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAfterFrames) {
    const LoopCase& c = GetParam();
    Tween t = Track(10.f, 1.f).SetLoops(c.loops, c.type);
    Frames(c.frames);
    EXPECT_NEAR(value, c.expected, 1e-3);
    // A tween that completed has been killed by now, yet its handle still reports it as complete.
    EXPECT_EQ(t.IsComplete(), c.complete);
    EXPECT_EQ(Count("step"), c.steps);
    EXPECT_EQ(Count("complete"), c.complete ? 1 : 0);
}

// Yoyo at 75 frames is a quarter into the way back: 10 - 2.5 = 7.5. Incremental begins each loop
// where the last one ended, so 90 frames give 10 + 5 and three loops end at 30. After 615 frames
// ten loops are done; the eleventh runs forwards for Yoyo too, so both endless cases stand at 2.5.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"RestartMidSecondLoop", 2, LoopType::Restart, 90, 5.f, false, 1},
                                           LoopCase{"RestartEnd", 2, LoopType::Restart, 120, 10.f, true, 2},
                                           LoopCase{"YoyoGoingBack", 2, LoopType::Yoyo, 75, 7.5f, false, 1},
                                           LoopCase{"YoyoEndsAtStart", 2, LoopType::Yoyo, 120, 0.f, true, 2},
                                           LoopCase{"IncrementalGoesOn", 3, LoopType::Incremental, 90, 15.f, false, 1},
                                           LoopCase{"IncrementalEnd", 3, LoopType::Incremental, 180, 30.f, true, 3},
                                           LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 615, 2.5f, false, 10},
                                           LoopCase{"EndlessRestart", -1, LoopType::Restart, 615, 2.5f, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// An endless tween has no end to jump to, so Complete leaves it running, and its length reads as
// -1.
TEST_F(TweenTest, EndlessTweensIgnoreComplete) {
    Tween t = Track(10.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    Frames(30);
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), -1.f);
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
    Tween t = Track(10.f, 1.f);
    Frames(30);
    t.Kill();
    Frames(60);
    // A plain kill leaves the value where it was and reports neither a step nor a completion.
    EXPECT_NEAR(value, 5.f, 1e-4);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "kill"}));
    EXPECT_FALSE(t.IsActive());

    journal.clear();
    // The next tween reads its start from this field, so it is put back to 0 to repeat the first
    // run.
    value = 0;
    Tween u = Track(10.f, 1.f);
    Frames(30);
    u.Kill(true);
    EXPECT_EQ(value, 10.f);
    // Killing with completion goes through the normal ending first: the value jumps to 10, then
    // step, complete and kill are reported in that order.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    u.Kill();  // a second kill does nothing
    EXPECT_EQ(Count("kill"), 1);
}

TEST_F(TweenTest, KillFromItsOwnUpdateStopsAtOnce) {
    Tween t = Track(10.f, 1.f);
    // The handle is captured by reference and the kill happens in the middle of the tween's own
    // step. The value grows by 10 / 60 a frame, so it passes 2 after about 12 frames; staying
    // under 3 for the remaining frames shows that no later step ran.
    t.OnUpdate([&] {
        if (value > 2.f) t.Kill();
    });
    Frames(120);
    EXPECT_LT(value, 3.f);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 1);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTargetsTweens) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    int completes = 0;
    MoveTo(a, {10, 0, 0}, 1.f).OnComplete([&] { completes++; });
    ScaleTo(a, 2.f, 1.f).OnComplete([&] { completes++; });
    Tween onB = MoveTo(b, {10, 0, 0}, 1.f);
    Frames(30);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The result is the number of tweens killed: the move and the scale on this target, but not
    // the move on the other one.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(onB.IsPlaying());
    const Vector3 stopped = a->position();
    Frames(30);
    EXPECT_EQ(a->position(), stopped);

    MoveTo(a, {20, 0, 0}, 1.f).OnComplete([&] { completes++; });
    Frames(1);
    // With completion asked for, the target goes straight to its end position after a single frame
    // and the callback fires once.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_EQ(a->position(), (Vector3{20, 0, 0}));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PauseAndPlayByTarget) {
    Transform* a = GameObject::Create("A")->transform();
    Tween t = MoveXTo(a, 10.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Like Kill, Pause and Play by target return how many tweens they touched.
    EXPECT_EQ(Tweens::Pause(a), 1);
    Frames(30);
    EXPECT_NEAR(a->position().x, 5.f, 1e-3);
    EXPECT_EQ(Tweens::Play(a), 1);
    Frames(30);
    EXPECT_EQ(a->position().x, 10.f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesWithoutCallbacks) {
    GameObject* go = GameObject::Create("Gone");
    int calls = 0;
    // The callbacks add 1, 100 and 1000, so the total tells them apart: 10 after ten frames means
    // ten updates and nothing else.
    MoveTo(go->transform(), {10, 0, 0}, 1.f).OnUpdate([&] { calls++; }).OnComplete([&] { calls += 100; }).OnKill([&] {
        calls += 1000;
    });
    // A generic tween keyed to the object: its setter is never called once the object is gone.
    float v = 0;
    int setterCalls = 0;
    Tweens::To([&] { return v; },
               [&](float x) {
                   v = x;
                   setterCalls++;
               },
               1.f, 1.f)
        .SetTarget(go);
    Frames(10);
    EXPECT_EQ(calls, 10);
    Destroy(go);
    // Taken after Destroy and before the next frame, so one more setter call would show up as a
    // difference.
    const int settersBefore = setterCalls;
    Frames(100);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(setterCalls, settersBefore);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ValueTypesThroughGetterAndSetter) {
    int i = 0;
    std::int64_t big = 1'000'000'000'000;
    double d = 0;
    Vector2 v2{};
    Color c = Color::black();
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 3, 1.f).SetEase(Ease::Linear);
    // The change is 7 in a million million. Neighbouring floats are 65536 apart at that size, so a
    // result that passed through float could not end on this number.
    Tweens::To([&] { return big; }, [&](std::int64_t x) { big = x; }, std::int64_t{1'000'000'000'007}, 1.f);
    Tweens::To([&] { return d; }, [&](double x) { d = x; }, 2.0, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2, 4}, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{1, 0.5f, 0, 0}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Half of 3 is 1.5, which becomes 2.
    EXPECT_EQ(i, 2);  // whole numbers round
    EXPECT_NEAR(d, 1.0, 1e-4);
    EXPECT_NEAR(v2.x, 1.f, 1e-4);
    EXPECT_NEAR(v2.y, 2.f, 1e-4);
    EXPECT_NEAR(c.r, 0.5f, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    Frames(30);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(big, 1'000'000'000'007);  // lands exactly
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    value = 3;
    // Relative makes 5 a distance and not a target: 3 + 5 = 8.
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 5.f, 1.f).SetRelative().SetEase(Ease::Linear);
    float speedy = 0;
    // With a speed-based tween the last argument is units per second, and the length follows from
    // the distance once the start is known.
    Tween s = Tweens::To([&] { return speedy; }, [&](float v) { speedy = v; }, 100.f, 50.f)
                  .SetSpeedBased()
                  .SetEase(Ease::Linear);
    Frames(60);
    EXPECT_EQ(value, 8.f);
    EXPECT_NEAR(speedy, 50.f, 1e-3);  // 100 units at 50 per second: 2 s
    EXPECT_EQ(s.Duration(), 2.f);
}

TEST_F(TweenTest, CustomEaseCurve) {
    // Replaces the linear ease set by the helper. The function gets progress from 0 to 1: 0.5
    // squared is 0.25, a quarter of the way to 10.
    Track(10.f, 1.f).SetEase([](float t) { return t * t; });
    Frames(30);
    EXPECT_NEAR(value, 2.5f, 1e-3);
}

// An exception from OnUpdate costs the tween nothing: the value still arrives and completion is
// still reported.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture capture;
    Tween t = Track(10.f, 1.f).OnUpdate([] { throw std::runtime_error("boom"); });
    Frames(60);
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, ThrowingSetterKillsOnlyThatTween) {
    LogCapture capture;
    Tweens::To([] { return 0.f; }, [](float) { throw std::runtime_error("setter"); }, 1.f, 1.f).OnKill([this] {
        journal.push_back("kill");
    });
    Tween fine = Track(10.f, 1.f);
    Frames(60);
    EXPECT_TRUE(capture.Contains("setter", LogLevel::Error));
    EXPECT_EQ(Count("kill"), 1);  // only the healthy tween's own kill at its end
    EXPECT_EQ(value, 10.f);
}

// A setter that fails part way through ends its tween there, logged and without completing.
TEST_F(TweenTest, SetterFailingMidTweenKillsItThere) {
    LogCapture capture;
    int calls = 0;
    Tweens::To([] { return 0.f; },
               [&](float v) {
                   // The throw comes before the assignment, so the value keeps what the second
                   // frame wrote, 2 / 60. The update callback is skipped for the failed step,
                   // which leaves two updates for three setter calls.
                   if (++calls == 3) throw std::runtime_error("third");
                   value = v;
               },
               1.f, 1.f)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { journal.push_back("update"); })
        .OnComplete([this] { journal.push_back("complete"); });
    Frames(60);
    EXPECT_TRUE(capture.Contains("third", LogLevel::Error));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Count("update"), 2);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_NEAR(value, 2.f / 60.f, 1e-6);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DeadTweenLetsGoOfHandlesItsCallbacksHold) {
    // Watches the tween's core without keeping it alive.
    std::weak_ptr<detail::TweenCore> watch;
    {
        Tween t = Track(10.f, 1.f);
        // The stored callback now owns a handle to the tween that owns the callback. Such a ring
        // is freed only if the tween drops its callbacks when it dies.
        t.OnUpdate([t] {});  // the tween holds a handle to itself
        watch = t.Core();
        Frames(2);
        t.Kill();
    }
    // The local handle is gone by now, and one more frame lets the killed tween leave the running
    // list.
    Frames(1);
    EXPECT_TRUE(watch.expired());
}

// The handle is taken by value because a suspended coroutine outlives the call that made it. The
// flag is a bare pointer and must stay valid until the routine ends.
Routine AwaitTween(Tween tween, bool* done) {
    co_await tween.WaitForCompletion();
    *done = true;
}

TEST_F(TweenTest, RoutineWaitsForCompletionOrKill) {
    bool completed = false, killed = false;
    Tween a = Track(1.f, 0.5f);
    float other = 0;
    // Ten seconds long, so within this test only the kill can end the wait.
    Tween b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 10.f);
    RoutineScheduler::Start(nullptr, AwaitTween(a, &completed));
    RoutineScheduler::Start(nullptr, AwaitTween(b, &killed));
    Frames(30);  // tweens run after routines: seen the frame after
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    // A kill without completion releases the waiting routine too, again on the following frame.
    b.Kill();
    Frames(1);
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
    std::vector<float> seen;
    Tweens::Float(2.f, 4.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int calls = 0;
    // Half speed stretches the 1 s tween to 120 frames, while the delayed call keeps to unscaled
    // time and fires at frame 30.
    Time::SetTimeScale(0.5f);
    Tweens::DelayedCall(0.5f, [&] { calls++; });  // unscaled by default
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(120);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 4.f);
    // Index 59 is the value written on frame 60, when 0.5 s of scaled time has passed: 2 + (4 - 2)
    // / 2 = 3.
    EXPECT_NEAR(seen[59], 3.f, 1e-3);  // scaled: half way after 2 s of frames
}

// A reset is not a kill: the tweens vanish without a completion or a kill being reported, and
// later frames do not bring them back.
TEST_F(TweenTest, ResetDropsEveryTweenSilently) {
    Track(10.f, 1.f);
    Frames(10);
    Engine::Reset();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    Frames(60);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 0);
}

TEST_F(TweenTest, EmptyHandleAndNullTargetAreHarmless) {
    LogCapture capture;
    // A missing transform gives an empty handle and a warning. Setting options on an empty handle
    // has no effect, so call chains need no check in between.
    Tween none = MoveTo(nullptr, {1, 1, 1}, 1.f).SetEase(Ease::InQuad).OnComplete([] {});
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
    EXPECT_TRUE(capture.Contains("without a transform", LogLevel::Warning));
}

// Tweens that end leave the running list without changing the order of the rest, however many go.
TEST_F(TweenTest, SurvivorsKeepTheirStepOrderAsOthersLeave) {
    std::vector<int> order;
    std::vector<Tween> tweens;
    for (int i = 0; i < 40; ++i) {
        // The index is captured by value, so each tween signs its steps with its own number. At 10
        // s long, none of them ends by itself during the test.
        tweens.push_back(Tweens::Float(0, 1, 10, [&order, i](float) { order.push_back(i); }));
    }
    Frames(1);
    for (int i = 0; i < 40; ++i) {
        // Keeps 1, 5, 9 and so on up to 37, ten tweens with gaps of three between them.
        if (i % 4 != 1) tweens[static_cast<std::size_t>(i)].Kill();
    }
    Tweens::Float(0, 1, 10, [&order](float) { order.push_back(100); });
    Frames(1);
    // The frame before this clears out the killed tweens and gives the new one its first step.
    // Only the frame after it is compared.
    order.clear();
    Frames(1);
    std::vector<int> expected;
    for (int i = 1; i < 40; i += 4) expected.push_back(i);
    expected.push_back(100);
    EXPECT_EQ(order, expected);
    // The ten survivors and the one added later.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 11);
}

// Ease settings changed while a tween runs take effect at the next step.
TEST_F(TweenTest, EaseChangedMidTweenIsUsedFromTheNextStep) {
    Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f).SetEase(Ease::OutElastic);
    Frames(30, 1.f / 60.f);
    EXPECT_NEAR(value, EaseManager::Evaluate(Ease::OutElastic, 0.5f, 1.f), 1e-4);
    // Only the curve and its two numbers change. Elapsed time carries on, so the next value is the
    // new curve at 31 / 60 and may jump.
    t.SetEase(Ease::OutElastic, 2.f, 0.2f);
    Frames(1, 1.f / 60.f);
    EXPECT_NEAR(value, EaseManager::Evaluate(Ease::OutElastic, 31.f / 60.f, 1.f, 2.f, 0.2f), 1e-4);
    // Leaving the numbers out brings back the defaults; the 2 from the call before does not become
    // the overshoot of this curve.
    t.SetEase(Ease::InOutBack);
    Frames(1, 1.f / 60.f);
    EXPECT_NEAR(value, EaseManager::Evaluate(Ease::InOutBack, 32.f / 60.f, 1.f), 1e-4);
}

}  // namespace
