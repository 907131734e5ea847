/*
 * Runs the ready-made transform tweens (moves, scales, rotations, paths, punches and shakes) on
 * real objects and compares the transform with values worked out by hand. Each test creates its
 * objects through the fixture, starts the tweens, then advances frames of 1/60 s, so 30 frames are
 * half a second. Where a value is checked part way, the ease is mostly set to linear so that
 * elapsed time maps straight to distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineTestUtil.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TransformTweensTest : public enginetest::EngineTest {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpace) {
    Transform* parent = Make("Parent");
    // The offset parent is what tells the two spaces apart: the same target ends at world x 10 for
    // one child and at 100 + 10 for the other.
    parent->SetPosition({100, 0, 0});
    Transform* world = Make("World", parent);
    Transform* local = Make("Local", parent);
    Transform* axis = Make("Axis");
    axis->SetPosition({1, 2, 3});
    MoveTo(world, {10, 10, 0}, 1.f);
    LocalMoveTo(local, {10, 10, 0}, 1.f);
    // Linear because it is the one sampled half way: y = 2 + (8 - 2) / 2 = 5. The other two are
    // compared at their end only.
    MoveYTo(axis, 8.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(axis->position(), {1, 5, 3});
    axis->SetPosition({7, axis->position().y, 3});  // other axes stay free while it runs
    Frames(30);
    ExpectNear(world->position(), {10, 10, 0});
    ExpectNear(local->position(), {110, 10, 0});
    ExpectNear(axis->position(), {7, 8, 3});
}

TEST_F(TransformTweensTest, ScalesUniformlyOrPerAxis) {
    Transform* a = Make("A");
    Transform* b = Make("B");
    ScaleTo(a, 0.75f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
    ScaleTo(b, Vector3{2, 3, 1}, 0.5f);
    Frames(24);  // 0.4 s
    // Half of the 0.8 s pass: 1 - 0.25 / 2 = 0.875. The pass ends at frame 48 and the return at
    // frame 96.
    ExpectNear(a->localScale(), {0.875f, 0.875f, 0.875f});
    Frames(24);
    ExpectNear(a->localScale(), {0.75f, 0.75f, 0.75f});
    ExpectNear(b->localScale(), {2, 3, 1});
    Frames(48);
    ExpectNear(a->localScale(), {1, 1, 1});  // back, and going on
}

// One turn about z, checked at its middle and its end.
struct RotateCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    float fromZ;
    float toZ;
    RotateMode mode;
    float halfwayZ;  // as Euler angles read back, 0..360
    float endZ;
};

class RotateTest : public TransformTweensTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, TurnsAboutZ) {
    const RotateCase& c = GetParam();
    Transform* t = Make("Wheel");
    t->SetLocalEulerAngles({0, 0, c.fromZ});
    LocalRotateTo(t, {0, 0, c.toZ}, 1.f, c.mode).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(t->localEulerAngles().z, c.halfwayZ, 0.05f);
    Frames(30);
    EXPECT_NEAR(t->localEulerAngles().z, c.endZ, 0.05f);
}

// Fast takes the shorter way round: 350 to 30 is a turn of +40 with its middle at 370, read back
// as 10. FastBeyond360 keeps the full turns: half of -1470 is -735, which reads as 345, and the
// end reads as 330. LocalAxisAdd takes the angle as an amount to add: 10 + 40 = 50, with 30 half
// way.
INSTANTIATE_TEST_SUITE_P(Modes, RotateTest,
                         ::testing::Values(RotateCase{"ShortestThroughZero", 350, 30, RotateMode::Fast, 10, 30},
                                           RotateCase{"ShortestBackwards", 30, 350, RotateMode::Fast, 10, 350},
                                           RotateCase{"ShortestNegativeTarget", 0, -90, RotateMode::Fast, 315, 270},
                                           RotateCase{"BeyondFullTurns", 0, -1470, RotateMode::FastBeyond360, 345, 330},
                                           RotateCase{"LocalAxisAdd", 10, 40, RotateMode::LocalAxisAdd, 30, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, WorldRotationUnderATurnedParent) {
    Transform* parent = Make("Parent");
    parent->SetLocalEulerAngles({0, 0, 90});
    Transform* child = Make("Child", parent);
    RotateTo(child, {0, 0, 180}, 1.f);
    Frames(60);
    EXPECT_NEAR(child->eulerAngles().z, 180.f, 0.05f);
    // The parent already supplies 90 of the 180 degrees, so the local angle only has to hold the
    // other 90.
    EXPECT_NEAR(child->localEulerAngles().z, 90.f, 0.05f);
}

TEST_F(TransformTweensTest, RelativeRotationAddsToTheStartAngles) {
    Transform* t = Make("Tree");
    t->SetLocalEulerAngles({0, 0, 20});
    LocalRotateTo(t, {0, 0, 15}, 0.2f).SetRelative();
    Frames(12);
    EXPECT_NEAR(t->localEulerAngles().z, 35.f, 0.05f);
}

TEST_F(TransformTweensTest, LinearPathMovesAtConstantSpeed) {
    Transform* t = Make("Walker");
    // The path starts where the transform stands, so only the later points are listed. Speed is
    // even over the whole length: the corner comes after 10 of 40 units, at frame 60, and not at
    // half time as it would with equal time per leg.
    PathTo(t, {{10, 0, 0}, {10, 30, 0}}, 4.f).SetEase(Ease::Linear);  // 40 units in 4 s
    Frames(60);
    ExpectNear(t->position(), {10, 0, 0});
    Frames(60);
    ExpectNear(t->position(), {10, 10, 0});
    Frames(120);
    ExpectNear(t->position(), {10, 30, 0});
}

TEST_F(TransformTweensTest, CatmullRomPathPassesThroughItsPoints) {
    Transform* t = Make("Box");
    t->SetLocalPosition({-10, 0, 0});
    // Symmetric about x = 0: half of the length is at the middle point.
    LocalPathTo(t, {{0, 10, 0}, {10, 0, 0}}, 2.f, PathType::CatmullRom, 10).SetEase(Ease::Linear).SetLoops(-1);
    Frames(60);
    ExpectNear(t->localPosition(), {0, 10, 0}, 0.05f);
    // Frame 119 is one short of the 2 s pass and frame 121 one past it. The path is not closed, so
    // x drops from near 10 to near -10 in between.
    Frames(59);
    EXPECT_GT(t->localPosition().x, 9.f);
    Frames(2);  // loops back to the start
    EXPECT_LT(t->localPosition().x, -9.f);
}

TEST_F(TransformTweensTest, PunchSwingsOutAndComesBack) {
    Transform* t = Make("Button");
    t->SetLocalScale({1, 1, 1});
    // Both begin outside the expected range, so the first update replaces them.
    float largest = 0, smallest = 2;
    PunchScale(t, {0.5f, 0.5f, 0}, 1.f, 10, 1.f).OnUpdate([&] {
        largest = std::max(largest, t->localScale().x);
        smallest = std::min(smallest, t->localScale().x);
    });
    Frames(60);
    // The full swing is the start scale plus the punch: 1 + 0.5.
    EXPECT_NEAR(largest, 1.5f, 0.02f);
    EXPECT_LT(smallest, 0.8f);  // swings past the start
    ExpectNear(t->localScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndComesBack) {
    Random::InitState(7);
    Transform* t = Make("Shaken");
    t->SetLocalPosition({5, 5, 1});
    float farthest = 0;
    ShakePosition(t, 1.f, 2.f).OnUpdate([&] {
        Vector3 d = t->localPosition() - Vector3{5, 5, 1};
        // The shake moves in the xy plane only and must leave z exactly as it was.
        EXPECT_EQ(d.z, 0.f);
        farthest = std::max(farthest, d.Magnitude());
    });
    Frames(60);
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 2.f + 1e-3f);
    ExpectNear(t->localPosition(), {5, 5, 1});

    Transform* r = Make("Rotated");
    ShakeRotation(r, 0.5f, 10.f);
    Frames(30);
    // w is the cosine of half the angle, so 1 means no turn. Unlike an Euler angle it does not
    // flip between 0 and 360 close to rest.
    EXPECT_NEAR(r->localRotation().w, 1.f, 1e-5);  // back to no rotation
}

}  // namespace
