/*
 * Drives a button with simulated pointer and touch input and checks its clicks, selection states
 * and click event. The button fixture builds an event system, a canvas and a 200 x 100 button
 * whose listener counts clicks; input is fed first and takes effect when frames run. The event
 * tests need no engine setup and call the event directly. They fix the rules that the button test
 * with a swapped event relies on: an invoke works on a snapshot, and copies change independently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEvent.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

class ButtonTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
        Image* image = pointertest::MakeImage("Button", canvas->transform(), {200, 100});
        button = image->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick.AddListener([this] { ++clicks; });
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickFromThePointerRaisesOnClick) {
    // Points are offsets from the button's centre, so 90, 40 lies just inside its half size of 100
    // x 50.
    pointertest::Click(At(90, 40));
    EXPECT_EQ(clicks, 1);
    InputFeed::TouchBegin(0, At(0, 0));
    InputFeed::TouchEnd(0, At(0, 0));
    // Begin and end were fed with no frame between them, so two frames run before the count is
    // read.
    pointertest::Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NoClickWhenReleasedElsewhereOrUnableToClick) {
    InputFeed::PointerDown(At(0, 0));
    Frame();
    // 300 above the centre is far beyond the half height of 50, so press and release do not share
    // a target.
    InputFeed::PointerUp(At(0, 300));  // dragged away
    Frame();
    EXPECT_EQ(clicks, 0);

    button->interactable = false;
    pointertest::Click(At(0, 0));
    // Each switch is turned back on before the next is tried, so the next click has a single
    // reason to be refused.
    button->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    pointertest::Click(At(0, 0));
    group->interactable = true;
    button->SetEnabled(false);
    pointertest::Click(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // The final click proves that the earlier ones were stopped by the switches and not by a
    // broken setup.
    button->SetEnabled(true);
    pointertest::Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RightButtonDoesNotClick) {
    InputFeed::PointerDown(At(0, 0), 1);
    InputFeed::PointerUp(At(0, 0), 1);
    pointertest::Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, StateFollowsThePointer) {
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
    InputFeed::PointerMove(At(0, 0));
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    InputFeed::PointerDown(At(0, 0));
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(button->CurrentTintColor(), button->colors.pressedColor);
    InputFeed::PointerUp(At(0, 0));
    Frame();
    // The pointer is still over the button, yet being selected by the press takes precedence over
    // the highlight.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    button->interactable = false;
    // No frame runs after the field changes, so the state has to be worked out when it is asked
    // for.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.disabledSprite = std::make_shared<Sprite>();
    EXPECT_EQ(button->CurrentSprite(), button->spriteState.disabledSprite);
}

TEST_F(ButtonTest, OnClickCanBeSetAsideAndReplacedWhileItRuns) {
    // The pattern of a click guide: the button's event is set aside and a fresh one runs it, then
    // gives the original back from inside its own listener.
    auto aside = std::make_shared<Button::ButtonClickedEvent>(button->onClick);
    // The copy now holds the listener that counts clicks, and the button's own event starts empty.
    button->onClick = Button::ButtonClickedEvent();
    int guided = 0;
    // Capturing the shared pointer by value keeps the set-aside event alive for as long as this
    // listener exists.
    button->onClick.AddListener([this, aside, &guided] {
        aside->Invoke();
        ++guided;
        // This replaces the event that is being invoked, so the invoke must keep the running
        // listener alive until it returns.
        button->onClick = *aside;
    });
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(guided, 1);
    // The original event is back: clicks goes from 1 to 2 while guided stays at 1.
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(guided, 1);
}

TEST(UiEventTest, ListenersRunInOrderOverASnapshot) {
    UiEvent<int> event;
    std::vector<std::string> seen;
    ListenerToken second = 0;
    event.AddListener([&](int v) {
        seen.push_back("a" + std::to_string(v));
        event.RemoveListener(second);  // still runs in this invoke
        // Every run adds one more late listener. The second invoke adds another too, but only the
        // one from the first invoke is in its snapshot, hence a single "late2".
        event.AddListener([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { seen.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"}));
    seen.clear();
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "late2"}));
    // The token was already removed during the first invoke, so a second removal reports false.
    EXPECT_FALSE(event.RemoveListener(second));
    // An empty listener gets token 0, the same value that second holds before it is assigned.
    EXPECT_EQ(event.AddListener(nullptr), 0u);
}

TEST(UiEventTest, CopiesKeepListenersAndTokensButChangeApart) {
    UiEvent<> original;
    int a = 0, b = 0;
    const ListenerToken ta = original.AddListener([&a] { ++a; });
    UiEvent<> copy = original;
    copy.AddListener([&b] { ++b; });
    original.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A token issued by the original also works on the copy. Removing it there leaves a at 1 after
    // the copy's invoke, while the original still has its listener.
    EXPECT_TRUE(copy.RemoveListener(ta));
    copy.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(original.HasListener(ta));
    original.RemoveAllListeners();
    original.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(original.ListenerCount(), 0u);
}

}  // namespace
