/*
 * Turns PNG, JPEG or GIF bytes into one RGBA texture with the bottom row first. Decode picks the
 * path by signature; a GIF goes to GifDecoder and yields its first frame. The PNG and JPEG paths
 * read the header, check the size and only then allocate pixels. libpng reports errors by return
 * value, while libjpeg jumps back into DecodeJpeg, which is why that method keeps its state in a
 * JpegDecode on the heap.
 */
#include "engine/media/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "engine/media/GifDecoder.h"

namespace engine {
namespace {

// libpng writes straight into the vector of Color32, so any padding would shift each pixel after
// the first.
static_assert(sizeof(Color32) == 4, "pixels are copied as RGBA bytes");

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};
// The shared start of both GIF versions, 87a and 89a.
constexpr std::uint8_t kGifSignature[] = {'G', 'I', 'F', '8'};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::memcmp(bytes.data(), signature, N) == 0;
}

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the decoder.
struct JpegError {
    // Has to stay the first member: the handlers get a pointer to it from libjpeg and cast that to
    // the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // Set by JpegMessage, which returns normally; DecodeJpeg has to look at it itself.
    bool truncated;
};

struct JpegDecode {
    // Zeroed so that jpeg_destroy_decompress finds nothing to release if an error strikes before
    // jpeg_create_decompress has set up its memory manager.
    jpeg_decompress_struct info{};
    JpegError error{};
    Texture texture;
    std::vector<JSAMPLE> row;
};

void JpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings stay off stderr; running out of data is a failure here (libjpeg would pad with grey).
void JpegMessage(j_common_ptr info, int level) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    // Negative levels are warnings, the others trace output. Other warnings are dropped and
    // decoding goes on.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) error->truncated = true;
}

}  // namespace

ImageFormat ImageDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) return ImageFormat::Png;
    if (StartsWith(bytes, kJpegSignature)) return ImageFormat::Jpeg;
    if (StartsWith(bytes, kGifSignature)) return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

MediaResult<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return MediaResult<Texture>::Fail(std::string(kEmpty));
    switch (Sniff(bytes)) {
        case ImageFormat::Png:
            return DecodePng(bytes);
        case ImageFormat::Jpeg:
            return DecodeJpeg(bytes);
        case ImageFormat::Gif: {
            MediaResult<GifAnimation> gif = GifDecoder::Decode(bytes);
            if (!gif) return MediaResult<Texture>::Fail(std::move(gif.error));
            // front() is valid here because GifDecoder::Decode fails when there are no frames.
            return {std::move(gif.value->frames.front().image), {}};
        }
        case ImageFormat::Unknown:
            break;
    }
    return MediaResult<Texture>::Fail(std::string(kUnknownFormat));
}

MediaResult<Texture> ImageDecoder::DecodePng(std::span<const std::uint8_t> bytes) {
    const std::string prefix(kPngPrefix);
    if (bytes.empty()) return MediaResult<Texture>::Fail(prefix + std::string(kEmpty));
    png_image image;
    // libpng's simplified API requires a zeroed struct with the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string reason = prefix + image.message;
        png_image_free(&image);
        return MediaResult<Texture>::Fail(std::move(reason));
    }
    if (!Texture::SizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return MediaResult<Texture>::Fail(prefix + std::string(kTooLarge));
    }
    // Makes libpng convert palette, grey and 16-bit files to 8-bit RGBA. It has to be set before
    // the stride below, which is computed from it: a width of 3 gives 12 bytes per row.
    image.format = PNG_FORMAT_RGBA;
    Texture texture;
    texture.width = static_cast<int>(image.width);
    texture.height = static_cast<int>(image.height);
    texture.pixels.resize(static_cast<std::size_t>(texture.width) * texture.height);
    // A negative row stride writes the rows bottom first.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, texture.pixels.data(), stride, nullptr)) {
        std::string reason = prefix + image.message;
        png_image_free(&image);
        return MediaResult<Texture>::Fail(std::move(reason));
    }
    png_image_free(&image);
    return {std::move(texture), {}};
}

MediaResult<Texture> ImageDecoder::DecodeJpeg(std::span<const std::uint8_t> bytes) {
    const std::string prefix(kJpegPrefix);
    if (bytes.empty()) return MediaResult<Texture>::Fail(prefix + std::string(kEmpty));
    // Everything the error path touches lives on the heap behind a pointer that never changes
    // after setjmp, so the jump back finds it as it was.
    const auto d = std::make_unique<JpegDecode>();
    // Fills in the default handlers, so the two replacements have to come after it.
    d->info.err = jpeg_std_error(&d->error.manager);
    d->error.manager.error_exit = JpegErrorExit;
    d->error.manager.emit_message = JpegMessage;
    // Returns 0 when first called and 1 when JpegErrorExit jumps here from any libjpeg call below.
    // It therefore comes before the first call that can fail.
    if (setjmp(d->error.jump)) {
        jpeg_destroy_decompress(&d->info);
        return MediaResult<Texture>::Fail(prefix + d->error.message);
    }
    jpeg_create_decompress(&d->info);
    jpeg_mem_src(&d->info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d->info, TRUE);
    if (!Texture::SizeAllowed(d->info.image_width, d->info.image_height)) {
        jpeg_destroy_decompress(&d->info);
        return MediaResult<Texture>::Fail(prefix + std::string(kTooLarge));
    }
    // jpeg_read_header picks its own default, so this goes between it and jpeg_start_decompress.
    // Grey files also come out with three components, as the copy loop expects; a conversion
    // libjpeg cannot do ends in JpegErrorExit.
    d->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d->info);
    Texture& texture = d->texture;
    texture.width = static_cast<int>(d->info.output_width);
    texture.height = static_cast<int>(d->info.output_height);
    texture.pixels.resize(static_cast<std::size_t>(texture.width) * texture.height);
    d->row.resize(static_cast<std::size_t>(d->info.output_width) * d->info.output_components);
    while (d->info.output_scanline < d->info.output_height && !d->error.truncated) {
        JSAMPROW rows[] = {d->row.data()};
        // Taken before the read, which advances output_scanline. For height 4, scanline 0 goes to
        // texture row 3.
        const auto y = static_cast<int>(d->info.output_scanline);
        if (jpeg_read_scanlines(&d->info, rows, 1) != 1) break;
        Color32* out = &texture.pixels[static_cast<std::size_t>(texture.height - 1 - y) * texture.width];
        const JSAMPLE* in = d->row.data();
        for (int x = 0; x < texture.width; ++x) out[x] = Color32{in[x * 3], in[x * 3 + 1], in[x * 3 + 2], 255};
    }
    const bool complete = d->info.output_scanline == d->info.output_height && !d->error.truncated;
    // Only for a complete picture: with scanlines still unread, libjpeg treats this call as a
    // fatal error.
    if (complete) jpeg_finish_decompress(&d->info);
    jpeg_destroy_decompress(&d->info);
    // truncated is tested again because jpeg_finish_decompress reads on to the end marker and may
    // itself run out of data.
    if (!complete || d->error.truncated) return MediaResult<Texture>::Fail(prefix + std::string(kTruncated));
    return {std::move(texture), {}};
}

}  // namespace engine
