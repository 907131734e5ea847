#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/tween/ParallelTween.h"
#include "slot/presentation/tween/SimpleTween.h"
#include "slot/presentation/tween/TweenSequence.h"

namespace {

using presentationtest::Journal;

class TweenSequenceTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        owner = Make("Owner");
    }
    // An action that notes its start, waits seconds on a tween and notes its end.
    TweenAction Timed(std::string name, float seconds) {
        return [this, name, seconds](TweenCallback done) {
            journal.lines.push_back(name + " start");
            SimpleTween::Value(owner, 0.f, 1.f, seconds).AddCompleteCallBack([this, name, done] {
                journal.lines.push_back(name + " end");
                done();
            });
        };
    }
    // An action that completes at once.
    TweenAction Instant(std::string name) {
        return [this, name](TweenCallback done) {
            journal.lines.push_back(name);
            done();
        };
    }
    engine::GameObject* owner = nullptr;
    Journal journal;
};

TEST_F(TweenSequenceTest, StartRunsEachActionAfterThePreviousOne) {
    TweenSequence sequence;
    sequence.Add(Timed("a", 0.5f));
    sequence.Add(Timed("b", 0.5f));
    sequence.OnComplete(journal.Note("complete"));
    sequence.Start();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start"}));
    Frames(2, 0.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a end", "b start", "b end", "complete"}));
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesAtStartAndDoesNotCycle) {
    TweenSequence sequence;
    sequence.OnComplete(journal.Note("complete"));
    sequence.StartCycle();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(sequence.IsComplete());
    sequence.Start();
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenSequenceTest, RemovedActionIsSkipped) {
    TweenSequence sequence;
    sequence.Add(Instant("a"));
    const TweenSequence::ActionId b = sequence.Add(Instant("b"));
    sequence.Add(Instant("c"));
    sequence.Remove(b);
    sequence.Start();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "c"}));
}

TEST_F(TweenSequenceTest, BreakInsideAnActionStopsTheChainWithoutCompletion) {
    TweenSequence sequence;
    sequence.Add(Timed("a", 0.5f));
    sequence.Add([&sequence, this](TweenCallback done) {
        journal.lines.push_back("breaker");
        sequence.Break();
        done();
    });
    sequence.Add(Timed("c", 0.5f));
    sequence.OnComplete(journal.Note("complete"));
    sequence.Start();
    Frames(3, 0.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "a end", "breaker"}));
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(TweenSequenceTest, CycleRunsAgainAndCompletesAfterTheNextCycleHasStarted) {
    TweenSequence sequence;
    sequence.Add(Timed("a", 0.5f));
    sequence.OnComplete(journal.Note("cycle"));
    sequence.StartCycle();
    Frames(2, 0.5f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"a start", "a end", "a start", "cycle", "a end", "a start", "cycle"}));
    sequence.Break();
    Frames(2, 0.5f);
    EXPECT_EQ(journal.lines.back(), "a end");  // the running tween ends, nothing starts
    EXPECT_EQ(journal.lines.size(), 8u);
}

TEST_F(TweenSequenceTest, CycleOfInstantActionsRestartsOncePerFrameInsteadOfRecursing) {
    TweenSequence sequence;
    sequence.Add(Instant("a"));
    sequence.Add(Instant("b"));
    sequence.StartCycle();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b"}));
    Frames(3);
    EXPECT_EQ(journal.lines.size(), 8u);
    sequence.Break();
    Frames(3);
    EXPECT_EQ(journal.lines.size(), 8u);
}

TEST_F(TweenSequenceTest, SequenceRunsOnAfterItsOwnerLetsItGo) {
    {
        TweenSequence local;
        local.Add(Timed("a", 0.5f));
        local.Add(Timed("b", 0.5f));
        local.OnComplete(journal.Note("complete"));
        local.Start();
    }
    Frames(2, 0.5f);
    EXPECT_EQ(journal.lines.back(), "complete");
}

TEST_F(TweenSequenceTest, ParallelGroupCompletesAfterEveryAction) {
    ParallelTween empty;
    empty.Start(journal.Note("empty done"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"empty done"}));
    journal.lines.clear();

    {
        ParallelTween group;
        group.Add(Timed("a", 0.5f));
        group.Add(Timed("b", 1.f));
        group.Add(Instant("c"));
        group.Start(journal.Note("done"));
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "b start", "c"}));
    Frames(2, 0.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a start", "b start", "c", "a end", "b end", "done"}));
}

TEST_F(TweenSequenceTest, ParallelGroupOfInstantActionsCompletesOnceAfterTheThird) {
    ParallelTween group;
    int completions = 0;
    group.Add(Instant("a"));
    group.Add(Instant("b"));
    group.Add(Instant("c"));
    group.Start([&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
