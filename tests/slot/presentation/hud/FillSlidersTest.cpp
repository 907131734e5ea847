/*
 * Checks three fill displays that share the idea of an amount from 0 to 1: one split over two
 * images with a moving pointer, one made of separate segments, and one that writes a single image.
 * Each test builds the images by hand, assigns them to the slider, sets an amount and reads back
 * what the images show. The split slider and the simple one are given a frame to draw, while the
 * segments are checked right after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/hud/ProgressBarSlider.h"
#include "slot/presentation/hud/ProgressSlider.h"
#include "slot/presentation/hud/SimpleSlider.h"

namespace {

// Creating the object with a RectTransform is what makes the static_cast from its plain transform
// valid.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

class FillSlidersTest : public presentationtest::PresentationTest {};

TEST_F(FillSlidersTest, ProgressSliderSplitsTheFillAndMovesTheRightPartAndPointer) {
    engine::RectTransform* bar = Rect("Bar", nullptr, {200, 20});
    auto* slider = bar->gameObject()->AddComponent<ProgressSlider>();
    engine::RectTransform* leftRect = Rect("Left", bar, {200, 20});
    leftRect->SetAnchoredPosition({10, 0});
    engine::RectTransform* rightRect = Rect("Right", bar, {200, 20});
    rightRect->SetAnchoredPosition({0, 7});
    engine::RectTransform* pointer = Rect("Pointer", bar, {5, 5});
    slider->left = leftRect->gameObject()->AddComponent<engine::Image>();
    slider->right = rightRect->gameObject()->AddComponent<engine::Image>();
    slider->pointer = pointer;
    slider->minPointerAmount = 0.2f;
    slider->maxPointerAmount = 0.6f;
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);  // the rects are taken when enabled

    struct Case {
        float amount, leftFill, rightFill, rightX;
        bool pointerShown;
    };
    // The left image takes a tenth of the amount and the right one the rest: 0.5 gives 0.05 and
    // 0.45. The right image sits at the left one's x, 10, less the unfilled share of the 200
    // width: 10 - 0.5 * 200 = -90. 1.7 is clamped to 1, and the pointer shows only for the amount
    // inside 0.2 to 0.6.
    for (const Case& c : std::vector<Case>{{0.5f, 0.05f, 0.45f, 10.f - 0.5f * 200.f, true},
                                           {1.7f, 0.1f, 0.9f, 10.f, false},
                                           {0.1f, 0.01f, 0.09f, 10.f - 0.9f * 200.f, false}}) {
        slider->SetFillAmount(c.amount);
        presentationtest::PresentationTest::Frames(1);
        EXPECT_NEAR(slider->left->fillAmount, c.leftFill, 1e-5f) << c.amount;
        EXPECT_NEAR(slider->right->fillAmount, c.rightFill, 1e-5f) << c.amount;
        EXPECT_NEAR(rightRect->anchoredPosition().x, c.rightX, 1e-3f) << c.amount;
        // Only x follows the fill; the right image keeps its own y.
        EXPECT_EQ(rightRect->anchoredPosition().y, 7.f);
        EXPECT_EQ(pointer->gameObject()->activeSelf(), c.pointerShown) << c.amount;
    }
    EXPECT_EQ(slider->FillAmount(), 0.1f);
}

TEST_F(FillSlidersTest, ProgressSliderKeepsItsSettingsInRange) {
    auto* slider = engine::GameObject::Create("Bar")->AddComponent<ProgressSlider>();
    slider->leftSize = 1.5f;
    slider->minPointerAmount = 0.8f;
    slider->maxPointerAmount = 0.3f;
    // Called by hand after the fields are set. A leftSize of 1.5 is cut to 1, and a maximum
    // pointer amount below the minimum is raised to it, so 0.3 becomes 0.8.
    slider->OnValidate();
    EXPECT_EQ(slider->leftSize, 1.f);
    EXPECT_EQ(slider->maxPointerAmount, 0.8f);
    Frames(1);  // without images nothing is drawn and nothing fails
}

TEST_F(FillSlidersTest, ProgressBarSliderShowsOneSegmentPerTenth) {
    auto* slider = engine::GameObject::Create("Segments")->AddComponent<ProgressBarSlider>();
    std::vector<engine::Image*> segments;
    for (int i = 0; i < 10; ++i) {
        segments.push_back(Rect("Segment", slider->transform(), {10, 10})->gameObject()->AddComponent<engine::Image>());
        slider->full.emplace_back(segments.back());
    }
    // Only whole tenths count: 0.55 lights five segments and 0.09 none.
    for (auto [amount, shown] : std::vector<std::pair<float, int>>{{0.55f, 5}, {1.f, 10}, {0.f, 0}, {0.09f, 0}}) {
        slider->SetFillAmount(amount);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(segments[static_cast<std::size_t>(i)]->enabled(), i < shown) << amount;
    }
}

TEST_F(FillSlidersTest, SimpleSliderWritesItsAmountEveryFrame) {
    auto* slider = engine::GameObject::Create("Simple")->AddComponent<SimpleSlider>();
    EXPECT_EQ(slider->value(), 0.f);  // no image yet
    slider->fillImage = Rect("Fill", slider->transform(), {10, 10})->gameObject()->AddComponent<engine::Image>();
    slider->SetFillAmount(-3.f);
    EXPECT_EQ(slider->FillAmount(), 0.f);
    slider->SetFillAmount(0.4f);
    // SetValue changes the image but not the stored amount, so 0.9 lasts only until the next frame
    // writes 0.4 again.
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

}  // namespace
