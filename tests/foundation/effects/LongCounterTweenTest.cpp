/*
 * Checks counters that run an integer from its current value to a target over a duration derived
 * from the change and a rate. The fixture's Make wires the callback to a list, so the tests see
 * both the values reported and, by counting them, how many frames a count lasted. Duration is
 * change divided by rate, held between a minimum and maximum time. A drop is either taken at once
 * or counted, depending on the snapDown flag. Starting a new count replaces the running one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/LongCounterTween.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

class LongCounterTweenTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        owner = engine::GameObject::Create("Counter");
    }
    // Reported values land in the fixture's list, which counters of the same test share, so loops
    // over several counters must clear it between rounds.
    LongCounterTween Make(std::int64_t start, float minTime, float maxTime, bool snapDown) {
        return LongCounterTween(owner, start, minTime, maxTime, snapDown,
                                [this](std::int64_t v) { seen.push_back(v); });
    }
    // Frames (1/60 s) until the counter shows target, at most limit.
    template <class C, class T>
    static int FramesUntilValue(const C& counter, T target, int limit = 1000) {
        // The limit ends the loop for a counter that does not arrive; the value checks after the
        // call then fail instead of the test hanging.
        int n = 0;
        while (counter.Value() != target && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    engine::GameObject* owner = nullptr;
    std::vector<std::int64_t> seen;
};

TEST_F(LongCounterTweenTest, ConstructionBoundsTheTimes) {
    LongCounterTween a = Make(0, 5.f, 2.f, true);
    // The maximum wins a conflict: a minimum of 5 is lowered to 2. In the second counter the
    // maximum of -3 becomes 0 first, and the minimum follows it.
    EXPECT_EQ(a.MinTime(), 2.f);
    LongCounterTween b = Make(0, -1.f, -3.f, true);
    EXPECT_EQ(b.MaxTime(), 0.f);
    EXPECT_EQ(b.MinTime(), 0.f);
    // Construction reports nothing; the callback is first used by Tween.
    EXPECT_TRUE(seen.empty());
}

TEST_F(LongCounterTweenTest, CountingTimeGrowsWithTheChangeWithinTheBounds) {
    struct Case {
        std::int64_t to;
        std::int64_t rate;
        float seconds;
    };
    // From 0 with the balance display's bounds (1 s .. 3 s).
    const std::vector<Case> cases = {
        {1000, 100, 3.f},               // 10 s unclamped
        {10, 100, 1.f},                 // below the minimum
        {200, 100, 2.f},  {2, 0, 2.f},  // a rate below 1 counts at 1 per second
        {5, -7, 3.f},                   // and is still clamped by the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        seen.clear();
        LongCounterTween counter = Make(0, 1.f, 3.f, true);
        counter.Tween(c.to, c.rate);
        // 250 frames are about 4.2 s, longer than the 3 s maximum, so the slowest case has
        // finished before its values are counted.
        Frames(250);
        // One value per frame while counting.
        EXPECT_NEAR(static_cast<float>(seen.size()) / 60.f, c.seconds, 1.5f / 60.f);
        EXPECT_EQ(counter.Value(), c.to);
    }
}

TEST_F(LongCounterTweenTest, IntermediateValuesAreRoundedLerps) {
    LongCounterTween counter = Make(100, 0.5f, 2.f, true);
    // The duration is 60 / 100 = 0.6 s, inside the bounds of 0.5 and 2, so neither bound affects
    // the steps checked here.
    counter.Tween(160, 100);  // 0.6 s
    Frames(18);               // 18 of 36 steps
    EXPECT_EQ(counter.Value(), 130);
    Frames(1);
    EXPECT_EQ(counter.Value(), 132);  // 100 + round(60 x 19/36) = 100 + round(31.67)
    FramesUntilValue(counter, std::int64_t{160});
    EXPECT_EQ(seen.back(), 160);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(LongCounterTweenTest, SnapDownTakesADropAtOnce) {
    LongCounterTween counter = Make(500, 0.5f, 2.f, true);
    counter.Tween(200, 100);
    // No frame has run yet, so the callback was called from within Tween itself.
    EXPECT_EQ(seen, std::vector<std::int64_t>{200});
    counter.Tween(200, 100);  // the same value again
    // A target equal to the current value also takes the immediate path and is reported again, not
    // swallowed.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{200, 200}));
    Frames(30);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LongCounterTweenTest, WithoutSnapDownADropIsCounted) {
    LongCounterTween counter = Make(500, 0.5f, 2.f, false);
    // The change is taken by size: a drop of 300 at 100 per second gives 3 s, which the maximum
    // cuts to 2.
    counter.Tween(200, 100);
    EXPECT_TRUE(seen.empty());
    Frames(200);
    EXPECT_NEAR(static_cast<float>(seen.size()) / 60.f, 2.f, 1.5f / 60.f);  // 3 s, clamped
    EXPECT_EQ(counter.Value(), 200);
}

TEST_F(LongCounterTweenTest, ANewTweenReplacesTheRunningCountFromTheValueReached) {
    // Equal bounds pin each count to one second whatever the change, so half a second is exactly
    // half of the way.
    LongCounterTween counter = Make(0, 1.f, 1.f, true);
    counter.Tween(600, 100);
    Frames(30);
    const std::int64_t reached = counter.Value();
    EXPECT_EQ(reached, 300);
    counter.Tween(1000, 100);
    Frames(30);  // half of the new second: 300 + 350
    EXPECT_EQ(counter.Value(), 650);
    FramesUntilValue(counter, std::int64_t{1000});
    EXPECT_EQ(counter.Value(), 1000);
}

TEST_F(LongCounterTweenTest, TheFirstTweenCancelsNobodyElse) {
    int otherSteps = 0;
    // This tween shares the counter's owner. The first Tween has no count of its own to replace,
    // so it must not fall back to cancelling whatever the owner is running.
    SimpleTween::Value(owner, 0.f, 1.f, 1.f).SetOnUpdate([&](float) { ++otherSteps; });
    LongCounterTween counter = Make(0, 1.f, 1.f, true);
    counter.Tween(100, 100);
    Frames(10);
    EXPECT_EQ(otherSteps, 10);
}

TEST_F(LongCounterTweenTest, ACounterThatGoesAwayStopsItsCount) {
    // Held by pointer so that the counter can be destroyed in mid-count while the owner and the
    // value list live on.
    auto counter = std::make_unique<LongCounterTween>(Make(0, 1.f, 1.f, true));
    counter->Tween(100, 100);
    Frames(5);
    counter.reset();
    const std::size_t calls = seen.size();
    Frames(10);
    EXPECT_EQ(seen.size(), calls);
}

TEST_F(LongCounterTweenTest, IntCounterCountsThirtyTwoBitValuesWithoutOverflow) {
    std::vector<std::int32_t> ints;
    // The change (4e9) does not fit 32 bits.
    constexpr std::int32_t kFar = 2'000'000'000;
    IntCounterTween counter(owner, -kFar, 0.5f, 1.f, true, [&](std::int32_t v) { ints.push_back(v); });
    counter.Tween(kFar, 1000);
    // At 1000 per second the change would take 4,000,000 s, so the one-second maximum decides, and
    // 100 frames are enough.
    Frames(100);
    EXPECT_NEAR(static_cast<float>(ints.size()) / 60.f, 1.f, 1.5f / 60.f);
    EXPECT_EQ(ints.back(), kFar);
}

}  // namespace
