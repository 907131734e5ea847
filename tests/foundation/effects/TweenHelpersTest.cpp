/*
 * Checks two helpers that hang timed work on an owner object: a delayed action and a colour blend
 * with its own delay. Both are observed by running frames of 1/60 s and looking at what their
 * callbacks recorded. Since the delayed action belongs to the owner, cancelling the owner's tweens
 * also drops it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/effects/TweenHelpers.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

using engine::Color;

class TweenHelpersTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        owner = engine::GameObject::Create("Owner");
    }
    engine::GameObject* owner = nullptr;
};

TEST_F(TweenHelpersTest, DelayActionRunsOnceAfterTheDelayUnlessCancelled) {
    int runs = 0;
    TweenHelpers::DelayAction(owner, 0.5f, [&] { ++runs; });
    Frames(29);
    EXPECT_EQ(runs, 0);
    // Half a second is 30 frames; running to 32 leaves room for rounding in the summed frame
    // times.
    Frames(3);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);

    TweenHelpers::DelayAction(owner, 0.5f, [&] { ++runs; });
    SimpleTween::Cancel(owner, false);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(TweenHelpersTest, TweenColorBlendsAfterItsDelayThenCompletes) {
    std::vector<Color> colours;
    bool done = false;
    TweenHelpers::TweenColor(
        owner, Color{0, 0, 0, 0}, Color{1, 0.5f, 0, 1}, 0.5f, 0.25f, [&](Color c) { colours.push_back(c); },
        [&] { done = true; });
    Frames(15);  // the delay
    EXPECT_TRUE(colours.empty());
    // Frame 31 is about 15 to 16 steps into a 30-step blend. One step changes red by 0.033 and
    // green by 0.017, so the tolerances allow roughly one step either way.
    Frames(16);  // half way
    ASSERT_FALSE(colours.empty());
    EXPECT_NEAR(colours.back().r, 0.5f, 0.04f);
    EXPECT_NEAR(colours.back().g, 0.25f, 0.02f);
    EXPECT_FALSE(done);
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(colours.back(), (Color{1, 0.5f, 0, 1}));
    // No update callback is fine.
    TweenHelpers::TweenColor(owner, Color{}, Color{}, 0.1f, 0.f, nullptr, nullptr);
    Frames(10);
}

}  // namespace
