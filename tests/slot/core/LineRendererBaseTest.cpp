/*
 * Checks the renderer a line makes for itself: its sorting offsets, its links to line and
 * controller, and what its destruction does to running tweens. SetUp prepares a controller, a line
 * with two casters below it and an inactive template, and Initialize then gives the line its own
 * renderer from that template. The base class draws nothing, so the tests look at links,
 * transforms and callback counts.
 */
#include "slot/core/LineRendererBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/presentation/lines/LineCreator.h"
#include "slot/presentation/lines/LinesController.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

class LineRendererBaseTest : public slottest::SlotTest {
protected:
    void SetUp() override {
        SlotTest::SetUp();
        controller = engine::GameObject::Create("Lines")->AddComponent<LinesController>();
        line = engine::GameObject::Create("Line", controller->transform())->AddComponent<LineBehavior>();
        for (int i = 0; i < 2; ++i)
            line->rayCasters.emplace_back(engine::GameObject::Create("Ray")->AddComponent<RayCaster>());
        engine::GameObject* templateObject = engine::GameObject::Create("Renderer");
        templateObject->SetActive(false);
        rendererTemplate = templateObject->AddComponent<LineRendererBase>();
        // Scale and position differ from the defaults so that a test can see them reset to one and
        // zero on the line's own renderer.
        templateObject->transform()->SetLocalScale({3.f, 3.f, 3.f});
        templateObject->transform()->SetLocalPosition({5.f, 0.f, 0.f});
    }
    engine::LogCapture log;  // the controller has no slot controls here
    LinesController* controller = nullptr;
    LineBehavior* line = nullptr;
    LineRendererBase* rendererTemplate = nullptr;
};

TEST_F(LineRendererBaseTest, SortingOffsetsRotateFromOneToTenThenZero) {
    std::vector<int> got;
    // The counter belongs to the class, not to an instance, so the expected list holds only if it
    // is at its start here. The cycle has eleven values, so the twelfth call gives 1 again.
    for (int i = 0; i < 12; ++i) got.push_back(LineRendererBase::NextLineIndex());
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

TEST_F(LineRendererBaseTest, TheLineMakesItsRendererAsAChildAndCreatesIt) {
    line->Initialize(nullptr, controller, rendererTemplate, false);
    LineRendererBase* renderer = line->lineRenderer();
    ASSERT_TRUE(renderer);
    EXPECT_NE(renderer, rendererTemplate);
    EXPECT_EQ(renderer->transform()->parent(), line->transform());
    EXPECT_EQ(renderer->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(renderer->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_TRUE(renderer->gameObject()->activeSelf());
    EXPECT_EQ(renderer->lineBehavior(), line);
    EXPECT_EQ(renderer->linesController(), controller);
    EXPECT_EQ(renderer->rayCasters(), line->rayCasters);
    EXPECT_FALSE(renderer->lineCreator());  // none on the line: subclasses use the casters

    // The base draws nothing and never runs the burn's callback.
    int called = 0;
    line->Select(true, 0.f);
    line->SetLineVisible(true, 0.f, [&called] { ++called; });
    Frames(120);
    EXPECT_EQ(called, 0);

    auto* creator = line->gameObject()->AddComponent<LineCreator>();
    // The first Create found no creator on the line; running it again after the component was
    // added picks it up.
    renderer->Create(controller, line);
    EXPECT_EQ(renderer->lineCreator(), creator);
}

TEST_F(LineRendererBaseTest, DestroyingARendererCancelsItsTweensWithoutCompletion) {
    line->Initialize(nullptr, controller, rendererTemplate, false);
    LineRendererBase* renderer = line->lineRenderer();
    int completed = 0;
    int updates = 0;
    // A cycled tween would go on updating without end, so if the updates stop, the destruction
    // stopped them.
    const TweenHandle pulse = SimpleTween::Value(renderer->gameObject(), 0.f, 1.f, 1.f)
                                  .SetOnUpdate([&updates](float) { ++updates; })
                                  .AddCompleteCallBack([&completed] { ++completed; })
                                  .SetCycled();
    Frames(3);
    ASSERT_GT(updates, 0);
    // Only the line is destroyed; its renderer goes with it as a child, and the tween is bound to
    // the renderer's object.
    engine::Destroy(line->gameObject());
    Frames(1);
    // Sampled after the frame in which the destruction takes effect, so a last update before it
    // does not count as a failure.
    const int seen = updates;
    Frames(120);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(pulse.IsFree());
}

}  // namespace
