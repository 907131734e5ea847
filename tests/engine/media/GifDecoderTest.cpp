#include "engine/media/GifDecoder.h"

#include <gtest/gtest.h>

#include "engine/media/ImageDecoder.h"
#include "engine/media/MediaTestUtil.h"

namespace {

using engine::Color32;
using engine::GifDecoder;
using mediatest::Fixture;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

TEST(GifDecoderTest, FramesAreWholePicturesAsShownWithTheirDelays) {
    const auto result = GifDecoder::Decode(Fixture("frames-4x4.gif"));
    ASSERT_TRUE(result) << result.error;
    const engine::GifAnimation& gif = *result.value;
    EXPECT_EQ(gif.width, 4);
    EXPECT_EQ(gif.height, 4);
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_FLOAT_EQ(gif.frames[0].delaySeconds, 0.1f);
    EXPECT_FLOAT_EQ(gif.frames[1].delaySeconds, 0.2f);
    EXPECT_FLOAT_EQ(gif.frames[2].delaySeconds, 0.5f);

    const engine::Texture& first = gif.frames[0].image;
    for (const Color32& p : first.pixels) EXPECT_EQ(p, kRed);

    // Frame 2 draws its 2 x 2 square over frame 1; its transparent corner lets the red through.
    const engine::Texture& second = gif.frames[1].image;
    EXPECT_EQ(second.AtFromTop(1, 1), kGreen);
    EXPECT_EQ(second.AtFromTop(2, 1), kGreen);
    EXPECT_EQ(second.AtFromTop(1, 2), kGreen);
    EXPECT_EQ(second.AtFromTop(2, 2), kRed);
    EXPECT_EQ(second.AtFromTop(0, 0), kRed);

    // Frame 2 is disposed to the background before frame 3 draws its blue top row.
    const engine::Texture& third = gif.frames[2].image;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(third.AtFromTop(x, 0), kBlue);
    EXPECT_EQ(third.AtFromTop(1, 1), kClear);
    EXPECT_EQ(third.AtFromTop(2, 2), kClear);
    EXPECT_EQ(third.AtFromTop(0, 1), kRed);
    EXPECT_EQ(third.AtFromTop(3, 3), kRed);

    // As a still picture a GIF is its first frame.
    const auto still = engine::ImageDecoder::Decode(Fixture("frames-4x4.gif"));
    ASSERT_TRUE(still);
    EXPECT_EQ(still.value->pixels, first.pixels);
}

TEST(GifDecoderTest, TruncatedGarbageAndOversizedFilesGiveClearErrors) {
    const auto gif = Fixture("frames-4x4.gif");
    auto huge = gif;
    huge[6] = huge[7] = huge[8] = huge[9] = 0xff;  // a 65535 x 65535 screen
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, GifDecoder::kEmpty},
        {"cut in a frame", mediatest::Prefix(gif, gif.size() - 12), GifDecoder::kPrefix},
        {"header only", mediatest::Prefix(gif, 10), GifDecoder::kPrefix},
        {"garbage", mediatest::Garbage({'G', 'I', 'F', '8', '9', 'a'}), GifDecoder::kPrefix},
        {"oversized", huge, GifDecoder::kTooLarge},
    };
    for (const Case& c : cases) {
        const auto result = GifDecoder::Decode(c.bytes);
        EXPECT_FALSE(result) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
}

}  // namespace
