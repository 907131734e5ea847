#pragma once
// Animated GIF bytes to its frames, each the whole picture as shown at that step (frames drawn over
// the previous ones as the file's disposal rules say) with how long it stays.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/media/MediaResult.h"
#include "engine/media/Texture.h"

namespace engine {

struct GifFrame {
    Texture image;
    float delaySeconds = 0.f;  // as stored (hundredths of a second); 0 when the file gives none
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    std::vector<GifFrame> frames;  // at least one
};

class GifDecoder {
public:
    static constexpr std::string_view kPrefix = "GIF: ";
    static constexpr std::string_view kEmpty = "no image bytes";
    static constexpr std::string_view kNoFrames = "no frames";
    static constexpr std::string_view kNoColours = "a frame has no colour table";
    static constexpr std::string_view kTooLarge = "picture too large";
    static constexpr std::string_view kUnknownError = "unreadable data";

    static MediaResult<GifAnimation> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
