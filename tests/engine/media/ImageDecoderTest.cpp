#include "engine/media/ImageDecoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/media/MediaTestUtil.h"

namespace {

using engine::Color32;
using engine::ImageDecoder;
using mediatest::Fixture;

TEST(ImageDecoderTest, APngBecomesItsRgbaPixelsWithRowsFromTheBottom) {
    const auto result = ImageDecoder::Decode(Fixture("rgba-3x2.png"));
    ASSERT_TRUE(result) << result.error;
    const engine::Texture& t = *result.value;
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 2);
    ASSERT_EQ(t.pixels.size(), 6u);
    EXPECT_EQ(t.AtFromTop(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.AtFromTop(1, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(t.AtFromTop(2, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(t.At(0, 0), (Color32{255, 255, 255, 255}));  // bottom row first in memory
    EXPECT_EQ(t.pixels[1], (Color32{0, 0, 0, 128}));
    EXPECT_EQ(t.pixels[2].a, 0);
}

TEST(ImageDecoderTest, AJpegBecomesOpaqueRgbCloseToItsColours) {
    const auto result = ImageDecoder::Decode(Fixture("halves-16x8.jpg"));
    ASSERT_TRUE(result) << result.error;
    const engine::Texture& t = *result.value;
    EXPECT_EQ(t.width, 16);
    EXPECT_EQ(t.height, 8);
    for (int y : {0, 7}) {
        const Color32 left = t.At(2, y);
        const Color32 right = t.At(13, y);
        EXPECT_GT(left.r, 200);
        EXPECT_LT(left.b, 60);
        EXPECT_GT(right.b, 200);
        EXPECT_LT(right.r, 60);
        EXPECT_EQ(left.a, 255);
    }
}

TEST(ImageDecoderTest, TruncatedGarbageAndUnknownBytesGiveClearErrors) {
    const auto png = Fixture("rgba-3x2.png");
    const auto jpeg = Fixture("halves-16x8.jpg");
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, ImageDecoder::kEmpty},
        {"png cut in its data", mediatest::Prefix(png, png.size() - 20), ImageDecoder::kPngPrefix},
        {"png signature only", mediatest::Prefix(png, 8), ImageDecoder::kPngPrefix},
        {"png garbage", mediatest::Garbage({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}), ImageDecoder::kPngPrefix},
        {"jpeg cut in half", mediatest::Prefix(jpeg, jpeg.size() / 2), ImageDecoder::kJpegPrefix},
        {"jpeg cut in its header", mediatest::Prefix(jpeg, 40), ImageDecoder::kJpegPrefix},
        {"jpeg garbage", mediatest::Garbage({0xff, 0xd8, 0xff}), ImageDecoder::kJpegPrefix},
        {"text", {'h', 'e', 'l', 'l', 'o'}, ImageDecoder::kUnknownFormat},
    };
    for (const Case& c : cases) {
        const auto result = ImageDecoder::Decode(c.bytes);
        EXPECT_FALSE(result) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
    // Each decoder also refuses the other's bytes.
    EXPECT_FALSE(ImageDecoder::DecodePng(jpeg));
    EXPECT_FALSE(ImageDecoder::DecodeJpeg(png));
}

TEST(ImageDecoderTest, AHugeDeclaredSizeIsRefusedBeforeAnythingIsAllocated) {
    auto png = Fixture("rgba-3x2.png");
    // IHDR width at bytes 16..19; its CRC covers bytes 12..28 and sits at 29..32.
    png[16] = 0x00;
    png[17] = 0x01;
    png[18] = 0x00;
    png[19] = 0x00;  // 65536 pixels wide
    png[20] = 0x00;
    png[21] = 0x01;
    png[22] = 0x00;
    png[23] = 0x00;  // and high
    const uLong crc = crc32(0L, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    const auto result = ImageDecoder::DecodePng(png);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(ImageDecoder::kTooLarge), std::string::npos) << result.error;
}

}  // namespace
