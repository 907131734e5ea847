/*
 * Checks how slider pages measure the distance to their neighbours and how Move shifts a page over
 * time. A page takes its width from its RectTransform, and the links to the next and the previous
 * page are set separately, one on each side. Moves advance with the frames the fixture runs, so
 * the tests step frames and read the position between them.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/ui/FillSlider.h"
#include "foundation/ui/SliderSlide.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

using engine::Vector2;

class SliderSlideTest : public foundationtest::FoundationTest {
protected:
    SliderSlide* Page(const char* name, float width) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({width, 300});
        return go->AddComponent<SliderSlide>();
    }
};

TEST_F(SliderSlideTest, NeighboursStandHalfTheirWidthsApart) {
    SliderSlide* first = Page("First", 400);
    SliderSlide* second = Page("Second", 600);
    first->SetNext(second);
    second->SetPrev(first);
    EXPECT_EQ(first->Width(), 400.f);
    // Half of each width: 400 / 2 + 600 / 2 = 500, and the same when asked from the other side.
    EXPECT_EQ(first->GetDistToNext(), 500.f);
    EXPECT_EQ(second->GetDistToPrev(), 500.f);
    EXPECT_EQ(first->GetDistToPrev(), 0.f);  // the first page has no previous one
    EXPECT_EQ(second->GetDistToNext(), 0.f);
}

TEST_F(SliderSlideTest, MoveSlidesTheAnchoredPositionAfterItsDelay) {
    SliderSlide* page = Page("Page", 400);
    page->SetAnchoredPosition({10, 20});
    bool done = false;
    // The first argument is an offset, not a target: from (10, 20) by (-400, 0) the page ends at
    // (-390, 20) and is at x = 10 - 200 = -190 half way.
    page->Move({-400, 0}, 0.5f, 0.25f, EaseAnim::EaseLinear, [&] { done = true; });
    Frames(15);
    EXPECT_EQ(page->AnchoredPosition(), (Vector2{10, 20}));
    Frames(16);  // half way
    EXPECT_NEAR(page->AnchoredPosition().x, -190.f, 15.f);
    EXPECT_EQ(page->AnchoredPosition().y, 20.f);
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(page->AnchoredPosition(), (Vector2{-390, 20}));
}

TEST_F(SliderSlideTest, WithoutARectangleMoveCompletesAtOnce) {
    // Create gives an object without a RectTransform, so there is nothing to slide. The callback
    // still runs, inside the Move call itself, and the getters answer zero.
    SliderSlide* plain = engine::GameObject::Create("Plain")->AddComponent<SliderSlide>();
    bool done = false;
    plain->Move({100, 0}, 1.f, 0.f, EaseAnim::EaseLinear, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(plain->Width(), 0.f);
    EXPECT_EQ(plain->AnchoredPosition(), Vector2::zero());
    plain->Move({100, 0}, 1.f, 0.f, EaseAnim::EaseLinear, nullptr);  // no callback is fine
}

TEST_F(SliderSlideTest, DestroyingTheSlideCancelsItsTweensWithoutCompletion) {
    SliderSlide* page = Page("Page", 400);
    bool done = false;
    page->Move({100, 0}, 0.5f, 0.f, EaseAnim::EaseLinear, [&] { done = true; });
    Frames(5);
    auto* rect = static_cast<engine::RectTransform*>(page->transform());
    engine::Destroy(page);  // the behaviour only, at the end of the next frame: its object stays
    Frames(1);
    // Read after the frame in which the destroy takes effect, since the tween may move the
    // rectangle until then.
    const Vector2 at = rect->anchoredPosition();
    Frames(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(rect->anchoredPosition(), at);
}

TEST_F(SliderSlideTest, TheFillSliderBaseDoesNothing) {
    FillSlider* slider = engine::GameObject::Create("Fill")->AddComponent<FillSlider>();
    slider->SetFillAmount(0.5f);
}

}  // namespace
