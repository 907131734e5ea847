/*
 * Checks the geometry of VCharLine, a row of glyph quads: its spacing, the points derived from its
 * end glyphs, and its bending along a curve. Glyph and Line build rows of known size, so expected
 * positions follow from kWidth, kHeight and the glyph index. The curve tests share a fixture with
 * a straight vertical curve, on which distance along the curve is simply y.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "foundation/text/VCharLine.h"
#include "slot/presentation/curves/CatmullRommCurve.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kWidth = 10.f;
constexpr float kHeight = 20.f;

// A glyph quad with its bottom-left corner at (x, y).
VChar Glyph(float x, float y, char32_t c = U'a') {
    std::array<engine::UIVertex, VChar::kVertexCount> v{};
    // Two triangles make up the quad, so its corners repeat. Later tests rely on this order:
    // vertex 0 is top left, 2 is bottom right and 4 is bottom left.
    const Vector3 tl{x, y + kHeight, 0}, tr{x + kWidth, y + kHeight, 0}, br{x + kWidth, y, 0}, bl{x, y, 0};
    const std::array<Vector3, VChar::kVertexCount> corners{tl, tr, br, br, bl, tl};
    for (int i = 0; i < VChar::kVertexCount; ++i)
        v[static_cast<std::size_t>(i)].position = corners[static_cast<std::size_t>(i)];
    return VChar(v, c);
}

// count glyphs side by side on the baseline y, from x 0.
VCharLine Line(int count, float y = 0.f) {
    VCharLine line(static_cast<std::size_t>(count));
    // Glyph i starts at x = 10 * i and carries the letter i places after 'a', so three glyphs read
    // "abc".
    for (int i = 0; i < count; ++i) line.Add(Glyph(kWidth * static_cast<float>(i), y, static_cast<char32_t>(U'a' + i)));
    return line;
}

// How far each glyph has moved in x from where Line put it; meaningful only for rows that Line
// built.
std::vector<float> Shifts(const VCharLine& line) {
    std::vector<float> out;
    for (std::size_t i = 0; i < line.chars.size(); ++i)
        out.push_back(line.chars[i].BL().x - kWidth * static_cast<float>(i));
    return out;
}

// Each glyph moves by its index distance from the anchor glyph times the spacing. With five glyphs
// and spacing 2, a centre anchor fixes glyph 2 and moves glyph 0 by (0 - 2) * 2 = -4; a right
// anchor fixes glyph 4 and moves glyph 0 by -8. The vertical part of the anchor makes no
// difference, and a single glyph stays put.
TEST(VCharLineTest, SpacingGrowsFromTheAnchor) {
    using engine::TextAnchor;
    struct Case {
        TextAnchor anchor;
        std::vector<float> shifts;
    };
    const std::vector<Case> cases = {
        {TextAnchor::MiddleCenter, {-4, -2, 0, 2, 4}}, {TextAnchor::UpperCenter, {-4, -2, 0, 2, 4}},
        {TextAnchor::LowerLeft, {0, 2, 4, 6, 8}},      {TextAnchor::MiddleLeft, {0, 2, 4, 6, 8}},
        {TextAnchor::UpperRight, {-8, -6, -4, -2, 0}}, {TextAnchor::LowerRight, {-8, -6, -4, -2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        VCharLine line = Line(5);
        line.ModifySpacing(c.anchor, 2.f);
        EXPECT_EQ(Shifts(line), c.shifts);
        VCharLine single = Line(1);
        single.ModifySpacing(c.anchor, 2.f);
        EXPECT_EQ(Shifts(single), std::vector<float>{0});
    }
}

// The three glyphs span x 0 to 30 on baseline 5, so the last bottom-right corner is (30, 5) and
// the first centre (5, 5 + 10). LineCenter is the middle of the baseline, not of the glyph height.
// Six vertices per glyph put the second glyph's top-left corner at index 6.
TEST(VCharLineTest, LineValuesComeFromTheFirstAndLastGlyphs) {
    VCharLine line = Line(3, 5.f);
    EXPECT_EQ(line.CharsCount(), 3);
    EXPECT_EQ(line.VFBL(), (Vector2{0, 5}));
    EXPECT_EQ(line.VLBR(), (Vector2{30, 5}));
    EXPECT_EQ(line.VFC(), (Vector2{5, 15}));
    EXPECT_EQ(line.VLC(), (Vector2{25, 15}));
    EXPECT_EQ(line.LineCenter(), (Vector2{15, 5}));
    EXPECT_EQ(line.GetUIVertexList().size(), 18u);
    EXPECT_EQ(line.GetUIVertexList()[6].position, (Vector3{10, 25, 0}));
    EXPECT_EQ(line.CharsToString(), "abc");
    EXPECT_EQ(VCharLine(0).CharsToString(), std::string(VCharLine::kEmptyLineText));
    EXPECT_FALSE(line.chars[0].IsZero());
    EXPECT_TRUE(VChar({}, U' ').IsZero());  // a space has no area
}

// Distances along the sampled curve are chord lengths, a few hundredths off the spline's own.
constexpr float kAlong = 0.05f;

class CurveLineTest : public ::testing::Test {
protected:
    // Straight up the y axis, 100 long.
    std::vector<Vector3> handles{{0, 0, 0}, {0, 100, 0}};
    // The curve receives the address of handles, so handles must be declared, and thereby
    // initialized, before it.
    CatmullRommCurve curve{&handles, 0.05f};
};

TEST_F(CurveLineTest, GlyphsFollowTheCurveFromItsAnchor) {
    VCharLine line = Line(3);
    line.ModifyAlongCurve(curve, nullptr, Vector3(line.VFBL()), 0.f, false, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const VChar& g = line.chars[static_cast<std::size_t>(i)];
        EXPECT_NEAR(g.BL().x, 0.f, 1e-3f);
        EXPECT_NEAR(g.BL().y, kWidth * static_cast<float>(i), kAlong);
        // Without rotation the glyph keeps its orientation.
        EXPECT_NEAR(g.vertices[0].position.y - g.BL().y, kHeight, 1e-3f);
        EXPECT_NEAR(g.vertices[2].position.x - g.BL().x, kWidth, 1e-3f);
    }

    VCharLine centred = Line(3);
    // The base point is x 15 and glyph 1 starts at x 10, five units before it, so it lands five
    // before the curve's midpoint.
    centred.ModifyAlongCurve(curve, nullptr, Vector3(centred.LineCenter()), 0.5f, false, 0);
    EXPECT_NEAR(centred.chars[1].BL().y, 50.f - 5.f, kAlong);  // the middle of the line at the middle of the curve
}

TEST_F(CurveLineTest, RotatedGlyphsTurnAboutTheirBottomLeftCorner) {
    VCharLine line = Line(2);
    line.ModifyAlongCurve(curve, nullptr, Vector3(line.VFBL()), 0.f, true, 0);
    const VChar& g = line.chars[1];
    EXPECT_NEAR(g.BL().y, 10.f, kAlong);
    const Vector3 bottom = g.vertices[2].position - g.BL();  // the baseline now points up the curve
    EXPECT_NEAR(bottom.x, 0.f, 1e-3f);
    EXPECT_NEAR(bottom.y, kWidth, 1e-3f);
    // This vector runs from the top-left corner down to the bottom-left one, so a top edge lying
    // towards -x makes it positive.
    const Vector3 up = g.vertices[4].position - g.vertices[0].position;
    EXPECT_NEAR(up.x, kHeight, 1e-3f);  // the top now lies to the left of the baseline
}

// The second line lies 30 below the base. Its glyph 1 goes 10 along the curve and keeps the -30
// offset, ending at y = 10 - 30 = -20.
TEST_F(CurveLineTest, LaterLinesFollowTheCurveShiftedByTheirOwnDistance) {
    VCharLine first = Line(2);
    VCharLine second = Line(2, -30.f);
    const Vector3 base(first.VFBL());
    second.ModifyAlongCurve(curve, nullptr, base, 0.f, false, 1);
    EXPECT_NEAR(second.chars[0].BL().x, 0.f, 1e-3f);
    EXPECT_NEAR(second.chars[0].BL().y, -30.f, 1e-3f);
    EXPECT_NEAR(second.chars[1].BL().y, -20.f, kAlong);
    // Modify by type: Parallel is the same bend; NormalPreserveSpacing leaves the line alone.
    VCharLine parallel = Line(2, -30.f);
    parallel.Modify(curve, nullptr, base, false, MultilineType::Parallel, 1);
    EXPECT_NEAR(parallel.chars[1].BL().y, -20.f, kAlong);
    VCharLine kept = Line(2, -30.f);
    kept.Modify(curve, nullptr, base, false, MultilineType::NormalPreserveSpacing, 1);
    EXPECT_EQ(kept.chars[1].BL(), (Vector3{10, -30, 0}));
}

TEST_F(CurveLineTest, NormalNotPreserveSpacingMovesAlongTheNormalByTheHeight) {
    VCharLine line = Line(2, 4.f);
    // The base is the origin, so the line's y of 4 becomes the distance from the curve.
    line.Modify(curve, nullptr, Vector3{0, 0, 0}, false, MultilineType::NormalNotPreserveSpacing, 1);
    // Glyph 1: 10 along the curve, 4 along its left normal (-x).
    EXPECT_NEAR(line.chars[1].BL().x, -4.f, 1e-3f);
    EXPECT_NEAR(line.chars[1].BL().y, 10.f, kAlong);
}

}  // namespace
