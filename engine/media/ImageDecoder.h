#pragma once
// PNG and JPEG bytes to a texture. Bad, truncated or oversized data gives an error, never a crash.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/media/MediaResult.h"
#include "engine/media/Texture.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg, Gif };

class ImageDecoder {
public:
    static constexpr std::string_view kEmpty = "no image bytes";
    static constexpr std::string_view kUnknownFormat = "not a PNG, JPEG or GIF picture";
    static constexpr std::string_view kPngPrefix = "PNG: ";
    static constexpr std::string_view kJpegPrefix = "JPEG: ";
    static constexpr std::string_view kTooLarge = "picture too large";
    static constexpr std::string_view kTruncated = "data ends early";

    // The format by its signature bytes.
    static ImageFormat Sniff(std::span<const std::uint8_t> bytes);
    // PNG or JPEG by signature; a GIF gives its first frame.
    static MediaResult<Texture> Decode(std::span<const std::uint8_t> bytes);
    static MediaResult<Texture> DecodePng(std::span<const std::uint8_t> bytes);
    static MediaResult<Texture> DecodeJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
