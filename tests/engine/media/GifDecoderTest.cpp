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

TEST(GifDecoderTest, AnInterlacedFrameComesOutRowsInPictureOrder) {
    const auto result = GifDecoder::Decode(Fixture("interlaced-2x8.gif"));
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(result.value->frames.size(), 1u);
    const engine::Texture& image = result.value->frames[0].image;
    const Color32 black{0, 0, 0, 255};
    const Color32 rows[8] = {kRed, kGreen, kBlue, black, black, kBlue, kGreen, kRed};
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(image.AtFromTop(0, y), rows[y]) << y;
        EXPECT_EQ(image.AtFromTop(1, y), rows[y]) << y;
    }
}

TEST(GifDecoderTest, TruncatedGarbageAndOversizedFilesGiveClearErrors) {
    const auto gif = Fixture("frames-4x4.gif");
    auto huge = gif;
    huge[6] = huge[7] = huge[8] = huge[9] = 0xff;  // a 65535 x 65535 screen
    // A small screen whose first frame claims 65535 x 65535: refused before its pixels are
    // allocated, not after gigabytes were reserved for a few bytes of data.
    auto hugeFrame = gif;
    ASSERT_EQ(hugeFrame[0x21], 0x2c);  // the first frame's descriptor
    hugeFrame[0x26] = hugeFrame[0x27] = hugeFrame[0x28] = hugeFrame[0x29] = 0xff;
    // The screen and its colours, then the end of the file.
    auto noFrames = mediatest::Prefix(gif, 0x19);
    noFrames.push_back(0x3b);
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
        {"oversized frame", hugeFrame, GifDecoder::kTooLarge},
        {"no frames", noFrames, GifDecoder::kNoFrames},
    };
    for (const Case& c : cases) {
        const auto result = GifDecoder::Decode(c.bytes);
        EXPECT_FALSE(result) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
}

}  // namespace
