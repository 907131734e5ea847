/*
 * Checks a curve made of handles and the moves that carry an object along it. The first tests
 * cover how handles come about, from a default shape or saved data, and how edits change them and
 * raise the change event. The rest step frames of a sixtieth of a second through the two forms of
 * MoveAlongPath, one driven by a duration and an easing, the other by a start and an end speed.
 * They watch the object's position and a flag set by the completion callback, including when the
 * object or its frame of reference is destroyed on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/curves/SceneCurve.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneCurveTest : public presentationtest::PresentationTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    // A component woken with a saved straight curve along x through the given handles.
    SceneCurve* Saved(std::vector<Vector3> handles) {
        // The object is inactive while the handles and the created flag are filled in, so the
        // component wakes with them already set. Were it active, it would wake without them and
        // build its default curve, as the plain object does in the second test.
        auto* go = Make("Path");
        go->SetActive(false);
        auto* curve = go->AddComponent<SceneCurve>();
        curve->handlesPositions = std::move(handles);
        curve->created = true;
        go->SetActive(true);
        return curve;
    }
    // Frames until done is set (at most limit); the seconds they took.
    static float SecondsUntil(const bool& done, int limit) {
        int frames = 0;
        while (!done && frames < limit) {
            Frames(1, kFrame);
            ++frames;
        }
        return frames * kFrame;
    }
};

TEST_F(SceneCurveTest, DefaultCurveOnAUiRectangleIsAVerticalLineAsHighAsTheRectangle) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
    go->SetActive(false);
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({200.f, 300.f});
    auto* curve = go->AddComponent<SceneCurve>();
    int changes = 0;
    // The listener is added while the object is still inactive, so it also hears the change raised
    // when waking builds the default curve.
    curve->ChangeCurveEvent.AddListener([&] { ++changes; });
    go->SetActive(true);

    EXPECT_TRUE(curve->Created());
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(curve->HandlesCount(), 4);
    // A height of 300 centred on the origin runs from -150 to 150, and four evenly spaced handles
    // leave steps of 100.
    const float ys[] = {-150.f, -50.f, 50.f, 150.f};
    for (int i = 0; i < 4; ++i) ExpectNear(curve->GetHandlePosition(i), {0.f, ys[i], 0.f});
    EXPECT_NEAR(curve->Length(), 300.f, 1e-3f);
}

TEST_F(SceneCurveTest, DefaultCurveElsewhereHasThreeHandlesAndASavedCurveIsKept) {
    auto* plain = Make("Plain")->AddComponent<SceneCurve>();
    ASSERT_EQ(plain->HandlesCount(), 3);
    ExpectNear(plain->GetHandlePosition(0), {-1, 0, 0});
    ExpectNear(plain->GetHandlePosition(1), {0, -1, 0});
    ExpectNear(plain->GetHandlePosition(2), {1, 0, 0});

    auto* saved = Saved({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    EXPECT_EQ(saved->HandlesCount(), 4);
    // The path bends at the third handle: 10 along x and then 5 along y.
    EXPECT_NEAR(saved->Length(), 15.f, 1e-3f);
    ExpectNear(saved->GetHandlePosition(3), {10, 5, 0});

    plain->created = false;  // a curve not marked created reads as empty
    EXPECT_EQ(plain->HandlesCount(), 0);
    EXPECT_EQ(plain->Length(), 0.f);
}

TEST_F(SceneCurveTest, EditsGoToTheCurveAndAlwaysAnnounceTheChange) {
    auto* curve = Saved({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    int changes = 0;
    curve->ChangeCurveEvent.AddListener([&] { ++changes; });

    // The removal is refused, yet the event is still raised, so listeners can't take an event as
    // proof that the handles differ.
    curve->RemovePoint(1);  // a curve keeps three handles
    EXPECT_EQ(curve->HandlesCount(), 3);
    EXPECT_EQ(changes, 1);

    // An index inserts a handle in the middle of the segment that starts there, here between x = 0
    // and x = 2; a position, as in the next call, is appended as the last handle.
    curve->AddPoint(0);
    ASSERT_EQ(curve->HandlesCount(), 4);
    ExpectNear(curve->GetHandlePosition(1), {1, 0, 0});
    curve->AddPoint(Vector3{4, 3, 0});
    curve->ChangePoint(0, Vector3{-1, 0, 0});
    EXPECT_EQ(curve->HandlesCount(), 5);
    // The handles now run from x = -1 to x = 4 and then up to y = 3, so 5 + 3 = 8.
    EXPECT_NEAR(curve->Length(), 8.f, 1e-3f);
    curve->RemovePoint(4);
    EXPECT_EQ(curve->HandlesCount(), 4);
    // One event for each of the five calls so far, counting the refused removal.
    EXPECT_EQ(changes, 5);

    curve->SetInitial();
    EXPECT_EQ(curve->HandlesCount(), 3);
    EXPECT_EQ(changes, 6);
}

TEST_F(SceneCurveTest, TimedMoveFollowsTheCurveInTheFrameOfReferenceAfterItsDelay) {
    auto* curve = Saved({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    auto* space = Make("Space");
    space->transform()->SetPosition({100, 50, 0});
    auto* mover = Make("Mover");
    mover->transform()->SetPosition({-7, -7, 0});
    bool done = false;
    // In this form the numbers are the duration and then the delay, followed by the easing. The
    // speed-driven form has a third number in the easing's place, so the type of that argument
    // picks the overload.
    curve->MoveAlongPath(mover, space->transform(), 1.f, 0.5f, EaseAnim::EaseLinear, [&] { done = true; });

    Frames(24, kFrame);  // 0.4 s: still waiting
    ExpectNear(mover->transform()->position(), {-7, -7, 0});
    // These frames bring the total to 1 s, which is the 0.5 s delay plus half of the move. The
    // object should be near x = 105, and the wide bounds leave room for frame rounding.
    Frames(36, kFrame);  // half way through the move
    const Vector3 mid = mover->transform()->position();
    EXPECT_GT(mid.x, 101.f);
    EXPECT_LT(mid.x, 109.f);
    EXPECT_NEAR(mid.y, 50.f, 1e-3f);
    EXPECT_FALSE(done);
    EXPECT_LT(SecondsUntil(done, 60), 0.6f);
    // The last handle (10, 0) is offset by the frame of reference at (100, 50).
    ExpectNear(mover->transform()->position(), {110, 50, 0});
}

TEST_F(SceneCurveTest, ADestroyedFrameOfReferenceLeavesTheObjectWhereItIs) {
    auto* curve = Saved({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    auto* space = Make("Space");
    space->transform()->SetPosition({100, 0, 0});
    auto* mover = Make("Mover");
    bool done = false;
    curve->MoveAlongPath(mover, space->transform(), 1.f, 0.f, EaseAnim::EaseLinear, [&] { done = true; });
    Frames(30, kFrame);
    engine::Destroy(space);
    Frames(1, kFrame);
    const Vector3 left = mover->transform()->position();
    // Half way, the object is near x = 105. Reading the curve's own coordinates as world positions
    // once the frame of reference is gone would throw it back to 10 or less.
    EXPECT_GT(left.x, 100.f) << "not taken as world space";
    // The move keeps running to its end and calls back although it no longer has anything to place
    // the object against.
    EXPECT_LT(SecondsUntil(done, 60), 0.6f);
    ExpectNear(mover->transform()->position(), left);
}

TEST_F(SceneCurveTest, TimedMoveStopsWithItsObjectsTweens) {
    auto* curve = Saved({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    auto* mover = Make("Mover");
    bool done = false;
    curve->MoveAlongPath(mover, nullptr, 1.f, 0.f, EaseAnim::EaseLinear, [&] { done = true; });
    Frames(30, kFrame);
    // The timed move is registered as a tween of the moved object, so cancelling that object's
    // tweens stops it. With false as the second argument the completion callback isn't called
    // either.
    SimpleTween::Cancel(mover, false);
    const Vector3 stopped = mover->transform()->position();
    Frames(60, kFrame);
    ExpectNear(mover->transform()->position(), stopped);
    EXPECT_FALSE(done);
}

// Speed-driven moves: (start speed, end speed, length, expected seconds).
struct SpeedCase {
    float startSpeed;
    float endSpeed;
    float length;
    float seconds;
};

// Runs each case for half its expected time, checks that the object is on its way, then counts the
// frames until the callback.
TEST_F(SceneCurveTest, SpeedDrivenMoveArrivesWhenItHasCoveredTheLength) {
    const SpeedCase cases[] = {
        {2.f, 2.f, 10.f, 5.f},            // steady speed
        {0.f, 4.f, 8.f, std::sqrt(8.f)},  // a = 2
        // A falling speed still accelerates (a = 2): 4t + t^2 = 8.
        {4.f, 0.f, 8.f, -2.f + std::sqrt(12.f)},
    };
    for (int i = 0; i < 3; ++i) {
        const SpeedCase c = cases[i];
        const float expected = c.seconds;
        SCOPED_TRACE(i);
        auto* curve = Saved({{0, 0, 0}, {c.length / 2.f, 0, 0}, {c.length, 0, 0}});
        auto* mover = Make("Mover");
        bool done = false;
        curve->MoveAlongPath(mover, nullptr, c.startSpeed, c.endSpeed, 0.f, [&] { done = true; });
        // The cast drops a part of a frame, while the sum below adds exactly half the expected
        // time; the tolerance of three frames absorbs the difference.
        Frames(static_cast<int>(expected / 2.f / kFrame), kFrame);
        EXPECT_FALSE(done);
        const float x = mover->transform()->position().x;
        EXPECT_GT(x, 0.f);
        EXPECT_LT(x, c.length);
        const float seconds = expected / 2.f + SecondsUntil(done, 1000);
        EXPECT_TRUE(done);
        EXPECT_NEAR(seconds, expected, 3 * kFrame);
    }
}

TEST_F(SceneCurveTest, SpeedDrivenMoveOnAZeroLengthCurveOrWithoutItsObjectStillCallsBack) {
    auto* flat = Saved({{3, 3, 0}, {3, 3, 0}, {3, 3, 0}});
    bool flatDone = false;
    flat->MoveAlongPath(Make("Mover"), nullptr, 1.f, 1.f, 0.5f, [&] { flatDone = true; });
    // 24 frames are 0.4 s, short of the 0.5 s delay, and 12 more make 0.6 s. With no length to
    // cover, the callback comes as soon as the delay is over.
    Frames(24, kFrame);
    EXPECT_FALSE(flatDone) << "waits its delay";
    Frames(12, kFrame);
    EXPECT_TRUE(flatDone);

    auto* curve = Saved({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    auto* mover = Make("Mover");
    bool done = false;
    curve->MoveAlongPath(mover, nullptr, 2.f, 2.f, 0.f, [&] { done = true; });
    Frames(10, kFrame);
    engine::Destroy(mover);
    // Two units at speed 2 take 1 s, of which 10 frames have passed. Callers waiting for the
    // callback must get it even though the moved object no longer exists.
    EXPECT_LT(SecondsUntil(done, 120), 1.f);
    EXPECT_TRUE(done);
}

}  // namespace
