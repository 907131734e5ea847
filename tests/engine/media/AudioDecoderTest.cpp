#include "engine/media/AudioDecoder.h"

#include <gtest/gtest.h>

#include "engine/media/MediaTestUtil.h"

namespace {

using engine::AudioDecoder;
using mediatest::Fixture;

TEST(AudioDecoderTest, ClipLengthsOfOggAndWav) {
    const auto ogg = AudioDecoder::Length(Fixture("tone-0.5s.ogg"));
    ASSERT_TRUE(ogg) << ogg.error;
    EXPECT_NEAR(*ogg.value, 0.5f, 1e-3f);
    const auto wav = AudioDecoder::Length(Fixture("silence-0.25s.wav"));
    ASSERT_TRUE(wav) << wav.error;
    EXPECT_NEAR(*wav.value, 0.25f, 1e-4f);
    const auto clip = AudioDecoder::Decode(Fixture("tone-0.5s.ogg"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip.value->length, 0.5f, 1e-3f);
}

TEST(AudioDecoderTest, TruncatedGarbageAndUnknownBytesGiveClearErrors) {
    const auto ogg = Fixture("tone-0.5s.ogg");
    const auto wav = Fixture("silence-0.25s.wav");
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, AudioDecoder::kEmpty},
        {"ogg cut in its headers", mediatest::Prefix(ogg, 100), AudioDecoder::kOggPrefix},
        {"ogg garbage", mediatest::Garbage({'O', 'g', 'g', 'S'}), AudioDecoder::kOggPrefix},
        {"wav cut in its format", mediatest::Prefix(wav, 20), AudioDecoder::kWavPrefix},
        {"wav garbage", mediatest::Garbage({'R', 'I', 'F', 'F'}), AudioDecoder::kWavPrefix},
        {"text", {'n', 'o', 'i', 's', 'e'}, AudioDecoder::kUnknownFormat},
    };
    for (const Case& c : cases) {
        const auto result = AudioDecoder::Length(c.bytes);
        EXPECT_FALSE(result) << c.what;
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.what << ": " << result.error;
    }
    // Cut anywhere in its sound, a clip is never longer than the whole.
    const auto half = AudioDecoder::OggLength(mediatest::Prefix(ogg, ogg.size() / 2));
    if (half) {
        EXPECT_LT(*half.value, 0.5f);
    }
    EXPECT_FALSE(AudioDecoder::OggLength(wav));
}

}  // namespace
