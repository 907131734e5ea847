// Downloaded animated GIF bytes: every frame is the whole canvas, all frames together within the
// pixel limit; a refusal says why.
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "engine/media/GifDecoder.h"
#include "fuzz/FuzzSupport.h"

// Decodes the input once and holds the result to what a player of the animation relies on. A
// refusal only has to carry an error text; a success is checked as a whole first, then frame by
// frame against one canvas size.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const auto result = engine::GifDecoder::Decode(std::span<const std::uint8_t>(data, size));
    if (!result) {
        fuzz::Check(!result.error.empty(), "a refused GIF gives no reason");
        return 0;
    }
    const engine::GifAnimation& animation = *result.value;
    fuzz::Check(!animation.frames.empty(), "a decoded GIF has no frame");
    fuzz::Check(engine::Texture::SizeAllowed(animation.width, animation.height), "a decoded GIF is out of limits");
    // The cast makes this a std::size_t product: 640 by 480 gives 307200, and ten such frames
    // count as 3072000 pixels against the limit.
    const std::size_t canvas = static_cast<std::size_t>(animation.width) * animation.height;
    fuzz::Check(canvas * animation.frames.size() <= engine::Texture::kMaxPixels, "a decoded GIF's frames are too many");
    for (const engine::GifFrame& frame : animation.frames) {
        fuzz::Check(frame.image.width == animation.width && frame.image.height == animation.height &&
                        frame.image.pixels.size() == canvas,
                    "a frame is not the whole canvas");
        fuzz::Check(frame.delaySeconds >= 0.f, "a frame stays a negative time");
    }
    return 0;
}
