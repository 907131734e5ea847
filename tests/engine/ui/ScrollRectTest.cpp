#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

// A 400 x 400 view at the screen centre over a 400 x 1200 list whose top starts at the view's top.
class ScrollRectTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        Canvas* canvas = pointertest::MakeHitCanvas();
        Image* view = pointertest::MakeImage("View", canvas->transform(), {400, 400});
        content = uitest::MakeRect("Content", view->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {400, 1200});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
    }
    float Y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndTheNormalizedPosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);  // at the top
    // The drag starts once past the threshold, at the first step (100 px).
    pointertest::Drag(At(0, 0), At(0, 300), 3);
    EXPECT_FLOAT_EQ(Y(), 200.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back().y, 0.75f);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnds) {
    pointertest::Drag(At(0, 0), At(0, -300), 3);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    pointertest::Drag(At(0, -150), At(0, 150), 1);  // one big step: the drag begins there
    EXPECT_FLOAT_EQ(Y(), 0.f);
    // 9.5-pixel steps: the drag begins at the second, 19 pixels up, and follows to the end.
    pointertest::Drag(At(0, -190), At(0, 190), 40);
    EXPECT_FLOAT_EQ(Y(), 361.f);
    scroll->SetVerticalNormalizedPosition(0.1f);
    pointertest::Drag(At(0, -190), At(0, 190), 40);
    EXPECT_FLOAT_EQ(Y(), 800.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, ElasticContentOverstretchesLessAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    InputFeed::PointerDown(At(0, 0));
    Frame();
    for (float y : {-100.f, -200.f, -300.f}) {
        InputFeed::PointerMove(At(0, y));
        Frame();
    }
    // 200 past the top under a 400 view: the content follows a rubber band.
    EXPECT_LT(Y(), 0.f);
    EXPECT_GT(Y(), -200.f);
    InputFeed::PointerUp(At(0, -300));
    Frame();
    Engine::Advance(1.0);
    EXPECT_NEAR(Y(), 0.f, 1.f);
}

TEST_F(ScrollRectTest, InertiaCoastsAfterTheDragUntilStopped) {
    scroll->inertia = true;
    pointertest::Drag(At(0, 0), At(0, 300), 3);
    const float released = Y();
    pointertest::Frames(5);
    EXPECT_GT(Y(), released);
    EXPECT_GT(scroll->velocity().y, 0.f);
    scroll->StopMovement();
    const float stopped = Y();
    pointertest::Frames(5);
    EXPECT_FLOAT_EQ(Y(), stopped);

    pointertest::Drag(At(0, 0), At(0, 300), 3);
    Engine::Advance(5.0);
    EXPECT_FLOAT_EQ(Y(), 800.f);  // coasted to the end and held there
    EXPECT_EQ(scroll->velocity().y, 0.f);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSet) {
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(Y(), 800.f);
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_FLOAT_EQ(Y(), 400.f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.f);  // nothing hidden sideways
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);
    positions.clear();
    Frame();
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_FLOAT_EQ(positions[0].y, 0.5f);
    Frame();
    EXPECT_EQ(positions.size(), 1u);  // raised only when something moved
}

TEST_F(ScrollRectTest, ScrollingIsOnlyAlongEnabledAxes) {
    scroll->vertical = false;
    pointertest::Drag(At(0, 0), At(0, 300), 3);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    // Content no larger than the view: the position reads as the start.
    scroll->vertical = true;
    content->SetSizeDelta({400, 300});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

}  // namespace
