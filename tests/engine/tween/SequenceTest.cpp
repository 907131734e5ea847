/*
 * Builds timelines out of tweens, gaps and callbacks, steps them in frames of 1/60 s and checks
 * values, lengths and firing order. The fixture's tweens write plain floats and add their name and
 * the frame number to a journal when they complete, so one comparison of the journal proves both
 * order and timing. Sequences are put together before the first frame runs, because one that has
 * started refuses additions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class SequenceTest : public enginetest::EngineTest {
protected:
    std::vector<std::string> journal;

    // Notes what happened with the frame number.
    TweenCallback Note(std::string what) {
        // The text is copied into the callback, but the frame number is read when it fires, so an
        // entry tells when something happened and not when it was set up.
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    // Both lambdas keep the raw pointer, so the float has to stay alive for as long as the tween
    // can still be stepped.
    Tween Linear(float* v, float to, float duration, std::string name) {
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, to, duration)
            .SetEase(Ease::Linear)
            .OnComplete(Note(std::move(name)));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunInTimeOrder) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback(Note("begin"))
        .Append(Linear(&a, 1, 1.f, "A"))           // 0 .. 1
        .Join(Linear(&b, 1, 0.5f, "B"))            // 0 .. 0.5
        .AppendInterval(0.5f)                      // 1 .. 1.5
        .AppendCallback(Note("afterInterval"))     // 1.5
        .Insert(0.25f, Linear(&c, 1, 0.25f, "C"))  // 0.25 .. 0.5
        .Append(Linear(&d, 1, 0.5f, "D"))          // 1.5 .. 2
        .OnComplete(Note("sequence"));
    // Only appended parts add up here: 1 + 0.5 + 0.5. The joined and inserted tweens end inside
    // that span and leave the length alone.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Frames(14);
    EXPECT_EQ(c, 0.f);  // not reached before 0.25 s
    EXPECT_NEAR(a, 14.f / 60.f, 1e-4);
    // B lasts half a second, so it covers twice the ground of A in the same 14 frames.
    EXPECT_NEAR(b, 28.f / 60.f, 1e-4);
    Frames(106);
    // The callback at time 0 fires with the first step, hence frame 1. B and C both end at 0.5 s
    // and so share frame 30, and the sequence reports its own completion after its last child's.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin@1", "B@30", "C@30", "A@60", "afterInterval@90", "D@120",
                                                 "sequence@120"}));
    EXPECT_EQ(d, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachStepReadsItsStartValueWhenReached) {
    Transform* box = GameObject::Create("Box")->transform();
    Sequence s = Tweens::Sequence();
    s.Append(ScaleTo(box, 1.05f, 0.2f).SetEase(Ease::Linear))
        .Append(ScaleTo(box, 0.7f, 0.3f).SetEase(Ease::Linear))
        .Append(ScaleTo(box, 1.2f, 0.3f).SetEase(Ease::Linear));
    Frames(21);  // 0.35 s: half way through the second step
    // 1.05 + (0.7 - 1.05) / 2 = 0.875. A start value read while building, when the scale was still
    // 1, would give 0.85 here.
    EXPECT_NEAR(box->localScale().x, 0.875f, 1e-3);
    Frames(27);
    EXPECT_EQ(box->localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, PrependAndPrependIntervalMoveTheRestLater) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    // Each prepend goes to the very front, so the calls read backwards: B takes 0 to 0.25 s, the
    // gap 0.25 to 0.75 s, and A 0.75 to 1.75 s, which is frame 105.
    s.Append(Linear(&a, 1, 1.f, "A")).PrependInterval(0.5f).Prepend(Linear(&b, 1, 0.25f, "B"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Frames(30);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(a, 0.f);  // starts at 0.75 s
    Frames(75);
    EXPECT_EQ(journal, (std::vector<std::string>{"B@15", "A@105"}));
}

TEST_F(SequenceTest, DelayOfANestedTweenShiftsItOnTheTimeline) {
    float a = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Linear(&a, 1, 0.5f, "A").SetDelay(0.5f));
    // The delay counts towards the length: 0.5 s of waiting and 0.5 s of movement.
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Frames(29);
    EXPECT_EQ(a, 0.f);
    Frames(31);
    EXPECT_EQ(a, 1.f);
}

// A callback at time 0 runs once per loop, so "first" appears three times. The step callback also
// fires for the last loop, just before the single completion.
TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEachLoop) {
    float a = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback(Note("first"))
        .Append(Linear(&a, 10, 1.f, "A"))
        .AppendCallback(Note("last"))
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("done"));
    Frames(90);
    EXPECT_NEAR(a, 5.f, 1e-3);  // half way through the second loop, from the start again
    Frames(90);
    // A frame that ends a loop also starts the next one before the loop's own callbacks run.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first@1", "A@60", "last@60", "first@60", "step@60", "A@120", "last@120",
                                        "first@120", "step@120", "A@180", "last@180", "step@180", "done@180"}));
    EXPECT_EQ(a, 10.f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float a = 0;
    Sequence s = Tweens::Sequence();
    // One pass is 1 s long: the tween, the callback at 0.5 s, then an empty half second in which
    // the value rests at 10 in both directions.
    s.Append(Linear(&a, 10, 0.5f, "A")).AppendCallback(Note("mid")).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_EQ(a, 10.f);
    Frames(45);  // 1.25 s: going back, timeline at 0.75 s
    EXPECT_EQ(a, 10.f);
    Frames(15);  // 1.5 s: timeline at 0.5 s
    EXPECT_NEAR(a, 10.f, 1e-3);
    Frames(15);  // 1.75 s: timeline at 0.25 s
    EXPECT_NEAR(a, 5.f, 1e-3);
    Frames(15);
    EXPECT_EQ(a, 0.f);
    // The way back crosses the callback at 1.5 s, frame 90, and fires it again, while A reports
    // completion on the forward pass only.
    EXPECT_EQ(journal, (std::vector<std::string>{"A@30", "mid@30", "mid@90"}));
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, ZeroLengthSetIsUndoneWhenTheTimelineGoesBack) {
    Transform* t = GameObject::Create("Set")->transform();
    Sequence s = Tweens::Sequence();
    // A tween of zero length acts as a set at 0.5 s on the timeline. It must remember the old
    // scale, or the backward pass could not restore 1.
    s.AppendInterval(0.5f).Append(ScaleTo(t, 0.5f, 0.f)).AppendInterval(0.5f).SetLoops(2, LoopType::Yoyo);
    Frames(20);
    EXPECT_EQ(t->localScale().x, 1.f);
    Frames(25);  // 0.75 s
    EXPECT_EQ(t->localScale().x, 0.5f);
    Frames(60);  // 1.75 s: back before the set
    EXPECT_EQ(t->localScale().x, 1.f);

    // Restart loops rewind through it and set it again.
    Transform* u = GameObject::Create("Restarted")->transform();
    Sequence r = Tweens::Sequence();
    r.Append(ScaleTo(u, 0.5f, 0.f)).Append(ScaleTo(u, 2.f, 1.f).SetEase(Ease::Linear)).SetLoops(2);
    Frames(90);
    // 1.5 s is half way through the second pass, counted from the scale that was set: 0.5 + (2 -
    // 0.5) / 2 = 1.25.
    EXPECT_NEAR(u->localScale().x, 1.25f, 1e-3);
}

TEST_F(SequenceTest, EndlessSequence) {
    int passes = 0;
    Sequence s = Tweens::Sequence();
    s.AppendInterval(0.5f).AppendCallback([&] { passes++; }).SetLoops(-1);
    Frames(300);
    // 5 s hold ten passes of 0.5 s, and the tenth callback falls on frame 300 itself because it
    // sits at the very end of the pass.
    EXPECT_EQ(passes, 10);
    EXPECT_TRUE(s.IsPlaying());
    s.Kill();
    Frames(60);
    EXPECT_EQ(passes, 10);
}

TEST_F(SequenceTest, NestedSequencesAndEase) {
    float a = 0, b = 0;
    Sequence inner = Tweens::Sequence();
    inner.Append(Linear(&a, 1, 0.5f, "A"));
    Sequence outer = Tweens::Sequence();
    // Once appended, the inner sequence follows the outer timeline. Left to its own clock it would
    // finish A at frame 30 and not at frame 60.
    outer.AppendInterval(0.5f).Append(inner).Append(Linear(&b, 1, 0.5f, "B")).OnComplete(Note("outer"));
    Frames(45);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    Frames(45);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@60", "B@90", "outer@90"}));

    // The sequence's own ease shapes its whole timeline.
    float c = 0;
    Sequence eased = Tweens::Sequence();
    eased.Append(Linear(&c, 1, 1.f, "C")).SetEase(Ease::InQuad);
    Frames(30);
    // At half time InQuad gives 0.5 * 0.5, so the timeline stands at 0.25 s and the linear child
    // with it.
    EXPECT_NEAR(c, 0.25f, 1e-3);
}

TEST_F(SequenceTest, TargetDestroyedInsideTheSequenceKillsItSilently) {
    GameObject* go = GameObject::Create("Gone");
    int calls = 0;
    Sequence s = Tweens::Sequence();
    // The three callbacks share one counter, so a zero shows that neither the later step, the
    // completion nor the kill was reported.
    s.Append(MoveXTo(go->transform(), 5.f, 1.f))
        .AppendCallback([&] { calls++; })
        .OnComplete([&] { calls++; })
        .OnKill([&] { calls++; });
    Frames(10);
    Destroy(go);
    Frames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    LogCapture capture;
    float a = 0, b = 0;
    Tween child = Linear(&a, 1, 1.f, "A");
    Sequence s = Tweens::Sequence();
    s.Append(child);
    child.Kill();  // ignored: the sequence controls it
    child.Pause();
    // A nested tween is not counted on its own; only the sequence is.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3);
    // Built before it starts: later additions and started tweens are refused.
    s.Append(Linear(&b, 1, 1.f, "B"));
    EXPECT_TRUE(capture.Contains("cannot be changed", LogLevel::Warning));
    Tween running = Linear(&b, 1, 1.f, "running");
    Frames(1);
    // Offers a new sequence one tween and one sequence that have both started. They are turned
    // away with a warning and go on running by themselves.
    Tweens::Sequence().Append(running).Append(s);
    EXPECT_TRUE(capture.Contains("tween not added", LogLevel::Warning));
    EXPECT_TRUE(running.IsPlaying());
    Frames(30);
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(child.IsActive());  // went with its sequence
}

TEST_F(SequenceTest, KillingTheSequenceEndsItsNestedTweens) {
    float a = 0;
    Tween child = Linear(&a, 1, 1.f, "A");
    Sequence s = Tweens::Sequence();
    s.Append(child);
    Frames(10);
    EXPECT_TRUE(child.IsActive());
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    Frames(60);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestOfTheTimeline) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    // Killing with completion at frame 10 plays what is left in timeline order within that frame.
    // B, which had not begun, still reaches its end value, and the kill callback comes last.
    s.Append(Linear(&a, 1, 1.f, "A")).AppendCallback(Note("cb")).Append(Linear(&b, 1, 1.f, "B")).OnKill(Note("kill"));
    Frames(10);
    s.Kill(true);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@10", "cb@10", "B@10", "kill@10"}));
}

// With nothing on it the timeline has zero length, so the first step already reaches the end.
TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame) {
    bool done = false;
    Tweens::Sequence().OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
