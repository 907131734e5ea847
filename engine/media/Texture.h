#pragma once
// A decoded picture: width x height RGBA pixels, rows from the bottom (as RawImage takes them).
#include <cstddef>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"

namespace engine {

class Texture : public Asset {
public:
    // Largest side and pixel count a decoder accepts; bigger pictures are refused, not allocated.
    static constexpr int kMaxSide = 16384;
    static constexpr std::size_t kMaxPixels = std::size_t{64} * 1024 * 1024;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    // The pixel at column x and row y counted from the bottom; no bounds check beyond the vector's.
    const Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The same with y counted from the top, as picture files store them.
    const Color32& AtFromTop(int x, int y) const { return At(x, height - 1 - y); }

    // Whether a picture of this size may be decoded.
    static bool SizeAllowed(long long width, long long height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= kMaxPixels;
    }
};

}  // namespace engine
