/*
 * Checks how an ImageAspectRatioBehavior turns a table of RatioToImage rows into its object's
 * scale, position and, when asked, sprite. The screen's width over height picks two neighbouring
 * rows, and the values are interpolated between them or extrapolated past the ends of the table.
 * The behaviour computes when it is enabled and again on a frame where the screen or the rows have
 * changed, so the tests edit one of these, run a frame and read the transform.
 */
#include "slot/presentation/layout/ImageAspectRatioBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/layout/RatioToImage.h"

namespace {

std::shared_ptr<engine::Sprite> MakeSprite(const char* name, int size) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->width = size;
    sprite->height = size;
    return sprite;
}

class ImageAspectRatioBehaviorTest : public presentationtest::PresentationTest {
protected:
    // Rows at 0.5 (scale 1, narrow sprite) and 1.0 (scale 2, square sprite, position (0, 10, 0)).
    ImageAspectRatioBehavior* MakeBehavior(bool withImage) {
        engine::GameObject* go = withImage ? engine::GameObject::CreateWith<engine::RectTransform>("Art")
                                           : engine::GameObject::Create("Art");
        // Kept inactive until the rows and updateSprites are set, because activation computes the
        // result at once.
        go->SetActive(false);
        if (withImage) {
            image = go->AddComponent<engine::Image>();
        } else {
            renderer = go->AddComponent<engine::SpriteRenderer>();
        }
        behavior = go->AddComponent<ImageAspectRatioBehavior>();
        // The rows stand in descending order, yet LowRow must give 0.5. The list itself is not
        // reordered: a later test edits ratios[0] and expects the 1.0 row to change.
        behavior->ratios = {RatioToImage(1.0f, 2.f, {0.f, 10.f, 0.f}, square), RatioToImage(0.5f, 1.f, {}, narrow)};
        behavior->updateSprites = true;
        go->SetActive(true);
        return behavior;
    }
    float Scale() const { return behavior->transform()->localScale().x; }
    float Y() const { return behavior->transform()->localPosition().y; }

    std::shared_ptr<engine::Sprite> narrow = MakeSprite("narrow", 50);
    std::shared_ptr<engine::Sprite> square = MakeSprite("square", 80);
    ImageAspectRatioBehavior* behavior = nullptr;
    engine::Image* image = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(ImageAspectRatioBehaviorTest, InterpolatesAndExtrapolatesBetweenRows) {
    struct Case {
        int width;
        float scale, y;
        const char* sprite;
    };
    // With t = (ratio - 0.5) / 0.5, the scale is 1 + t and y is 10 * t. Width 1250 gives t = 1.5,
    // so 2.5 and 15; width 250 gives t = -0.5, so 0.5 and -5. The sprite cannot be blended and
    // switches at t = 0.5.
    const Case cases[] = {
        {750, 1.5f, 5.f, "square"},    // half way: the upper row's sprite
        {600, 1.2f, 2.f, "narrow"},    // below half way
        {1250, 2.5f, 15.f, "square"},  // beyond the table: from the last two rows
        {250, 0.5f, -5.f, "narrow"},   // below the table: from the first two rows
        {1000, 2.f, 10.f, "square"},   // on a row
    };
    MakeBehavior(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, 1000);
        Frames(1);
        EXPECT_NEAR(Scale(), c.scale, 1e-5f);
        EXPECT_NEAR(behavior->transform()->localScale().z, c.scale, 1e-5f);
        EXPECT_NEAR(Y(), c.y, 1e-4f);
        ASSERT_NE(renderer->sprite, nullptr);
        EXPECT_EQ(renderer->sprite->name, c.sprite);
    }
    ASSERT_TRUE(behavior->LowRow() && behavior->HighRow() && behavior->ResultRow());
    EXPECT_FLOAT_EQ(behavior->LowRow()->ratio, 0.5f);
    EXPECT_FLOAT_EQ(behavior->HighRow()->ratio, 1.0f);
    EXPECT_FLOAT_EQ(behavior->ResultRow()->lScale, 2.f);
}

TEST_F(ImageAspectRatioBehaviorTest, AnEditedRowAppliesOnTheNextFrame) {
    engine::Screen::SetSize(750, 1000);
    MakeBehavior(true);
    EXPECT_NEAR(Scale(), 1.5f, 1e-5f) << "computed when enabled, with the current ratio";
    EXPECT_EQ(image->sprite, square);
    EXPECT_NEAR(image->rectTransform()->sizeDelta().x, 80.f, 1e-3f) << "the image takes the sprite's size";
    // Half way between scale 1 and the new 4 is 2.5.
    behavior->ratios[0].lScale = 4.f;
    Frames(1);
    EXPECT_NEAR(Scale(), 2.5f, 1e-5f);
    // Appended out of order and exactly at the current ratio 0.75, so its scale 9 is used without
    // blending.
    behavior->ratios.push_back(RatioToImage(0.75f, 9.f, {}, nullptr));
    Frames(1);
    EXPECT_NEAR(Scale(), 9.f, 1e-5f);
    behavior->ratios.pop_back();
    Frames(1);
    EXPECT_NEAR(Scale(), 2.5f, 1e-5f) << "a removed row counts as an edit";
    behavior->transform()->SetLocalScale({7.f, 7.f, 7.f});
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 7.f) << "nothing changed: nothing recomputed";
}

TEST_F(ImageAspectRatioBehaviorTest, SpritesOnlyWhenAskedAndEdgeTables) {
    engine::Screen::SetSize(750, 1000);
    MakeBehavior(false);
    behavior->updateSprites = false;
    renderer->sprite = nullptr;
    // The edit forces a recompute, (1 + 3) / 2 = 2, so the sprite staying null shows that it was
    // left out and not that nothing ran.
    behavior->ratios[0].lScale = 3.f;
    Frames(2);
    EXPECT_NEAR(Scale(), 2.f, 1e-5f);
    EXPECT_EQ(renderer->sprite, nullptr);

    behavior->ratios = {RatioToImage(2.f, 0.25f, {1.f, 2.f, 3.f}, narrow)};
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 0.25f) << "one row is used as it is";
    EXPECT_FLOAT_EQ(behavior->transform()->localPosition().z, 3.f);

    behavior->ratios.clear();
    behavior->transform()->SetLocalScale({7.f, 7.f, 7.f});
    // The cleared table and the new size both call for a recompute, which must leave the hand-set
    // 7 alone.
    engine::Screen::SetSize(800, 1000);
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 7.f) << "no rows: nothing to apply";

    behavior->SetEnabled(false);
    behavior->ratios = {RatioToImage(1.f, 5.f, {}, nullptr)};
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 7.f) << "disabled: nothing happens";
    behavior->SetEnabled(true);
    EXPECT_FLOAT_EQ(Scale(), 5.f) << "and enabling applies at once";
}

TEST(RatioToImageTest, EqualityInterpolationAndText) {
    auto sprite = MakeSprite("tall", 10);
    const RatioToImage a(0.5f, 1.f, {1.f, 2.f, 0.f}, sprite);
    RatioToImage b(a);
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    // Position y is 2, and floats just above 2 lie about 2.4e-7 apart, so adding 1e-6 gives a
    // different value. An approximate comparison would miss the edit.
    b.lPosition.y += 1e-6f;
    EXPECT_FALSE(a.IsEqual(&b)) << "any edit counts";
    b = a;
    b.sprite = nullptr;
    EXPECT_FALSE(a.IsEqual(&b));

    // Shares a's ratio, so interpolating between the two would divide by zero. With one row null,
    // the other is returned whatever the ratio.
    const RatioToImage same(0.5f, 3.f, {}, nullptr);
    EXPECT_FLOAT_EQ(ImageAspectRatioBehavior::Interpolate(0.9f, &a, &same).lScale, 1.f) << "equal ratios: the first";
    EXPECT_FLOAT_EQ(ImageAspectRatioBehavior::Interpolate(0.9f, nullptr, &same).lScale, 3.f);
    EXPECT_FLOAT_EQ(ImageAspectRatioBehavior::Interpolate(0.9f, &a, nullptr).lScale, 1.f);

    EXPECT_EQ(a.ToString(), "ratio: 0.5 sprite: tall");
    EXPECT_EQ(same.ToString(), "ratio: 0.5 scale: 3 position: (0, 0, 0)");
}

}  // namespace
