/*
 * Drives a Slider by direct calls and by fed pointer input, and checks its value, the anchors of
 * its fill and handle, and its change events. SetUp builds a new event system, canvas and slider
 * for a test and subscribes a listener that appends to values. That list therefore holds the
 * raised values in order, and a silent change shows as a missing entry. After each InputFeed step
 * the tests run a Frame before they read the slider.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/ui/Slider.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

// A 400 x 40 slider at the screen centre: a fill area and a handle area spanning it.
class SliderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        Canvas* canvas = pointertest::MakeHitCanvas();
        Image* background = pointertest::MakeImage("Slider", canvas->transform(), {400, 40});
        slider = background->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea =
            uitest::MakeRect("FillArea", background->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        fill = uitest::MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {});
        // The fill image takes no pointer hits, so it does not stand between the pointer and the
        // slider.
        fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
        RectTransform* handleArea =
            uitest::MakeRect("HandleArea", background->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        handle = uitest::MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {20, 0});
        handle->gameObject()->AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedAndRaisesOnlyOnChange) {
    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    slider->SetValue(7.f);
    slider->SetValue(-1.f);
    // NaN leaves no fourth entry in the list: it is neither stored as a change nor raised.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.f, 0.f}));
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
    slider->SetMaxValue(10.f);
    slider->SetMinValue(2.f);  // the value 0 moves up into the range
    EXPECT_FLOAT_EQ(slider->value(), 2.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.f);
    // 6.6 rounds to 7, and (7 - 2) / (10 - 2) = 5/8. Going back, 0.5 gives 2 + 0.5 * 8 = 6.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 5.f / 8.f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 6.f);
    EXPECT_EQ(values, (std::vector<float>{2.f, 7.f, 6.f}));
    slider->SetMinValue(10.f);  // empty range
    // With minimum and maximum both 10 the division would be by zero; the position reads 0
    // instead.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.3f);
    EXPECT_EQ(fill->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(0.3f, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.3f, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(0.3f, 1));
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Reversed, the fill grows from the far end: it starts at 1 - 0.3 = 0.7 and ends at 1.
    EXPECT_EQ(fill->anchorMin(), Vector2(0.7f, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.7f, 0));
    slider->SetDirection(Slider::Direction::BottomToTop);
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0.3f));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 0.3f));
    auto* fillImage = fill->gameObject()->GetComponent<Image>();
    fillImage->type = Image::Type::Filled;
    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(fillImage->fillAmount, 0.8f);
    // A Filled image shows the value through fillAmount, so its rectangle spans the whole fill
    // area instead of ending at 0.8.
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    // The track runs from x = -200 to 200 around the centre.
    InputFeed::PointerDown(At(100, 0));
    Frame();
    // (100 + 200) / 400 = 0.75; the move to -100 gives 100 / 400 = 0.25, and -900 lies off the
    // track and clamps to 0.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    InputFeed::PointerMove(At(-100, 5));  // no threshold: the first move already drags
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    InputFeed::PointerMove(At(-900, 0));
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    InputFeed::PointerUp(At(-900, 0));
    Frame();
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.25f, 0.f}));
    slider->interactable = false;
    pointertest::Click(At(100, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJump) {
    slider->SetValue(0.5f);  // handle centred at x = 0, 20 wide
    // Drops the event of the set-up call, so the list shows only what the press does.
    values.clear();
    InputFeed::PointerDown(At(6, 0));
    Frame();
    EXPECT_TRUE(values.empty());
    InputFeed::PointerMove(At(106, 0));
    Frame();
    // The press was 6 right of the handle's centre and that offset is kept: 106 - 6 = 100, and
    // (100 + 200) / 400 = 0.75.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
