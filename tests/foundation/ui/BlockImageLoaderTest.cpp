/*
 * Checks that a loader puts the sprite matching its block colour on the image that sits on the
 * same object.
 */
#include "foundation/ui/BlockImageLoader.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class BlockImageLoaderTest : public foundationtest::FoundationTest {};

TEST_F(BlockImageLoaderTest, ShowsTheSpriteOfItsColour) {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Block");
    auto* image = object->AddComponent<engine::Image>();
    auto* loader = object->AddComponent<BlockImageLoader>();
    // The colour must be chosen before loadImage, which picks the sprite from it.
    loader->blockType = Block_Type::Purple;
    loader->loadImage();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "block_purple");
}

}  // namespace
