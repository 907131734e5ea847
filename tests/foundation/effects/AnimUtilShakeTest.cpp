/*
 * Checks shakes that displace the children of a root around their resting placement. A shake
 * records that placement when it starts, applies its first step during the call and takes another
 * every fourth frame. Its name registers it, so that stopping or running out can find the record
 * and put the children back. A duration of zero keeps it going until StopShake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "foundation/AnimUtilTestUtil.h"

namespace {

using engine::Vector3;
using foundationtest::AnimUtilTest;

class ShakeTest : public AnimUtilTest {
protected:
    void SetUp() override {
        AnimUtilTest::SetUp();
        root = engine::GameObject::Create("Root")->transform();
        for (int i = 0; i < 3; ++i) {
            engine::Transform* child = engine::GameObject::Create("Child", root)->transform();
            // Each child gets its own x, and scale y differs from x, so a child restored from
            // another's values or with swapped axes is noticed.
            child->SetLocalPosition({static_cast<float>(i), 1.f, 5.f});
            child->SetLocalScale({1.f, 2.f, 1.f});
            children.push_back(child);
        }
    }
    engine::Transform* root = nullptr;
    std::vector<engine::Transform*> children;
};

TEST_F(ShakeTest, PositionShakeStaysWithinItsBoundsAndEndsAtRest) {
    AnimUtil::Shake("s", root, 1.f, AnimUtil::kShakePosition);
    bool moved = false;
    // The 1 s duration is 60 frames, so the 50 checked here all fall within the shake.
    for (int frame = 0; frame < 50; ++frame) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Vector3 p = children[i]->localPosition();
            EXPECT_LE(std::fabs(p.x - static_cast<float>(i)), 2.5f);
            EXPECT_LE(std::fabs(p.y - 1.f), 2.5f);
            EXPECT_EQ(p.z, 5.f);
            // Without this flag, a shake that did nothing would pass the bounds checks.
            moved = moved || !(p == Vector3{static_cast<float>(i), 1.f, 5.f});
        }
        Frames(1);
    }
    EXPECT_TRUE(moved);
    Frames(20);  // past the duration: back at rest
    EXPECT_EQ(children[2]->localPosition(), (Vector3{2, 1, 5}));
}

TEST_F(ShakeTest, ScaleShakeChangesXAndYByAtMostFiveHundredths) {
    // The first child draws x and then y: 0 gives the lowest offset and 1 the highest, so scale
    // (1, 2) becomes (0.95, 2.05).
    engine::Random::Script({0.0, 1.0});  // the extremes for the first child
    AnimUtil::Shake("s", root, 0.f, AnimUtil::kShakeScale);
    EXPECT_EQ(children[0]->localScale(), (Vector3{0.95f, 2.05f, 1.f}));
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const Vector3 s = children[1]->localScale();
        // The tiny extra margin absorbs float rounding at the very edge of the range.
        EXPECT_LE(std::fabs(s.x - 1.f), 0.05f + 1e-6f);
        EXPECT_LE(std::fabs(s.y - 2.f), 0.05f + 1e-6f);
        EXPECT_EQ(s.z, 1.f);
    }
    AnimUtil::StopShake("s", root, false);  // endless until stopped
    EXPECT_EQ(children[0]->localScale(), (Vector3{1, 2, 1}));
}

TEST_F(ShakeTest, ShakingAgainTakesTheShakenPlacementAsTheNewRest) {
    // Both draws at 1 give the full offset of 2.5 on each axis, moving the first child from (0, 1)
    // to (2.5, 3.5).
    engine::Random::Script({1.0, 1.0});
    AnimUtil::Shake("s", root, 0.f, AnimUtil::kShakePosition);
    const Vector3 shaken = children[0]->localPosition();
    EXPECT_EQ(shaken, (Vector3{2.5f, 3.5f, 5.f}));
    AnimUtil::Shake("s", root, 0.f, AnimUtil::kShakePosition);
    AnimUtil::StopShake("s", root, false);
    // The original rest is lost at this point. Callers that need it must stop a shake before
    // starting it again.
    EXPECT_EQ(children[0]->localPosition(), shaken);
}

TEST_F(ShakeTest, UnknownAndUnnamedShakesAreNotStopped) {
    AnimUtil::StopShake("none", root, false);  // nothing registered: children untouched
    EXPECT_EQ(children[1]->localPosition(), (Vector3{1, 1, 5}));

    AnimUtil::Shake("", root, 0.2f, AnimUtil::kShakePosition);
    Frames(20);  // its end finds no registration: the last step's placement stays
    const Vector3 last = children[1]->localPosition();
    EXPECT_FALSE(last == (Vector3{1, 1, 5}));
    // Further frames show that the steps have ended and that nothing restores the children later.
    Frames(10);
    EXPECT_EQ(children[1]->localPosition(), last);
}

TEST_F(ShakeTest, AShakeStepsEveryFourthFrame) {
    AnimUtil::Shake("s", root, 0.f, AnimUtil::kShakePosition);
    const Vector3 first = children[0]->localPosition();
    // The first step came with the call, so three frames change nothing and the fourth brings the
    // next step.
    Frames(3);
    EXPECT_EQ(children[0]->localPosition(), first);
    Frames(1);
    EXPECT_FALSE(children[0]->localPosition() == first);
}

}  // namespace
