/*
 * Checks that a GradientLineRenderer draws a line as one strip per segment and one round dot per
 * point, coloured from a gradient. The textures come from static builders that are tested on
 * sample pixels; the drawn elements are tested for size, direction, place and sorting order. They
 * start hidden and appear through ShowLine or a burn, and flashing fades strips and dots alike.
 */
#include "slot/presentation/lines/GradientLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/LineRendererTestUtil.h"

namespace {

class GradientLineRendererTest : public presentationtest::LineRendererTest {
protected:
    // Red at 0 to blue at 1.
    static engine::Gradient RedToBlue() {
        engine::Gradient g;
        g.SetKeys({{engine::Color::red(), 0.f}, {engine::Color::blue(), 1.f}}, {{1.f, 0.f}, {1.f, 1.f}});
        return g;
    }
    static void ExpectNear(engine::Color a, engine::Color b) {
        EXPECT_NEAR(a.r, b.r, 1e-5f);
        EXPECT_NEAR(a.g, b.g, 1e-5f);
        EXPECT_NEAR(a.b, b.b, 1e-5f);
        EXPECT_NEAR(a.a, b.a, 1e-5f);
    }
};

TEST_F(GradientLineRendererTest, TexturesAreBuiltFromTheGradient) {
    const engine::Gradient g = RedToBlue();
    const auto line = GradientLineRenderer::CreateLineTexture(g);
    ASSERT_EQ(line->width, 4096);
    ASSERT_EQ(line->height, 16);
    ExpectNear(line->GetPixel(0, 0), engine::Color::red());
    ExpectNear(line->GetPixel(4095, 0), engine::Color::red());  // constant along the strip
    ExpectNear(line->GetPixel(17, 15), engine::Color::blue());
    // Row y of 16 takes the gradient at y / 15, so row 5 is a third of the way from red to blue.
    ExpectNear(line->GetPixel(9, 5), g.Evaluate(5.f / 15.f));

    const auto dot = GradientLineRenderer::CreateDotTexture(g);
    ASSERT_EQ(dot->width, 32);
    // The colour follows the distance from (16, 16) divided by 15. The corner (0, 0) is about 22.6
    // away, beyond the circle, and gets transparent white.
    ExpectNear(dot->GetPixel(16, 16), engine::Color::red());
    ExpectNear(dot->GetPixel(16, 1), engine::Color::blue());     // 15 from the centre
    ExpectNear(dot->GetPixel(16, 0), engine::Color::blue());     // 16: beyond 1, clamped
    ExpectNear(dot->GetPixel(0, 0), engine::Color{1, 1, 1, 0});  // outside the circle
}

TEST_F(GradientLineRendererTest, OneStripPerSegmentAndOneDotPerPoint) {
    auto* tmpl = MakeTemplate<GradientLineRenderer>();
    tmpl->gradient = RedToBlue();
    tmpl->sortingOrder = 7;
    GradientLineRenderer* r = Draw(tmpl, {{0, 0, 0}, {3, 4, 0}, {6, 4, 0}});
    ASSERT_EQ(r->strips().size(), 2u);
    ASSERT_EQ(r->dots().size(), 3u);
    // From (0, 0) to (3, 4) the length is 5, the direction (0.6, 0.8) and the middle (1.5, 2),
    // which the checks below expect of the first strip.
    const engine::SpriteRenderer* first = r->strips()[0].Get();
    EXPECT_EQ(first->sprite->width, 500);  // 5 units at 100 pixels per unit
    EXPECT_EQ(first->sprite->height, 16);
    EXPECT_EQ(first->sortingOrder, 7);
    EXPECT_EQ(first->transform()->parent(), r->transform());
    // Turned so its x axis runs along the segment, placed across it.
    const engine::Vector3 along = first->transform()->TransformDirection({1, 0, 0});
    EXPECT_NEAR(along.x, 0.6f, 1e-5f);
    EXPECT_NEAR(along.y, 0.8f, 1e-5f);
    EXPECT_EQ(first->transform()->position(), (engine::Vector3{1.5f, 2.f, 0.f}));
    // One above the template's 7, so the dots cover the joints of the strips.
    EXPECT_EQ(r->dots()[1]->sortingOrder, 8);
    EXPECT_EQ(r->dots()[1]->transform()->position(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(r->dots()[0]->sprite->width, 32);
    for (const auto& element : r->strips()) EXPECT_FALSE(element->gameObject()->activeSelf());
    r->ShowLine(true);
    for (const auto& element : r->dots()) EXPECT_TRUE(element->gameObject()->activeSelf());

    // The line texture is built once; a texture set in the scene gives way to it.
    const auto shared = GradientLineRenderer::SharedLineTexture();
    ASSERT_TRUE(shared);
    auto* own = MakeTemplate<GradientLineRenderer>();
    own->lineTexture = std::make_shared<engine::Sprite>();
    GradientLineRenderer* second = Draw(own, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(second->lineTexture, shared);
}

TEST_F(GradientLineRendererTest, BurnAndFlashingWorkOnEveryElement) {
    GradientLineRenderer* r = Draw(MakeTemplate<GradientLineRenderer>(), {{0, 0, 0}, {4, 0, 0}});
    LineBehavior* line = LineOf(r);
    // Selecting with true starts the burn, without a call to SetLineVisible.
    line->Select(true, 0.f);
    Frames(2);
    for (const auto& element : r->strips()) EXPECT_TRUE(element->gameObject()->activeSelf());
    Frames(80);
    for (const auto& element : r->dots()) EXPECT_FALSE(element->gameObject()->activeSelf());

    // The burn has left the dots inactive, so the fade has to change their colour regardless of
    // that.
    r->SetFlashing(true);
    Frames(30);
    EXPECT_LT(r->dots()[0]->color.a, 0.2f);
    EXPECT_LT(r->strips()[0]->color.a, 0.2f);
    r->SetFlashing(false);
    EXPECT_EQ(r->strips()[0]->color, engine::Color::white());
}

}  // namespace
