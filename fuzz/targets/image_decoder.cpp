// Downloaded picture bytes: PNG and JPEG (and a GIF's first frame) by signature, and each decoder
// on any bytes. A picture that decodes has its size within the limits and one pixel per cell; a
// refusal says why.
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "engine/media/ImageDecoder.h"
#include "fuzz/FuzzSupport.h"

namespace {

void CheckResult(const engine::MediaResult<engine::Texture>& result) {
    if (!result) {
        fuzz::Check(!result.error.empty(), "a refused picture gives no reason");
        return;
    }
    const engine::Texture& texture = *result.value;
    fuzz::Check(engine::Texture::SizeAllowed(texture.width, texture.height), "a decoded picture is out of limits");
    fuzz::Check(texture.pixels.size() == static_cast<std::size_t>(texture.width) * texture.height,
                "a decoded picture's pixels do not fill it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    const engine::ImageFormat format = engine::ImageDecoder::Sniff(bytes);
    const auto decoded = engine::ImageDecoder::Decode(bytes);
    CheckResult(decoded);
    fuzz::Check(!decoded || format != engine::ImageFormat::Unknown, "bytes of no known format decode");
    CheckResult(engine::ImageDecoder::DecodePng(bytes));
    CheckResult(engine::ImageDecoder::DecodeJpeg(bytes));
    return 0;
}
