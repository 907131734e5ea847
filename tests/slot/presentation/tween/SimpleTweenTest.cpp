#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/data/LevelConfig.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

using presentationtest::Journal;

class SimpleTweenTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        owner = Make("Owner");
    }
    engine::GameObject* owner = nullptr;
};

struct EaseRow {
    EaseAnim ease;
    float at25, at50, at75;  // value of a 0 -> 1 tween of 1 s at those times
};

TEST_F(SimpleTweenTest, EaseCurvesAtQuarterPoints) {
    const std::vector<EaseRow> rows = {
        {EaseAnim::EaseLinear, 0.25f, 0.5f, 0.75f},
        {EaseAnim::EaseInSine, 0.07612047f, 0.2928932f, 0.6173166f},
        {EaseAnim::EaseOutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {EaseAnim::EaseInOutSine, 0.1464466f, 0.5f, 0.8535534f},
        {EaseAnim::EaseInQuad, 0.0625f, 0.25f, 0.5625f},
        {EaseAnim::EaseOutQuad, 0.4375f, 0.75f, 0.9375f},
        {EaseAnim::EaseInOutQuad, 0.125f, 0.5f, 0.875f},
        {EaseAnim::EaseInCubic, 0.015625f, 0.125f, 0.421875f},
        {EaseAnim::EaseOutCubic, 0.578125f, 0.875f, 0.984375f},
        {EaseAnim::EaseInOutCubic, 0.0625f, 0.5f, 0.9375f},
        {EaseAnim::EaseInQuart, 0.00390625f, 0.0625f, 0.3164062f},
        {EaseAnim::EaseOutQuart, 0.6835938f, 0.9375f, 0.9960938f},
        {EaseAnim::EaseInOutQuart, 0.03125f, 0.5f, 0.96875f},
        {EaseAnim::EaseInQuint, 0.0009765625f, 0.03125f, 0.2373047f},
        {EaseAnim::EaseOutQuint, 0.7626953f, 0.96875f, 0.9990234f},
        {EaseAnim::EaseInOutQuint, 0.015625f, 0.5f, 0.984375f},
        {EaseAnim::EaseInExpo, 0.005524272f, 0.03125f, 0.1767767f},
        {EaseAnim::EaseOutExpo, 0.8232233f, 0.96875f, 0.9944757f},
        {EaseAnim::EaseInOutExpo, 0.015625f, 0.5f, 0.984375f},
        {EaseAnim::EaseInCirc, 0.03175416f, 0.1339746f, 0.3385622f},
        {EaseAnim::EaseOutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
        {EaseAnim::EaseInOutCirc, 0.0669873f, 0.5f, 0.9330127f},
        {EaseAnim::EaseInBack, -0.06413656f, -0.0876975f, 0.1825903f},
        {EaseAnim::EaseOutBack, 0.8174097f, 1.087697f, 1.064137f},
        {EaseAnim::EaseInOutBack, -0.09968184f, 0.5f, 1.099682f},
        {EaseAnim::EaseInElastic, 1.003982f, 1.002653f, 1.001325f},
        {EaseAnim::EaseOutElastic, -0.001325221f, -0.002652876f, -0.003981506f},
        // Half the duration divides by zero in both branches; it gives half the change.
        {EaseAnim::EaseInOutElastic, -0.001326438f, 0.5f, 1.001326f},
        {EaseAnim::EaseInBounce, 0.02734375f, 0.234375f, 0.5273438f},
        {EaseAnim::EaseOutBounce, 0.4726562f, 0.765625f, 0.9726562f},
        {EaseAnim::EaseInOutBounce, 0.1171875f, 0.5f, 0.8828125f},
        // Outside 1..30: linear.
        {static_cast<EaseAnim>(31), 0.25f, 0.5f, 0.75f},
    };
    for (const EaseRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        std::vector<float> seen;
        SimpleTween::Value(owner, 0.f, 1.f, 1.f).SetEase(row.ease).SetOnUpdate([&seen](float v) { seen.push_back(v); });
        Frames(4, 0.25f);
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_NEAR(seen[0], row.at25, 1e-5f);
        EXPECT_NEAR(seen[1], row.at50, 1e-5f);
        EXPECT_NEAR(seen[2], row.at75, 1e-5f);
        EXPECT_FLOAT_EQ(seen[3], 1.f);  // the end value exactly when done
    }
}

TEST_F(SimpleTweenTest, VectorTweenEasesEachComponentFromItsStart) {
    engine::Vector3 seen;
    SimpleTween::Value(owner, engine::Vector3{0, 10, 0}, engine::Vector3{4, 30, -2}, 1.f)
        .SetEase(EaseAnim::EaseInQuad)
        .SetOnUpdate([&seen](engine::Vector3 v) { seen = v; });
    Frames(2, 0.25f);
    EXPECT_EQ(seen, (engine::Vector3{1.f, 15.f, -0.5f}));
}

TEST_F(SimpleTweenTest, FirstStepComesWithALaterFrameAndZeroDurationEndsThere) {
    Journal journal;
    TweenHandle handle =
        SimpleTween::Value(owner, 3.f, 7.f, 0.f)
            .SetOnUpdate([&journal](float v) { journal.lines.push_back("update " + std::to_string(v)); })
            .AddCompleteCallBack(journal.Note("complete"));
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(handle.IsFree());
    EXPECT_GE(handle.ID(), 2);
    Frames(3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"update 7.000000", "complete"}));
    EXPECT_TRUE(handle.IsFree());
}

TEST_F(SimpleTweenTest, DelayIsWaitedOutBeforeAnyStep) {
    std::vector<float> seen;
    SimpleTween::Value(owner, 0.f, 1.f, 1.f).SetDelay(0.5f).SetOnUpdate([&seen](float v) { seen.push_back(v); });
    Frames(3, 0.2f);  // 0.6 s: the delay runs out in the third frame, which applies nothing
    EXPECT_TRUE(seen.empty());
    Frames(1, 0.2f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.2f, 1e-6f);
}

TEST_F(SimpleTweenTest, CycledTweenRestartsFromItsStartWithoutTheDelay) {
    std::vector<float> seen;
    int completions = 0;
    TweenHandle handle = SimpleTween::Value(owner, 0.f, 1.f, 0.5f)
                             .SetCycled()
                             .SetDelay(0.2f)
                             .SetOnUpdate([&seen](float v) { seen.push_back(v); })
                             .AddCompleteCallBack([&completions] { ++completions; });
    Frames(5, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.f, 0.5f, 1.f}));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(handle.IsCycled());
    EXPECT_FALSE(handle.IsFree());
    SimpleTween::Cancel(handle.ID(), false);
    EXPECT_TRUE(handle.IsFree());
    EXPECT_FALSE(handle.IsCycled());
    Frames(4, 0.25f);
    EXPECT_EQ(completions, 2);
}

TEST_F(SimpleTweenTest, CancelReportsTheChosenValueOnceAndCompletesOnlyWhenAsked) {
    struct Row {
        SimpleTween::CancelCondition condition;
        bool onComplete;
        float reported;
        int completions;
    };
    const std::vector<Row> rows = {
        {SimpleTween::CancelCondition::SetStartValue, false, 0.f, 0},
        {SimpleTween::CancelCondition::SetEndValue, false, 10.f, 0},
        {SimpleTween::CancelCondition::AsIs, true, 5.f, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.condition));
        std::vector<float> seen;
        int completions = 0;
        const int id = SimpleTween::Value(owner, 0.f, 10.f, 1.f)
                           .SetOnUpdate([&seen](float v) { seen.push_back(v); })
                           .AddCompleteCallBack([&completions] { ++completions; })
                           .ID();
        Frames(1, 0.5f);
        SimpleTween::Cancel(id, row.onComplete, row.condition);
        SimpleTween::Cancel(id, true, row.condition);  // a second cancel does nothing
        Frames(2, 0.5f);
        EXPECT_EQ(seen, (std::vector<float>{5.f, row.reported}));
        EXPECT_EQ(completions, row.completions);
    }
}

TEST_F(SimpleTweenTest, CancelByObjectWithValuesAndByMissingTargets) {
    engine::GameObject* other = Make("Other");
    std::vector<float> mine;
    std::vector<float> theirs;
    int completions = 0;
    SimpleTween::Value(owner, 0.f, 10.f, 1.f)
        .SetOnUpdate([&mine](float v) { mine.push_back(v); })
        .AddCompleteCallBack([&completions] { ++completions; });
    SimpleTween::Value(other, 0.f, 10.f, 1.f).SetOnUpdate([&theirs](float v) { theirs.push_back(v); });
    Frames(1, 0.5f);
    SimpleTween::Cancel(owner, true, 42.f);
    EXPECT_EQ(mine, (std::vector<float>{5.f, 42.f}));
    EXPECT_EQ(completions, 1);
    Frames(1, 0.5f);
    EXPECT_EQ(theirs, (std::vector<float>{5.f, 10.f}));

    // Nothing to cancel: no object, an unknown id.
    SimpleTween::Cancel(static_cast<engine::GameObject*>(nullptr), true);
    SimpleTween::Cancel(987654, true);
    EXPECT_EQ(completions, 1);
}

TEST_F(SimpleTweenTest, StaleHandleDoesNotTouchTheTweenThatReusesItsRecord) {
    TweenHandle first = SimpleTween::Value(owner, 0.f, 1.f, 0.f);
    Frames(1);
    ASSERT_TRUE(first.IsFree());
    ASSERT_EQ(SimpleTween::RecordCount(), 1u);

    std::vector<float> seen;
    int completions = 0;
    TweenHandle second = SimpleTween::Value(owner, 0.f, 10.f, 1.f)
                             .SetOnUpdate([&seen](float v) { seen.push_back(v); })
                             .AddCompleteCallBack([&completions] { ++completions; });
    ASSERT_EQ(SimpleTween::RecordCount(), 1u);  // the record was reused
    EXPECT_NE(first.ID(), second.ID());

    bool staleRan = false;
    first.SetOnUpdate([&staleRan](float) { staleRan = true; })
        .AddCompleteCallBack([&staleRan] { staleRan = true; })
        .SetEase(EaseAnim::EaseInQuad)
        .SetDelay(5.f)
        .SetCycled();
    first.Cancel(true);
    SimpleTween::Cancel(first.ID(), true);
    EXPECT_TRUE(first.IsFree());
    EXPECT_FALSE(first.IsCycled());

    Frames(2, 0.5f);
    EXPECT_FALSE(staleRan);
    EXPECT_EQ(seen, (std::vector<float>{5.f, 10.f}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(second.IsFree());
}

TEST_F(SimpleTweenTest, MoveWritesThePositionUntilItsTargetIsGone) {
    engine::GameObject* mover = Make("Mover");
    std::vector<engine::Vector3> seen;
    SimpleTween::Move(mover, engine::Vector3{0, 0, 0}, engine::Vector3{10, 0, 0}, 1.f)
        .SetOnUpdate([&seen](engine::Vector3 v) { seen.push_back(v); });
    Frames(1, 0.25f);
    EXPECT_EQ(mover->transform()->position(), (engine::Vector3{2.5f, 0, 0}));
    engine::Destroy(mover);
    Frames(2, 0.25f);
    EXPECT_EQ(seen.size(), 3u);  // callbacks go on without a target
}

TEST_F(SimpleTweenTest, AcceleratedModeShortensValueTweensOnly) {
    LevelConfig::SetACC(true);  // also runs the game clock 100 times faster
    int valueDone = 0;
    int moveDone = 0;
    SimpleTween::Value(owner, 0.f, 1.f, 3.f).AddCompleteCallBack([&valueDone] { ++valueDone; });
    SimpleTween::Move(owner, engine::Vector3{}, engine::Vector3{1, 0, 0}, 3.f).AddCompleteCallBack([&moveDone] {
        ++moveDone;
    });
    Frames(1, 0.001f);  // 0.1 s of game time
    EXPECT_EQ(valueDone, 1);
    EXPECT_EQ(moveDone, 0);
}

TEST_F(SimpleTweenTest, PoolShrinksByOneFreeRecordPerFrameDownToFifty) {
    for (int i = 0; i < 59; ++i) SimpleTween::Value(owner, 0.f, 1.f, 0.f);
    int longUpdates = 0;
    SimpleTween::Value(owner, 0.f, 1.f, 100.f).SetOnUpdate([&longUpdates](float) { ++longUpdates; });
    ASSERT_EQ(SimpleTween::RecordCount(), 60u);
    Frames(1);
    EXPECT_EQ(SimpleTween::RecordCount(), 59u);
    Frames(20);
    EXPECT_EQ(SimpleTween::RecordCount(), 50u);
    EXPECT_EQ(longUpdates, 21);  // the running record was never the one removed
}

// Callbacks may cancel and start tweens in the middle of a pass.
TEST_F(SimpleTweenTest, CallbacksStartAndCancelTweensDuringAPass) {
    // A completion that cancels its owner's tweens and starts a new one on it: the new one runs on.
    std::vector<float> next;
    SimpleTween::Value(owner, 0.f, 1.f, 0.f).AddCompleteCallBack([this, &next] {
        SimpleTween::Cancel(owner, false);
        SimpleTween::Value(owner, 0.f, 10.f, 1.f).SetOnUpdate([&next](float v) { next.push_back(v); });
    });
    Frames(1, 0.5f);
    EXPECT_TRUE(next.empty());  // started during the pass: first stepped next frame
    Frames(2, 0.5f);
    EXPECT_EQ(next, (std::vector<float>{5.f, 10.f}));

    // An update callback that cancels its own tween without completion: no completion, even when done.
    int completions = 0;
    int id = 0;
    id = SimpleTween::Value(owner, 0.f, 1.f, 0.f)
             .SetOnUpdate([&id](float) { SimpleTween::Cancel(id, false); })
             .AddCompleteCallBack([&completions] { ++completions; })
             .ID();
    Frames(2);
    EXPECT_EQ(completions, 0);

    // A completion that adds a completion to its own cycled tween: kept for the next cycle.
    int firsts = 0;
    int laters = 0;
    TweenHandle cycled = SimpleTween::Value(owner, 0.f, 1.f, 0.f).SetCycled();
    cycled.AddCompleteCallBack([&cycled, &firsts, &laters] {
        if (++firsts == 1) cycled.AddCompleteCallBack([&laters] { ++laters; });
    });
    Frames(3);
    EXPECT_EQ(firsts, 3);
    EXPECT_EQ(laters, 2);
    cycled.Cancel(false);
}

// Owners cancel their tweens from their destruction handler; the owner is already gone for handles.
class CancelsOnDestroy : public engine::Behaviour {
public:
    void OnDestroy() override { SimpleTween::Cancel(gameObject(), false); }
};

TEST_F(SimpleTweenTest, DestroyedOwnerStillCancelsItsTweens) {
    owner->AddComponent<CancelsOnDestroy>();
    int completions = 0;
    TweenHandle handle =
        SimpleTween::Value(owner, 0.f, 1.f, 10.f).AddCompleteCallBack([&completions] { ++completions; });
    Frames(1);
    engine::Destroy(owner);
    Frames(1);
    EXPECT_TRUE(handle.IsFree());
    EXPECT_EQ(completions, 0);
}

// A new tween takes the first free record, so it is stepped where that record stands: between
// the tweens started before and after the one that ended.
TEST_F(SimpleTweenTest, NewTweenStepsInThePlaceOfTheFirstFreeRecord) {
    std::vector<std::string> order;
    auto noting = [&order](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("a"));
    TweenHandle b = SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("b"));
    TweenHandle c = SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("c"));
    SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("d"));
    c.Cancel(false);
    b.Cancel(false);
    order.clear();
    SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("e"));
    SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("f"));
    SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate(noting("g"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "e", "f", "d", "g"}));
    EXPECT_EQ(SimpleTween::RecordCount(), 5u);
}

// A record freed while its own callback runs is taken only once that callback has returned.
TEST_F(SimpleTweenTest, RecordBusyInItsCallbackIsNotTakenUntilItReturns) {
    int newUpdates = 0;
    TweenHandle self;
    bool cancelled = false;  // the cancel reports to this callback again
    self = SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate([&](float) {
        if (std::exchange(cancelled, true)) return;
        self.Cancel(false);
        SimpleTween::Value(owner, 0.f, 1.f, 10.f).SetOnUpdate([&](float) { ++newUpdates; });
    });
    Frames(1);
    EXPECT_EQ(SimpleTween::RecordCount(), 2u);  // the busy record was not reused
    Frames(1);
    EXPECT_EQ(newUpdates, 1);
    SimpleTween::Value(owner, 0.f, 1.f, 10.f);
    EXPECT_EQ(SimpleTween::RecordCount(), 2u);  // the first record is free again
}

}  // namespace
