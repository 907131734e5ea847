/*
 * Draws solid lines from a template and checks how their strips are placed, layered, shown and
 * pulsed. MakeSolid builds the template, Draw turns it into a renderer over the given points, and
 * the tests drive that renderer through ShowLine, SetLineVisible or SetFlashing before reading its
 * strips back. Time is counted in frames, sixty to the second, so the frame counts depend on the
 * burn's step length and on the pulse's period. A burn also depends on the owning line being
 * selected, which is why the burn tests call Select first.
 */
#include "slot/presentation/lines/SolidLineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/LineRenderer.h"
#include "slot/presentation/LineRendererTestUtil.h"
#include "slot/presentation/lines/LineCreator.h"

namespace {

class SolidLineRendererTest : public presentationtest::LineRendererTest {
protected:
    // The main strip's component sits on the template's own object, while the under strip lives on
    // a child and is linked through addLineRenderer. Without withUnderStrip that link stays empty,
    // so a test that reads it has to ask for it.
    SolidLineRenderer* MakeSolid(bool withUnderStrip = false) {
        auto* tmpl = MakeTemplate<SolidLineRenderer>();
        tmpl->gameObject()->AddComponent<engine::LineRenderer>();
        if (withUnderStrip) {
            engine::GameObject* under = engine::GameObject::Create("Under", tmpl->transform());
            tmpl->addLineRenderer = under->AddComponent<engine::LineRenderer>();
        }
        return tmpl;
    }
    static bool Visible(const SolidLineRenderer* r) { return r->mainStrip()->enabled(); }
};

TEST_F(SolidLineRendererTest, TheStripRunsThroughTheCastersAndStacksInRotatingOrder) {
    SolidLineRenderer* tmpl = MakeSolid(true);
    tmpl->sortingOrder = 20;
    const std::vector<engine::Vector3> points{{-4, 1, 0}, {0, 2, 0}, {4, 1, 0}};
    std::vector<int> orders;
    SolidLineRenderer* first = nullptr;
    for (int i = 0; i < 11; ++i) {
        SolidLineRenderer* r = Draw(tmpl, points);
        if (!first) first = r;
        orders.push_back(r->mainStrip()->sortingOrder - 20);
    }
    // The offset is the draw count modulo 11: the tenth draw gives 10, the eleventh 11 % 11 = 0.
    // However many lines are drawn, the order stays between 20 and 30 here.
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));

    engine::LineRenderer* strip = first->mainStrip();
    EXPECT_EQ(strip->positions, points);
    EXPECT_FLOAT_EQ(strip->startWidth, 0.15f);
    EXPECT_EQ(strip->startColor, engine::Color::white());  // the line's colour
    ASSERT_TRUE(strip->sharedMaterial);
    EXPECT_EQ(strip->sharedMaterial->shaderName, "Sprites/Default");
    engine::LineRenderer* under = first->addLineRenderer.Get();
    EXPECT_FLOAT_EQ(under->startWidth, 0.25f);
    EXPECT_FLOAT_EQ(under->startColor.a, 0.3f);
    EXPECT_EQ(under->sortingOrder, strip->sortingOrder - 1);
    EXPECT_EQ(under->positions, points);
    EXPECT_FALSE(Visible(first));  // hidden after creation
    EXPECT_FALSE(under->enabled());
    first->ShowLine(true);
    EXPECT_TRUE(Visible(first) && under->enabled());
}

TEST_F(SolidLineRendererTest, HandlesOfALineCreatorShapeTheStrip) {
    SolidLineRenderer* tmpl = MakeSolid();
    auto* line = Make("Line")->AddComponent<LineBehavior>();
    line->transform()->SetPosition({0, 3, 0});
    auto* creator = line->gameObject()->AddComponent<LineCreator>();
    creator->curveCreated = true;
    creator->handlesPositions = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    line->Initialize(nullptr, nullptr, tmpl, false);
    // Handles are relative to the line's position: with the line at y = 3, the handle (0, 1, 0)
    // becomes the point (0, 4, 0).
    EXPECT_EQ(static_cast<SolidLineRenderer*>(line->lineRenderer())->mainStrip()->positions,
              (std::vector<engine::Vector3>{{-1, 3, 0}, {0, 4, 0}, {1, 3, 0}}));
}

TEST_F(SolidLineRendererTest, ABurnShowsTheLineForAboutASecondAfterItsDelay) {
    SolidLineRenderer* r = Draw(MakeSolid(), {{0, 0, 0}, {4, 0, 0}});
    LineBehavior* line = LineOf(r);
    int done = 0;
    line->Select(false, 0.f);
    r->SetLineVisible(true, 0.5f, [&done] { ++done; });
    Frames(25);  // 0.42 s
    EXPECT_FALSE(Visible(r));
    Frames(10);
    EXPECT_TRUE(Visible(r));
    Frames(60);  // 1.0 s into the burn
    EXPECT_TRUE(Visible(r));
    // This reaches frame 105 since the call: 30 frames of delay plus 15 burn steps of five frames
    // each.
    Frames(10);
    EXPECT_FALSE(Visible(r));
    EXPECT_EQ(done, 1);

    // Deselected meanwhile: hidden at once, the routine ends at its next step.
    r->SetLineVisible(true, 0.f, [&done] { ++done; });
    Frames(10);
    ASSERT_TRUE(Visible(r));
    line->DeSelect();
    EXPECT_FALSE(Visible(r));
    // Five frames cover one 0.07 s step. The routine then sees the deselection and still runs its
    // callback, so done rises to 2.
    Frames(5);
    EXPECT_EQ(done, 2);

    // Without burn it stays hidden and no callback runs.
    line->Select(false, 0.f);
    r->SetLineVisible(false, 0.f, [&done] { ++done; });
    Frames(120);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Visible(r));
}

TEST_F(SolidLineRendererTest, TwoBurnsBothRunAndEachHidesAtItsEnd) {
    SolidLineRenderer* r = Draw(MakeSolid(), {{0, 0, 0}, {4, 0, 0}});
    LineBehavior* line = LineOf(r);
    line->Select(false, 0.f);
    int done = 0;
    r->SetLineVisible(true, 0.f, [&done] { ++done; });
    Frames(30);
    r->SetLineVisible(true, 0.f, [&done] { ++done; });
    Frames(55);  // the first has ended (15 steps of 0.07 s, five frames each) and hidden the line
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Visible(r));
    Frames(30);
    EXPECT_EQ(done, 2);
}

TEST_F(SolidLineRendererTest, FlashingPulsesTheAlphaAndStopsWithItsColoursBack) {
    SolidLineRenderer* tmpl = MakeSolid(true);
    SolidLineRenderer* r = Draw(tmpl, {{0, 0, 0}, {4, 0, 0}});
    r->SetFlashing(true);
    // Starting twice must not leave a second pulse that the single stop below would miss.
    r->SetFlashing(true);
    Frames(30);  // half a pulse: near zero alpha
    EXPECT_LT(r->mainStrip()->startColor.a, 0.2f);
    EXPECT_LT(r->addLineRenderer->endColor.a, 0.1f);
    r->SetFlashing(false);  // one call stops both pulses
    EXPECT_EQ(r->mainStrip()->startColor, engine::Color::white());
    EXPECT_FLOAT_EQ(r->addLineRenderer->startColor.a, 0.3f);
    // A pulse that had survived the stop would move the alpha again within these frames.
    Frames(20);
    EXPECT_EQ(r->mainStrip()->endColor, engine::Color::white());
}

}  // namespace
