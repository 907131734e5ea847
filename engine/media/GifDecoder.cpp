/*
 * Plays a GIF's records in order onto one canvas and stores a full copy of that canvas for each
 * frame. Extension records may set the graphics control, the next image record uses it for
 * transparency, delay and disposal, and then it falls back to the defaults. The canvas carries
 * over from frame to frame, so the order of drawing, copying and disposing matters. Any error ends
 * the decoding with a message, and frames already decoded are dropped.
 */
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
    // A short count at the end of the bytes is how giflib learns that the data ran out. A negative
    // request counts as zero rather than turning into a huge unsigned size.
    const std::size_t count = std::min<std::size_t>(left, wanted > 0 ? static_cast<std::size_t>(wanted) : 0);
    std::memcpy(out, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

// Lets the unique_ptr in Decode close the file on every return path, early failures included.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

std::string ErrorText(int code) {
    const char* text = GifErrorString(code);
    // GifErrorString gives null for codes it does not know, hence the fallback text.
    return std::string(GifDecoder::kPrefix) + (text ? text : std::string(GifDecoder::kUnknownError));
}

// The canvas is kept top row first, as the file draws it; frames are stored bottom row first.
Texture Snapshot(const std::vector<Color32>& canvas, int width, int height) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.resize(canvas.size());
    for (int y = 0; y < height; ++y) {
        // With height 3, canvas row 0 lands in texture row 2 and row 2 in row 0.
        std::copy_n(&canvas[static_cast<std::size_t>(y) * width], width,
                    &texture.pixels[static_cast<std::size_t>(height - 1 - y) * width]);
    }
    return texture;
}

}  // namespace

MediaResult<GifAnimation> GifDecoder::Decode(std::span<const std::uint8_t> bytes) {
    using Result = MediaResult<GifAnimation>;
    const auto fail = [](std::string_view reason) { return Result::Fail(std::string(kPrefix) + std::string(reason)); };
    if (bytes.empty()) return fail(kEmpty);
    Reader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, Read, &error));
    if (!gif) return Result::Fail(ErrorText(error));
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    // DGifOpen has already read the screen size, so an oversized picture is refused before the
    // canvas is allocated.
    if (!Texture::SizeAllowed(width, height)) return fail(kTooLarge);
    const std::size_t canvasPixels = static_cast<std::size_t>(width) * height;

    GifAnimation animation;
    animation.width = width;
    animation.height = height;
    const Color32 clear{0, 0, 0, 0};
    std::vector<Color32> canvas(canvasPixels, clear);
    std::vector<Color32> saved;
    std::vector<GifPixelType> raster;
    const GraphicsControlBlock noControl{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    GraphicsControlBlock control = noControl;
    // Record by record, so every frame's size is checked before its pixels are allocated.
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return Result::Fail(ErrorText(gif->Error));
        if (type == TERMINATE_RECORD_TYPE) break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return Result::Fail(ErrorText(gif->Error));
            // The first byte of a block is its length; a malformed control block keeps the defaults.
            if (code == GRAPHICS_EXT_FUNC_CODE && block &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR) {
                control = noControl;
            }
            // The remaining sub-blocks have to be read until giflib hands back null; otherwise the
            // next record type would be read from the middle of this extension.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return Result::Fail(ErrorText(gif->Error));
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return Result::Fail(ErrorText(gif->Error));
        const GifImageDesc& desc = gif->Image;
        // Each stored frame costs a whole canvas, however small its own rectangle, so the sum is
        // limited as well. For a 100 x 100 canvas with 3 frames stored, 40,000 pixels are compared
        // with kMaxPixels.
        if (!Texture::SizeAllowed(desc.Width, desc.Height) ||
            canvasPixels * (animation.frames.size() + 1) > Texture::kMaxPixels) {
            return fail(kTooLarge);
        }
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!colours || !colours->Colors) return fail(kNoColours);
        raster.assign(static_cast<std::size_t>(desc.Width) * desc.Height, 0);
        const auto readRow = [&](int row) {
            return DGifGetLine(gif.get(), &raster[static_cast<std::size_t>(row) * desc.Width], desc.Width) != GIF_ERROR;
        };
        if (desc.Interlace) {
            // The four passes of an interlaced frame: first rows and steps.
            constexpr int kFirst[] = {0, 4, 2, 1};
            constexpr int kStep[] = {8, 8, 4, 2};
            // Rows arrive in pass order but are stored at their true place. For height 10 the
            // passes fill rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
            for (int pass = 0; pass < 4; ++pass) {
                for (int row = kFirst[pass]; row < desc.Height; row += kStep[pass]) {
                    if (!readRow(row)) return Result::Fail(ErrorText(gif->Error));
                }
            }
        } else {
            for (int row = 0; row < desc.Height; ++row) {
                if (!readRow(row)) return Result::Fail(ErrorText(gif->Error));
            }
        }
        // The copy has to be made before drawing, as it is what the canvas returns to after this
        // frame.
        if (control.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;

        // The frame's rectangle, clipped to the canvas.
        const int left = std::max(desc.Left, 0);
        const int top = std::max(desc.Top, 0);
        // A frame at left 90 and 20 wide on a canvas of width 100 gets right = 100: columns 90..99
        // are drawn and the raster's last 10 columns are ignored.
        const int right = std::min(desc.Left + desc.Width, width);
        const int bottom = std::min(desc.Top + desc.Height, height);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const int index = raster[static_cast<std::size_t>(y - desc.Top) * desc.Width + (x - desc.Left)];
                // A skipped pixel keeps what earlier frames left on the canvas. Indices beyond the
                // colour table are skipped too, which keeps the lookup below in range.
                if (index == control.TransparentColor || index >= colours->ColorCount) continue;
                const GifColorType& c = colours->Colors[index];
                canvas[static_cast<std::size_t>(y) * width + x] = Color32{c.Red, c.Green, c.Blue, 255};
            }
        }
        // Taken before disposal, which only changes what the next frame is drawn on. A DelayTime
        // of 5 becomes 0.05 seconds.
        animation.frames.push_back(GifFrame{Snapshot(canvas, width, height), control.DelayTime / 100.f});

        // A frame lying wholly beside the canvas has right <= left, and there is nothing to wipe.
        // Wiped pixels become transparent; the file's background colour is not used.
        if (control.DisposalMode == DISPOSE_BACKGROUND && right > left) {
            for (int y = top; y < bottom; ++y) {
                std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>(y) * width + left, right - left, clear);
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = saved;
        }
        // A control block applies to the one frame after it.
        control = noControl;
    }
    // Keeps the promise that a successful animation has at least one frame; ImageDecoder::Decode
    // takes the first one without looking.
    if (animation.frames.empty()) return fail(kNoFrames);
    return {std::move(animation), {}};
}

}  // namespace engine
