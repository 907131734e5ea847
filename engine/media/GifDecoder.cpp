#include "engine/media/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

int Read(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t left = reader->bytes.size() - reader->offset;
    const std::size_t count = std::min<std::size_t>(left, wanted > 0 ? static_cast<std::size_t>(wanted) : 0);
    std::memcpy(out, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::string ErrorText(int code) {
    const char* text = GifErrorString(code);
    return std::string(GifDecoder::kPrefix) + (text ? text : std::string(GifDecoder::kUnknownError));
}

// The canvas is kept top row first, as the file draws it; frames are stored bottom row first.
Texture Snapshot(const std::vector<Color32>& canvas, int width, int height) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(canvas.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(&canvas[static_cast<std::size_t>(y) * width], width,
                    &texture.pixels[static_cast<std::size_t>(height - 1 - y) * width]);
    }
    return texture;
}

}  // namespace

MediaResult<GifAnimation> GifDecoder::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return MediaResult<GifAnimation>::Fail(std::string(kPrefix) + std::string(kEmpty));
    Reader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, Read, &error));
    if (!gif) return MediaResult<GifAnimation>::Fail(ErrorText(error));
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (!Texture::SizeAllowed(width, height)) {
        return MediaResult<GifAnimation>::Fail(std::string(kPrefix) + std::string(kTooLarge));
    }
    if (DGifSlurp(gif.get()) != GIF_OK) return MediaResult<GifAnimation>::Fail(ErrorText(gif->Error));
    if (gif->ImageCount <= 0) return MediaResult<GifAnimation>::Fail(std::string(kPrefix) + std::string(kNoFrames));
    const std::size_t canvasPixels = static_cast<std::size_t>(width) * height;
    if (canvasPixels * static_cast<std::size_t>(gif->ImageCount) > Texture::kMaxPixels) {
        return MediaResult<GifAnimation>::Fail(std::string(kPrefix) + std::string(kTooLarge));
    }

    GifAnimation animation;
    animation.width = width;
    animation.height = height;
    const Color32 clear{0, 0, 0, 0};
    std::vector<Color32> canvas(canvasPixels, clear);
    std::vector<Color32> saved;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &control);
        const ColorMapObject* colours = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!colours || !colours->Colors) {
            return MediaResult<GifAnimation>::Fail(std::string(kPrefix) + std::string(kNoColours));
        }
        if (control.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;

        // The frame's rectangle, clipped to the canvas.
        const GifImageDesc& desc = image.ImageDesc;
        const int left = std::max(desc.Left, 0);
        const int top = std::max(desc.Top, 0);
        const int right = std::min(desc.Left + desc.Width, width);
        const int bottom = std::min(desc.Top + desc.Height, height);
        if (image.RasterBits) {
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const int index = image.RasterBits[static_cast<std::size_t>(y - desc.Top) * desc.Width +
                                                       (x - desc.Left)];
                    if (index == control.TransparentColor || index >= colours->ColorCount) continue;
                    const GifColorType& c = colours->Colors[index];
                    canvas[static_cast<std::size_t>(y) * width + x] = Color32{c.Red, c.Green, c.Blue, 255};
                }
            }
        }
        animation.frames.push_back(GifFrame{Snapshot(canvas, width, height), control.DelayTime / 100.f});

        if (control.DisposalMode == DISPOSE_BACKGROUND && right > left) {
            for (int y = top; y < bottom; ++y) {
                std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>(y) * width + left, right - left, clear);
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = saved;
        }
    }
    return {std::move(animation), {}};
}

}  // namespace engine
