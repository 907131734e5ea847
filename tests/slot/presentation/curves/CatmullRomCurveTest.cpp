/*
 * Checks two curves through given handles, both read by distance along their length. CRCurve works
 * on the caller's own handle list, rebuilds itself after each edit and wraps distances round its
 * length; the list therefore has to outlive the curve. CatmullRommCurve samples its handles into
 * controlPositionsExt when it is built, and distances beyond its ends continue in a straight line.
 * Most handles lie on one line, so the expected points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Math.h"
#include "slot/presentation/curves/CRCurve.h"
#include "slot/presentation/curves/CatmullRommCurve.h"

namespace {

using engine::Vector3;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Compares each axis separately, so a failure names the coordinate that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CRCurveTest, StraightCurveByDistanceWithWrapAround) {
    std::vector<Vector3> handles = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    CRCurve curve(&handles);
    EXPECT_FLOAT_EQ(curve.Length(), 2.f);
    EXPECT_EQ(curve.controlPositions.size(), 5u);  // the ends doubled
    ExpectNear(curve.GetPosition(1.f), {1, 0, 0});
    // The length is 2, so 2.5 wraps to 0.5 and -0.5 wraps to 1.5.
    ExpectNear(curve.GetPosition(2.5f), curve.GetPosition(0.5f));
    ExpectNear(curve.GetPosition(-0.5f), curve.GetPosition(1.5f));
    // Three points over a length of 2 lie 1 apart with both ends included; the last is the curve's
    // end, not wrapped back to the start.
    const std::vector<Vector3> three = curve.GetPositions(3);
    ASSERT_EQ(three.size(), 3u);
    ExpectNear(three[0], {0, 0, 0});
    ExpectNear(three[1], {1, 0, 0});
    ExpectNear(three[2], {2, 0, 0});
    // A single point is the end of the curve, not its start.
    const std::vector<Vector3> one = curve.GetPositions(1);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], {2, 0, 0});
}

TEST(CRCurveTest, HandleEditsRebuildTheSharedListAndRejectBadIndices) {
    std::vector<Vector3> handles = {{0, 0, 0}, {2, 0, 0}};
    CRCurve curve(&handles);
    // The index overload inserts the midpoint between a handle and the next one: between x = 0 and
    // x = 2 this gives 1.
    curve.AddPoint(0);
    ASSERT_EQ(handles.size(), 3u);  // the owner's own list
    ExpectNear(handles[1], {1, 0, 0});
    curve.AddPoint(2);  // no next handle
    curve.AddPoint(-1);
    EXPECT_EQ(handles.size(), 3u);

    // Moving the last handle from x = 2 to x = 4 has to update the length at once, with no
    // separate rebuild call.
    curve.ChangePoint(2, Vector3{4, 0, 0});
    EXPECT_FLOAT_EQ(curve.Length(), 4.f);
    // An index outside the list changes nothing when written and gives the zero vector when read.
    curve.ChangePoint(9, Vector3{100, 0, 0});
    EXPECT_FLOAT_EQ(curve.Length(), 4.f);
    ExpectNear(curve.GetHandlePosition(9), {0, 0, 0});

    curve.RemovePoint(1);  // only 3 handles: kept
    EXPECT_EQ(curve.HandlesCount(), 3);
    // The vector overload appends at the end. This makes four handles, so a removal is allowed
    // again, though index 7 is still refused.
    curve.AddPoint(Vector3{5, 0, 0});
    curve.RemovePoint(7);
    EXPECT_EQ(curve.HandlesCount(), 4);
    // Index 3 is the handle just appended, so the length falls back to 4.
    curve.RemovePoint(3);
    EXPECT_EQ(curve.HandlesCount(), 3);
    EXPECT_FLOAT_EQ(curve.Length(), 4.f);
}

// With a length of 0 there is nothing to wrap a distance round, and dividing by it would give
// values that are not finite. Every distance has to yield the shared point.
TEST(CRCurveTest, CoincidentHandlesGiveADefinedPoint) {
    std::vector<Vector3> handles = {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}};
    CRCurve curve(&handles);
    EXPECT_FLOAT_EQ(curve.Length(), 0.f);
    for (float d : {0.f, 1.f, -2.f}) {
        const Vector3 p = curve.GetPosition(d);
        EXPECT_TRUE(IsFinite(p));
        ExpectNear(p, {3, 3, 0});
    }
}

TEST(CatmullRommCurveTest, TwoHandlesSampledTwentyTimesPerSegment) {
    const std::vector<Vector3> handles = {{0, 0, 0}, {10, 0, 0}};
    const CatmullRommCurve curve(&handles, 0.05f);
    // A step of 0.05 gives 20 samples for the one segment; the starting point and one extra
    // position at each end make 23.
    EXPECT_EQ(curve.controlPositionsExt.size(), 23u);
    EXPECT_NEAR(curve.LengthCPE(), 10.f, 1e-4f);
    ExpectNear(curve.GetPositionEL(0.f), {0, 0, 0});
    ExpectNear(curve.GetPositionEL(curve.LengthCPE()), {10, 0, 0});

    Vector3 dir;
    // Before the start the line is extended backwards, so -2 gives x = -2, while the direction
    // still points forwards along the curve.
    ExpectNear(curve.GetPositionEL(-2.f, dir), {-2, 0, 0});
    EXPECT_GT(dir.x, 0.f);
    EXPECT_FLOAT_EQ(dir.y, 0.f);
    ExpectNear(curve.GetPositionEL(12.f, dir), {12, 0, 0});
    EXPECT_GT(dir.x, 0.f);

    // Five points over a length of 10 lie 2.5 apart, so the third is at 5.
    const std::vector<Vector3> five = curve.GetPositionsEL(5);
    ASSERT_EQ(five.size(), 5u);
    ExpectNear(five[2], {5, 0, 0}, 0.05f);
    ExpectNear(five[4], {10, 0, 0});
}

TEST(CatmullRommCurveTest, BentCurvePassesThroughItsHandles) {
    const std::vector<Vector3> handles = {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}};
    const CatmullRommCurve curve(&handles, 0.05f);
    EXPECT_EQ(curve.controlPositionsExt.size(), 2u + 2u * 20u + 1u);
    // The middle handle is the last sample of the first segment.
    ExpectNear(curve.controlPositionsExt[21].PosL(), {5, 5, 0});
    // Each chord is the square root of 50, about 7.07, so the curve has to measure at least about
    // 14.14, less a small rounding margin.
    EXPECT_GT(curve.LengthCPE(), 2.f * std::sqrt(50.f) - 1e-3f);  // longer than the chords
    // Starts below 0 so that a first distance of 0 passes; equal neighbours are allowed, but a
    // distance must not fall.
    float previous = -1.f;
    for (const CMPos& pos : curve.controlPositionsExt) {
        EXPECT_GE(pos.Dist(), previous);
        previous = pos.Dist();
    }
}

TEST(CatmullRommCurveTest, ParallelCurveIsShiftedAlongTheLeftNormal) {
    const std::vector<Vector3> handles = {{0, 0, 0}, {10, 0, 0}};
    const CatmullRommCurve curve(&handles, 0.05f);
    // The curve runs along +x, so its left normal is +y and an offset of 2 moves (0, 0) to (0, 2).
    // A straight line keeps its length of 10.
    const CatmullRommCurve shifted(curve, true, 2.f);
    ASSERT_EQ(shifted.controlPositionsExt.size(), curve.controlPositionsExt.size());
    ExpectNear(shifted.GetPositionEL(0.f), {0, 2, 0});
    ExpectNear(shifted.GetPositionEL(shifted.LengthCPE()), {10, 2, 0});
    EXPECT_NEAR(shifted.LengthCPE(), 10.f, 1e-3f);

    const CatmullRommCurve copy(curve, false, 2.f);
    EXPECT_FLOAT_EQ(copy.LengthCPE(), curve.LengthCPE());
    ExpectNear(copy.controlPositionsExt[5].FirstDer(), {0, 0, 0});  // copies drop the derivative
}

TEST(CatmullRommCurveTest, DegenerateCurvesGiveDefinedAnswers) {
    // One handle makes no segment: there are no samples, the length is 0 and any distance gives
    // the zero vector.
    const std::vector<Vector3> one = {{1, 1, 0}};
    const CatmullRommCurve tooFew(&one, 0.05f);
    EXPECT_TRUE(tooFew.controlPositionsExt.empty());
    EXPECT_FLOAT_EQ(tooFew.LengthCPE(), 0.f);
    ExpectNear(tooFew.GetPositionEL(3.f), {0, 0, 0});

    // Here the last two of three handles coincide, and the curve is left without samples.
    const CatmullRommCurve tooShort(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(tooShort.controlPositionsExt.empty());

    const std::vector<Vector3> same = {{2, 2, 0}, {2, 2, 0}};
    const CatmullRommCurve point(&same, 0.05f);
    EXPECT_FLOAT_EQ(point.LengthCPE(), 0.f);
    // Covers a distance before, on and after a curve of length 0. There is no direction to extend
    // along, so both the point and the direction have to stay finite.
    for (float d : {-1.f, 0.f, 1.f}) {
        Vector3 dir;
        const Vector3 p = point.GetPositionEL(d, dir);
        EXPECT_TRUE(IsFinite(p) && IsFinite(dir));
        ExpectNear(p, {2, 2, 0});
    }
}

}  // namespace
