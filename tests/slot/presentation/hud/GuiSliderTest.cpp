/*
 * Checks a carousel that lays its pages out in a row and moves them one step at a time until the
 * wanted page is current. Build creates the pages, gives each a dot and records a page whenever it
 * becomes current, so currentEvents holds the path taken and not just its end. The tests read page
 * positions part way through a step to tell linear from eased motion, and cover the choice of
 * direction, automatic scrolling and a single page.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/SliderSlide.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/hud/GuiSlider.h"

namespace {

engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    return rect;
}

class GuiSliderTest : public presentationtest::PresentationTest {
protected:
    // A 400-wide carousel with a button and one page per width, each page with its page dot.
    void Build(const std::vector<float>& widths) {
        engine::RectTransform* root = Rect("Carousel", nullptr, {400, 300});
        slider = root->gameObject()->AddComponent<GuiSlider>();
        button = Rect("Next", root, {40, 40})->gameObject()->AddComponent<engine::Button>();
        for (float width : widths) {
            engine::RectTransform* page = Rect("Page", root, {width, 300});
            auto* slide = page->gameObject()->AddComponent<SliderSlide>();
            slide->navi = engine::GameObject::Create("Dot", page);
            // The event also reports a page losing its place; only the gains are kept, in order.
            slide->SetCurrentEvent.AddListener([this, slide](bool isCurrent) {
                if (isCurrent) currentEvents.push_back(slide);
            });
            slides.push_back(slide);
            slider->slides.emplace_back(slide);
        }
        slider->easeSlide = EaseAnim::EaseInQuad;
    }
    float X(int i) const { return slides[static_cast<std::size_t>(i)]->AnchoredPosition().x; }
    // Frames until the current page is slides[i] (at most max frames).
    void FramesUntilCurrent(int i, int max = 200) {
        // The frame limit ends the loop if the page never becomes current, so a broken move fails
        // the checks that follow instead of hanging.
        for (int f = 0; f < max && slider->current.Get() != slides[static_cast<std::size_t>(i)]; ++f) Frames(1);
    }

    GuiSlider* slider = nullptr;
    engine::Button* button = nullptr;
    std::vector<SliderSlide*> slides;
    std::vector<SliderSlide*> currentEvents;
};

TEST_F(GuiSliderTest, TheShorterWayBackIsTakenLinearlyThenEased) {
    Build({400, 400, 400, 400, 400});
    Frames(1);
    EXPECT_EQ(slider->current.Get(), slides[0]);
    EXPECT_EQ(currentEvents, (std::vector<SliderSlide*>{slides[0]}));
    EXPECT_EQ(X(1), 400.f);  // laid out in a row to the right
    EXPECT_EQ(X(4), 1600.f);
    EXPECT_TRUE(slides[0]->navi->activeSelf());
    EXPECT_FALSE(slides[1]->navi->activeSelf());

    // From page 0 to page 3 of five, the way back is 0, 4, 3. Page 4 must therefore jump to the
    // left side before the row starts moving right.
    slider->ShowGuiSlide(slides[3]);  // 2 back beats 3 forward
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(X(4), -400.f);  // laid out to the left
    slider->ShowNextSlide();  // ignored while moving
    // Thirteen frames are about half a step. Linear motion has covered half of 400 by then, or
    // 200.
    Frames(13);
    EXPECT_NEAR(X(0), 200.f, 20.f) << "the first step is linear";
    FramesUntilCurrent(4);
    EXPECT_FALSE(button->interactable);
    Frames(13);
    // A quadratic ease-in has covered only a quarter of the way at half time: -400 + 0.25 * 400 =
    // -300.
    EXPECT_NEAR(X(3), -300.f, 25.f) << "the last step is eased";
    FramesUntilCurrent(3);
    EXPECT_EQ(X(3), 0.f);
    EXPECT_EQ(X(4), 400.f);
    // Left of page 3 come pages 2, 1 and 0, at -400, -800 and -1200.
    EXPECT_EQ(X(0), -1200.f);  // the others were laid out to the left
    EXPECT_TRUE(slides[3]->navi->activeSelf());
    EXPECT_FALSE(slides[0]->navi->activeSelf());
    Frames(2);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(currentEvents, (std::vector<SliderSlide*>{slides[0], slides[4], slides[3]}));
}

TEST_F(GuiSliderTest, ATieGoesForward) {
    Build({400, 400, 400, 400});
    Frames(1);
    // Two steps either way with four pages, so the tie rule decides.
    slider->ShowGuiSlide(slides[2]);
    Frames(5);
    EXPECT_LT(X(0), 0.f);  // the row moves left
    FramesUntilCurrent(2);
    EXPECT_EQ(X(2), 0.f);
    EXPECT_EQ(currentEvents.size(), 3u);  // through slide 1
}

TEST_F(GuiSliderTest, AutoScrollStepsByHalfTheWidthsAtItsSpeed) {
    Build({400, 600});
    slider->autoScroll = true;
    Frames(1);
    // Neighbours are spaced by half of each width: (400 + 600) / 2 = 500.
    EXPECT_EQ(X(1), 500.f);
    engine::Engine::Advance(3.4);
    EXPECT_EQ(X(0), 0.f) << "the first step waits 0.5 s, then changeTime";
    engine::Engine::Advance(0.35);  // about half way through the 0.5 s step, eased in
    // Half way through, the ease-in has covered about a quarter of 500, or 125.
    EXPECT_NEAR(X(0), -120.f, 30.f);
    EXPECT_TRUE(slider->IsMoving());
    engine::Engine::Advance(0.35);
    EXPECT_EQ(slider->current.Get(), slides[1]);
    EXPECT_EQ(X(0), -500.f);
    engine::Engine::Advance(2.5);
    EXPECT_EQ(slider->current.Get(), slides[1]) << "the next waits changeTime after the step";
    engine::Engine::Advance(1.2);
    // Page 1 is the last of two, so the next automatic step wraps round to page 0.
    EXPECT_EQ(slider->current.Get(), slides[0]);
}

TEST_F(GuiSliderTest, OnePageDoesNothing) {
    Build({400});
    Frames(1);
    slider->ShowNextSlide();
    Frames(60);
    // Even the only page is never announced as current.
    EXPECT_TRUE(currentEvents.empty());
    EXPECT_TRUE(button->interactable);
}

}  // namespace
