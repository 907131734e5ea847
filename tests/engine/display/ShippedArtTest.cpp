#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_surface.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/EngineTestUtil.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

class ShippedArtTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    }
};

// Every shipped sprite has a picture the renderer can read, of the size the game lays it out with.
TEST_F(ShippedArtTest, EverySpriteHasAReadablePictureOfItsSize) {
    const auto sprites = Resources::LoadAll<Sprite>("sprites");
    ASSERT_GE(sprites.size(), 30u);
    for (const auto& sprite : sprites) {
        const auto file = Resources::Root() / (sprite->path + ".png");
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << sprite->path;
        EXPECT_EQ(picture->w, sprite->width) << sprite->path;
        EXPECT_EQ(picture->h, sprite->height) << sprite->path;
        SDL_FreeSurface(picture);
    }
    EXPECT_TRUE(Resources::Load<Sprite>("sprites/ui/frame_gold")->HasBorder());
}

// The machine's clips are WAV files as long as the sources time them.
TEST_F(ShippedArtTest, EveryMachineClipIsAWavOfItsLength) {
    const auto clips = Resources::LoadAll<AudioClip>("slot/audio");
    ASSERT_EQ(clips.size(), 4u);
    for (const auto& clip : clips) {
        std::ifstream in(Resources::Root() / (clip->path + ".wav"), std::ios::binary);
        const auto length = AudioClip::ReadWavLength(in);
        ASSERT_TRUE(length.has_value()) << clip->path;
        EXPECT_NEAR(*length, clip->length, 0.01f) << clip->path;
    }
}

}  // namespace
