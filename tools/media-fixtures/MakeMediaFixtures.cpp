// Writes the small media files the decoder tests read (tests/data/media), with the same libraries
// the engine decodes them with. Run make-media-fixtures.sh; the output is committed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// jpeglib.h needs FILE declared first.
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisenc.h>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "make-media-fixtures: %s\n", what);
    std::exit(1);
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Fail(path.c_str());
    std::fclose(f);
}

// 3 x 2, top row red, green, blue; bottom row white, half-transparent black, clear.
void Png(const std::string& dir) {
    const unsigned char pixels[] = {
        255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,  //
        255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0,    //
    };
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) Fail("png size");
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr)) Fail("png write");
    out.resize(size);
    WriteFile(dir + "/rgba-3x2.png", out);
}

// 16 x 8, left half red, right half blue (lossy: tests allow a margin).
void Jpeg(const std::string& dir) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(16 * 3);
    for (int x = 0; x < 16; ++x) {
        row[x * 3] = x < 8 ? 255 : 0;
        row[x * 3 + 1] = 0;
        row[x * 3 + 2] = x < 8 ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    WriteFile(dir + "/halves-16x8.jpg", std::vector<unsigned char>(buffer, buffer + size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
}

int WriteGifBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// 4 x 4 on a red field: frame 1 all red (0.10 s); frame 2 a 2 x 2 green square at (1, 1) with a
// transparent corner, disposed to the background (0.20 s); frame 3 a blue top row (0.50 s).
void Gif(const std::string& dir) {
    std::vector<unsigned char> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteGifBytes, &error);
    if (!gif) Fail("gif open");
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    gif->SWidth = 4;
    gif->SHeight = 4;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->SColorMap = map;
    struct Frame {
        int left, top, width, height, delay, disposal, transparent;
        std::vector<GifByteType> bits;
    };
    const std::vector<Frame> frames = {
        {0, 0, 4, 4, 10, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, std::vector<GifByteType>(16, 0)},
        {1, 1, 2, 2, 20, DISPOSE_BACKGROUND, 3, {1, 1, 1, 3}},
        {0, 0, 4, 1, 50, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, {2, 2, 2, 2}},
    };
    for (const Frame& f : frames) {
        SavedImage* image = GifMakeSavedImage(gif, nullptr);
        image->ImageDesc.Left = f.left;
        image->ImageDesc.Top = f.top;
        image->ImageDesc.Width = f.width;
        image->ImageDesc.Height = f.height;
        image->ImageDesc.Interlace = false;
        image->ImageDesc.ColorMap = nullptr;
        image->RasterBits = static_cast<GifByteType*>(std::malloc(f.bits.size()));
        std::memcpy(image->RasterBits, f.bits.data(), f.bits.size());
        GraphicsControlBlock control{f.disposal, false, f.delay, f.transparent};
        EGifGCBToSavedExtension(&control, gif, gif->ImageCount - 1);
    }
    if (EGifSpew(gif) != GIF_OK) Fail("gif write");
    WriteFile(dir + "/frames-4x4.gif", out);
}

// 2 x 8, interlaced: row r has colour [red, green, blue, black, black, blue, green, red][r]. The
// writer stores the rows in the order of the four interlace passes (0, 4, 2, 6, 1, 3, 5, 7).
void InterlacedGif(const std::string& dir) {
    std::vector<unsigned char> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteGifBytes, &error);
    if (!gif) Fail("gif open");
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    gif->SWidth = 2;
    gif->SHeight = 8;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->SColorMap = GifMakeMapObject(4, colours);
    const int rowColour[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    SavedImage* image = GifMakeSavedImage(gif, nullptr);
    image->ImageDesc.Left = 0;
    image->ImageDesc.Top = 0;
    image->ImageDesc.Width = 2;
    image->ImageDesc.Height = 8;
    image->ImageDesc.Interlace = true;
    image->ImageDesc.ColorMap = nullptr;
    image->RasterBits = static_cast<GifByteType*>(std::malloc(16));
    for (int i = 0; i < 8; ++i) {
        image->RasterBits[i * 2] = image->RasterBits[i * 2 + 1] = static_cast<GifByteType>(rowColour[i]);
    }
    if (EGifSpew(gif) != GIF_OK) Fail("gif write");
    WriteFile(dir + "/interlaced-2x8.gif", out);
}

// 0.5 s of a 440 Hz tone, mono, 22050 Hz.
void Ogg(const std::string& dir) {
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate / 2;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, 0.1f) != 0) Fail("vorbis init");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 17);
    std::vector<unsigned char> out;
    auto flushPage = [&](ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) flushPage(page);
    float** buffer = vorbis_analysis_buffer(&dsp, kSamples);
    for (int i = 0; i < kSamples; ++i) buffer[0][i] = 0.3f * std::sin(2.0 * M_PI * 440.0 * i / kRate);
    vorbis_analysis_wrote(&dsp, kSamples);
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page) != 0) flushPage(page);
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) flushPage(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    WriteFile(dir + "/tone-0.5s.ogg", out);
}

void Put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// 0.25 s of silence, mono, 8000 Hz, 16-bit.
void Wav(const std::string& dir) {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kData = kRate / 4 * 2;
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    Put32(out, 36 + kData);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, kData);
    out.resize(out.size() + kData, 0);
    WriteFile(dir + "/silence-0.25s.wav", out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    Png(dir);
    Jpeg(dir);
    Gif(dir);
    InterlacedGif(dir);
    Ogg(dir);
    Wav(dir);
    return 0;
}
