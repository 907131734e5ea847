/*
 * Checks how an Image clamps its fill, takes its native size from a sprite and reports sizes to
 * layout. The scenes hang under a canvas from uitest, and the sprites built here carry a size and
 * a density but are given no pixels. Sizes are read straight after the call under test, with no
 * frame run in between. One test builds its image from a template, so loaded values are held to
 * the same range as assigned ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"

using namespace engine;

namespace {

class ImageTest : public enginetest::EngineTest {
protected:
    static std::shared_ptr<Sprite> MakeSprite(int width, int height, float pixelsPerUnit = 100.f) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "icon";
        sprite->width = width;
        sprite->height = height;
        sprite->pixelsPerUnit = pixelsPerUnit;
        return sprite;
    }
    // The anchors span the whole parent with no offset, so the image starts out filling the
    // canvas. The native size tests rely on that stretch to see whether the anchors change.
    Image* MakeImage(Transform* parent) {
        RectTransform* rt = uitest::MakeRect("Image", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
        return rt->gameObject()->AddComponent<Image>();
    }
};

TEST_F(ImageTest, FillAmountStaysWithinZeroToOne) {
    Image* image = MakeImage(uitest::MakeCanvas()->transform());
    // NaN fails every ordered comparison, so a clamp made of plain comparisons can let it through;
    // the rule here is that it ends as 0, while infinity ends as 1.
    const float cases[][2] = {{0.3f, 0.3f},
                              {1.5f, 1.f},
                              {-0.2f, 0.f},
                              {std::numeric_limits<float>::quiet_NaN(), 0.f},
                              {std::numeric_limits<float>::infinity(), 1.f}};
    for (const auto& c : cases) {
        image->fillAmount = c[0];
        EXPECT_EQ(static_cast<float>(image->fillAmount), c[1]) << c[0];
    }
    image->fillAmount = 0.25f;
    // Reads the amount inside an expression. 0.25 and 0.5 are exact in binary, so the strict
    // comparison holds.
    const float half = image->fillAmount * 2.f;
    EXPECT_EQ(half, 0.5f);
}

TEST_F(ImageTest, TemplatesCannotSetAFillOutsideTheRange) {
    // The template stores enums as numbers: imageType 3 has to load as Filled and fillMethod 0 as
    // Horizontal, so renumbering either enum breaks this test.
    auto doc = Template::Parse(R"({"name": "Bar", "transformType": "RectTransform",
        "components": [{"type": "Image", "imageType": 3, "fillAmount": 2.5, "fillMethod": 0}]})",
                               "test/bar");
    ASSERT_TRUE(doc);
    GameObject* built = doc->Instantiate(uitest::MakeCanvas()->transform());
    auto* image = built->GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(static_cast<float>(image->fillAmount), 1.f);
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
}

TEST_F(ImageTest, NativeSizeUsesPixelsPerUnitAgainstTheCanvasReference) {
    Canvas* canvas = uitest::MakeCanvas();
    struct Case {
        float spritePixelsPerUnit;
        float canvasReference;
        Vector2 expected;
    };
    // Expected size is sprite pixels times canvas reference over sprite density: 200 x 100 at
    // density 50 with reference 100 gives 400 x 200.
    const Case cases[] = {{100, 100, {200, 100}}, {200, 100, {100, 50}}, {100, 50, {100, 50}}, {50, 100, {400, 200}}};
    for (const auto& c : cases) {
        canvas->referencePixelsPerUnit = c.canvasReference;
        Image* image = MakeImage(canvas->transform());
        image->sprite = MakeSprite(200, 100, c.spritePixelsPerUnit);
        image->SetNativeSize();
        RectTransform* rt = image->rectTransform();
        EXPECT_EQ(rt->anchorMax(), rt->anchorMin());  // the stretch collapses
        EXPECT_EQ(rt->rect().size(), c.expected);
    }
}

TEST_F(ImageTest, NativeSizeWithoutSpriteChangesNothing) {
    Image* image = MakeImage(uitest::MakeCanvas()->transform());
    const Rect before = image->rectTransform()->rect();
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect(), before);
    EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2(1, 1));
}

TEST_F(ImageTest, PreferredSizeIsTheSpriteSizeOrItsBorder) {
    Image* image = MakeImage(uitest::MakeCanvas()->transform());
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 0.f);
    image->sprite = MakeSprite(120, 60);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 120.f);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(image->rectTransform()), 60.f);
    image->type = Image::Type::Sliced;
    // The first and third border values add up across and the second and fourth upwards: 10 + 20 =
    // 30 wide, 5 + 15 = 20 high. Once sliced, these replace the 120 x 60 of the sprite.
    image->sprite->border = {10, 5, 20, 15};
    EXPECT_EQ(LayoutUtility::GetMinWidth(image->rectTransform()), 30.f);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(image->rectTransform()), 20.f);
    image->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(image->rectTransform()), 0.f);
}

TEST_F(ImageTest, AddingAGraphicGivesThePlainObjectARectTransform) {
    GameObject* go = GameObject::Create("Plain", uitest::MakeCanvas()->transform());
    // The position is set before the Image is added, so it has to survive the change to a
    // RectTransform.
    go->transform()->SetLocalPosition({5, 6, 0});
    auto* image = go->AddComponent<Image>();
    ASSERT_NE(image->rectTransform(), nullptr);
    EXPECT_EQ(image->rectTransform()->localPosition(), Vector3(5, 6, 0));
}

}  // namespace
