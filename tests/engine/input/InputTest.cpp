#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/EngineTestUtil.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class InputTest : public enginetest::EngineTest {
protected:
    static void Frame() { engine::Engine::Tick(1.f / 60.f); }
};

TEST_F(InputTest, MouseButtonFlagsLastExactlyOneFrame) {
    InputFeed::PointerDown({10, 20});
    EXPECT_FALSE(Input::GetMouseButton(0));  // nothing changes before the next frame
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10, 20));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputFeed::PointerUp({30, 40});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(30, 40));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range buttons are never down
}

TEST_F(InputTest, QueuedEventsOfOneButtonSpreadOverFramesInOrder) {
    InputFeed::PointerDown({1, 1});
    InputFeed::PointerUp({1, 1});
    InputFeed::PointerDown({2, 2});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(InputFeed::Pending(), 2u);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(2, 2));
    EXPECT_EQ(InputFeed::Pending(), 0u);
}

TEST_F(InputTest, ConsecutiveMovesMergeButAMovedPressWaits) {
    InputFeed::PointerMove({1, 1});
    InputFeed::PointerMove({5, 6});
    InputFeed::PointerDown({5, 6});
    Frame();
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(5, 6));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::mousePresent());
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    InputFeed::TouchBegin(3, {100, 100});
    InputFeed::TouchMove(3, {110, 90});  // waits: the finger began this frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    InputFeed::TouchEnd(3, {112, 90});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(112, 90));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, CancelledTouchAndStrayEvents) {
    InputFeed::TouchMove(9, {1, 1});  // never began: dropped
    InputFeed::TouchBegin(1, {5, 5});
    Frame();
    InputFeed::TouchBegin(1, {6, 6});  // already down: dropped
    InputFeed::TouchCancel(1);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
}

TEST_F(InputTest, EachFingerIsTrackedUnlessMultiTouchIsOff) {
    InputFeed::TouchBegin(0, {10, 10});
    InputFeed::TouchBegin(1, {20, 20});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    InputFeed::TouchEnd(0, {10, 10});
    InputFeed::TouchEnd(1, {20, 20});
    Frame();
    Frame();
    Input::SetMultiTouchEnabled(false);
    InputFeed::TouchBegin(4, {10, 10});
    InputFeed::TouchBegin(5, {20, 20});
    InputFeed::TouchMove(5, {30, 30});
    Frame();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
}

TEST_F(InputTest, FirstTouchDrivesTheMouseButton) {
    InputFeed::TouchBegin(2, {50, 60});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(50, 60));
    EXPECT_FALSE(Input::mousePresent());  // a simulated mouse is not a real one
    InputFeed::TouchMove(2, {70, 80});
    Frame();
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(70, 80));
    InputFeed::TouchEnd(2, {70, 80});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::SetSimulateMouseWithTouches(false);
    InputFeed::TouchBegin(2, {1, 1});
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, QuickTapsCountUp) {
    InputFeed::TouchBegin(0, {100, 100});
    InputFeed::TouchEnd(0, {100, 100});
    InputFeed::TouchBegin(0, {105, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Frame();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    InputFeed::TouchEnd(0, {105, 100});
    Frame();
    engine::Engine::Advance(1.0);
    InputFeed::TouchBegin(0, {105, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, KeysAndTypedText) {
    InputFeed::KeyDown(KeyCode::A);
    InputFeed::Text("a");
    InputFeed::KeyDown(KeyCode::Backspace);
    InputFeed::Text("\xC3\xA9");  // é
    InputFeed::KeyDown(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "a\b\xC3\xA9\n");
    InputFeed::KeyUp(KeyCode::A);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::anyKey());  // Backspace and Return are still held
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ResetForgetsHeldInput) {
    InputFeed::PointerDown({1, 1});
    InputFeed::KeyDown(KeyCode::Escape);
    InputFeed::TouchBegin(0, {1, 1});
    Frame();
    InputFeed::PointerUp({1, 1});
    engine::Engine::Reset();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(InputFeed::Pending(), 0u);
    EXPECT_FALSE(Input::mousePresent());
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AfterInputListenersSeeTheFramesInput) {
    bool sawDown = false;
    const std::size_t token =
        Input::AddAfterInputListener([&sawDown] { sawDown = sawDown || Input::GetMouseButtonDown(0); });
    InputFeed::PointerDown({1, 1});
    Frame();
    EXPECT_TRUE(sawDown);
    Input::RemoveAfterInputListener(token);
    sawDown = false;
    InputFeed::PointerUp({1, 1});
    InputFeed::PointerDown({1, 1});
    Frame();
    Frame();
    EXPECT_FALSE(sawDown);
}

}  // namespace
