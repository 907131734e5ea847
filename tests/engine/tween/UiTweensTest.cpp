/*
 * Starts tweens on UI components and sprites, advances simulated frames and compares the
 * components' values midway and at the end. The tween functions take the component, the frame
 * helper moves time forward, and the checks read the component back. Sixty frames make one second
 * here, so a linear one-second tween is halfway after Frames(30). The last test covers tweens that
 * stop early, by a kill or because their component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestUtil.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;

namespace {

class UiTweensTest : public enginetest::EngineTest {
protected:
    GameObject* MakeUi(const char* name) { return GameObject::CreateWith<RectTransform>(name); }
};

TEST_F(UiTweensTest, FadesAndColoursGraphicsGroupsAndSprites) {
    auto* image = MakeUi("Image")->AddComponent<Image>();
    image->color = Color{1, 0, 0, 0};
    auto* group = MakeUi("Group")->AddComponent<CanvasGroup>();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    auto* tinted = MakeUi("Tinted")->AddComponent<Image>();
    FadeTo(image, 0.75f, 0.5f).SetEase(Ease::OutCubic);
    FadeTo(group, 0.f, 1.f).SetEase(Ease::Linear);
    FadeTo(sprite, 0.5f, 1.f).SetEase(Ease::Linear);
    ColorTo(tinted, Color{0, 0, 0, 1}, 1.f).SetEase(Ease::Linear);
    // Cleared after the setup, so the dirty flag checked below must have been set since then.
    image->ClearDirty();
    Frames(30);
    // The half-second fade is over by now, so exact equality holds despite its cubic ease.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.75f}));  // only the alpha moves
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    // Halfway from the starting alpha of 1 to 0.5 is 0.75.
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4);
    EXPECT_EQ(sprite->color.r, 1.f);
    EXPECT_NEAR(tinted->color.g, 0.5f, 1e-4);
    Frames(30);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_EQ(tinted->color, (Color{0, 0, 0, 1}));
}

TEST_F(UiTweensTest, RectanglesAndFillAmount) {
    auto* rt = static_cast<RectTransform*>(MakeUi("Panel")->transform());
    rt->SetAnchoredPosition({10, 20});
    auto* other = static_cast<RectTransform*>(MakeUi("Other")->transform());
    auto* fill = MakeUi("Bar")->AddComponent<Image>();
    fill->fillAmount = 0.f;
    AnchorPosTo(rt, {0, -100}, 0.5f);
    SizeDeltaTo(rt, {300, 50}, 0.5f);
    AnchorPosXTo(other, -640.f, 0.5f).SetEase(Ease::Linear);
    // The target is limited before interpolation: halfway gives 0.5, whereas a raw target of 2
    // would already give 1.
    FillAmountTo(fill, 2.f, 1.f).SetEase(Ease::Linear);  // kept within 0..1
    Frames(15);
    EXPECT_NEAR(other->anchoredPosition().x, -320.f, 1e-2);
    EXPECT_EQ(other->anchoredPosition().y, 0.f);
    Frames(15);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, -100}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{300, 50}));
    EXPECT_NEAR(fill->fillAmount, 0.5f, 1e-4);
    Frames(30);
    EXPECT_EQ(fill->fillAmount, 1.f);
}

TEST_F(UiTweensTest, KilledByComponentAndDeadWithIt) {
    auto* image = MakeUi("Image")->AddComponent<Image>();
    int completes = 0;
    FadeTo(image, 0.f, 1.f).OnComplete([&] { completes++; });
    FillAmountTo(image, 0.f, 1.f).OnComplete([&] { completes++; });
    Frames(10);
    // The count covers both kinds of tween on the image, and killing them does not run their
    // completion callbacks.
    EXPECT_EQ(Tweens::Kill(image), 2);

    ColorTo(image, Color::black(), 1.f).OnComplete([&] { completes++; });
    Frames(10);
    Destroy(image);
    // Runs well past the tween's one-second end, so a late completion would show up in the
    // counter.
    Frames(60);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

}  // namespace
