// Downloaded audio bytes: Ogg Vorbis and WAV lengths by signature, and each reader on any bytes.
// A length read is a finite number of seconds, not negative; a refusal says why.
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/media/AudioDecoder.h"
#include "fuzz/FuzzSupport.h"

namespace {

void CheckLength(const engine::MediaResult<float>& result) {
    if (!result) {
        fuzz::Check(!result.error.empty(), "a refused clip gives no reason");
        return;
    }
    fuzz::Check(std::isfinite(*result.value) && *result.value >= 0.f, "a clip length is not a length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto length = engine::AudioDecoder::Length(bytes);
    CheckLength(length);
    fuzz::Check(!length || engine::AudioDecoder::Sniff(bytes) != engine::AudioFormat::Unknown,
                "bytes of no known format have a length");
    CheckLength(engine::AudioDecoder::OggLength(bytes));
    CheckLength(engine::AudioDecoder::WavLength(bytes));
    const auto clip = engine::AudioDecoder::Decode(bytes);
    fuzz::Check(static_cast<bool>(clip) == static_cast<bool>(length) && (!clip || clip.value->length == *length.value),
                "a clip does not have the length read");
    return 0;
}
