/*
 * Checks that a RawImage accepts a pixel buffer only if its length matches the given width and
 * height, and that its native size follows the part of the texture picked by uvRect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace {

class RawImageTest : public enginetest::EngineTest {};

TEST_F(RawImageTest, TakesOnlyBuffersThatMatchTheirSize) {
    auto* image = uitest::MakeCentered("Raw", uitest::MakeCanvas()->transform(), {10, 10})
                      ->gameObject()
                      ->AddComponent<RawImage>();
    EXPECT_FALSE(image->hasTexture());
    // 2 x 2 needs four pixels; with three, the call returns false and the image stays without a
    // texture.
    EXPECT_FALSE(image->SetTexture(2, 2, std::vector<Color32>(3)));
    EXPECT_FALSE(image->hasTexture());
    ASSERT_TRUE(image->SetTexture(2, 1, {Color32{1, 2, 3, 4}, Color32{5, 6, 7, 8}}));
    EXPECT_EQ(image->pixels()[1], (Color32{5, 6, 7, 8}));

    image->SetSolidTexture(1, 1, Color32{255, 255, 255, 255});
    EXPECT_EQ(image->pixels().size(), 1u);
    image->ClearTexture();
    EXPECT_FALSE(image->hasTexture());
}

TEST_F(RawImageTest, NativeSizeIsTheShownPartOfTheTexture) {
    auto* image = uitest::MakeRect("Raw", uitest::MakeCanvas()->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {})
                      ->gameObject()
                      ->AddComponent<RawImage>();
    image->SetSolidTexture(64, 32, Color32{});
    image->uvRect = {0, 0, 0.5f, 1};
    image->SetNativeSize();
    // Half of the 64 columns and all 32 rows are shown, hence 32 x 32.
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(32, 32));
    // The anchors started out stretched to (1, 1); setting the native size pulls the maximum back
    // to the minimum, so the size no longer depends on the parent.
    EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2(0, 0));
}

}  // namespace
