/*
 * Checks that a DotLineRenderer sets dots along a line's points and shows, burns or flashes them.
 * A burn switches the dots on in groups of three per frame, waits, removes them in a second pass
 * and runs its callback after another wait. Deselecting the line cuts this short, but the callback
 * still has to run.
 */
#include "slot/presentation/lines/DotLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/LineRendererTestUtil.h"

namespace {

class DotLineRendererTest : public presentationtest::LineRendererTest {
protected:
    static int ActiveDots(const DotLineRenderer* r) {
        int n = 0;
        for (const auto& dot : r->dots()) n += dot->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(DotLineRendererTest, DotsAreSpacedAlongEverySegment) {
    struct Case {
        std::vector<engine::Vector3> points;
        std::vector<float> xs;
    };
    // A segment gets m = round(length / spacing + 1) dots, its ends included, and the gaps are
    // adjusted to fit. For length 5 and spacing 2 that is 4 dots, 5/3 apart; for length 1.5 it is
    // round(1.75) = 2, just the ends.
    const Case cases[] = {
        {{{0, 0, 0}, {5, 0, 0}}, {0, 5.f / 3.f, 10.f / 3.f, 5}},  // m = round(3.5) = 4
        {{{0, 0, 0}, {1.5f, 0, 0}}, {0, 1.5f}},
        {{{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {8, 0, 0}}, {0, 2, 2, 4, 6, 8}},  // an empty segment adds its start only
        {{{0, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<float> xs;
        for (const auto& p : DotLineRenderer::DotPositions(c.points, 2.f)) xs.push_back(p.x);
        ASSERT_EQ(xs.size(), c.xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-5f);
    }
}

TEST_F(DotLineRendererTest, ABurnGrowsTheLineThreeDotsAFrameThenRemovesIt) {
    auto* tmpl = MakeTemplate<DotLineRenderer>();
    tmpl->sortingOrder = 4;
    DotLineRenderer* r = Draw(tmpl, {{0, 0, 0}, {14, 0, 0}});  // 8 dots
    ASSERT_EQ(r->dots().size(), 8u);
    EXPECT_EQ(r->dots()[0]->sortingOrder, 4);
    EXPECT_EQ(r->dots()[0]->transform()->parent(), r->transform());
    EXPECT_EQ(ActiveDots(r), 0);

    LineBehavior* line = LineOf(r);
    int done = 0;
    line->Select(false, 0.f);
    r->SetLineVisible(true, 0.f, [&done] { ++done; });
    // Groups of three from the first point, one group each end of frame.
    Frames(1);
    const int grown = ActiveDots(r);
    // Whether one group or two have appeared after the first frame is left open; the next checks
    // build on the count seen here.
    EXPECT_TRUE(grown == 3 || grown == 6) << grown;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r->dots()[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i < grown);
    Frames(1);
    EXPECT_EQ(ActiveDots(r), grown + 3 > 8 ? 8 : grown + 3);
    Frames(1);
    EXPECT_EQ(ActiveDots(r), 8);
    Frames(95);  // 1.5 s later the second pass removes them
    EXPECT_LT(ActiveDots(r), 8);
    Frames(5);
    EXPECT_EQ(ActiveDots(r), 0);
    // The dots are gone, but the callback waits for a second pause.
    EXPECT_EQ(done, 0);
    Frames(95);
    EXPECT_EQ(done, 1);

    // Deselected during the first pass: it stops and the callback still runs.
    r->SetLineVisible(true, 0.f, [&done] { ++done; });
    Frames(2);
    line->DeSelect();
    // Read without a frame in between: deselecting hides the dots at once.
    EXPECT_EQ(ActiveDots(r), 0);
    Frames(100);
    EXPECT_EQ(done, 2);
}

TEST_F(DotLineRendererTest, FlashingPulsesEveryDot) {
    DotLineRenderer* r = Draw(MakeTemplate<DotLineRenderer>(), {{0, 0, 0}, {4, 0, 0}});
    r->ShowLine(true);
    EXPECT_EQ(ActiveDots(r), 3);
    r->SetFlashing(true);
    Frames(30);
    for (const auto& dot : r->dots()) EXPECT_LT(dot->color.a, 0.2f);
    r->SetFlashing(false);
    for (const auto& dot : r->dots()) EXPECT_EQ(dot->color, engine::Color::white());
    // A line of one point has no dots.
    DotLineRenderer* single = Draw(MakeTemplate<DotLineRenderer>(), {{0, 0, 0}});
    EXPECT_TRUE(single->dots().empty());
    // With no dots and an empty callback the burn has nothing to show or call, and has to get
    // through its frames without failing.
    single->SetLineVisible(true, 0.f, {});
    Frames(5);
}

}  // namespace
