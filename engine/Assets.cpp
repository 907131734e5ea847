/*
 * Reads just enough of a PNG or WAV stream to learn an image's pixel size or a clip's length,
 * without decoding pixels or samples; it also derives asset names and builds sprites from
 * textures. Both readers return nullopt when a signature, a required field or a needed read fails.
 * The byte helpers assemble integers by shifts, so the result does not depend on the machine's
 * byte order.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "engine/media/Texture.h"

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr const char* kPngHeaderChunk = "IHDR";
constexpr std::uint32_t kPngHeaderLength = 13;
constexpr const char* kRiff = "RIFF";
constexpr const char* kWave = "WAVE";
constexpr const char* kFormatChunk = "fmt ";
constexpr const char* kDataChunk = "data";
constexpr std::uint32_t kMinFormatLength = 16;

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}
std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t LittleEndian16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool ReadBytes(std::istream& in, unsigned char* out, std::size_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in.gcount()) == count;
}

}  // namespace

// ui/icons/star gets the name star; a path without a slash is its own name.
void Asset::SetPath(std::string_view resourcePath) {
    path = resourcePath;
    const std::size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::pair<int, int>> Sprite::ReadPngSize(std::istream& in) {
    // Signature, then the IHDR chunk: length, type, width, height (big-endian).
    std::array<unsigned char, 24> header{};
    if (!ReadBytes(in, header.data(), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kPngSignature.data(), kPngSignature.size()) != 0) return std::nullopt;
    if (BigEndian32(&header[8]) != kPngHeaderLength || std::memcmp(&header[12], kPngHeaderChunk, 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(&header[16]);
    const std::uint32_t height = BigEndian32(&header[20]);
    // The size is returned as int, so a larger unsigned value has to be refused before the casts.
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
    return std::pair<int, int>{static_cast<int>(width), static_cast<int>(height)};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        // The size is read here because the pointer is moved from below; a null texture leaves the
        // sprite 0 x 0.
        sprite->width = texture->width;
        sprite->height = texture->height;
    }
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    return sprite;
}

// The stream must be seekable: the file size bounds the chunk walk, and tellg gives -1 when it
// fails.
std::optional<float> AudioClip::ReadWavLength(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);
    if (fileSize < 0 || !in) return std::nullopt;

    std::array<unsigned char, 12> riff{};
    if (!ReadBytes(in, riff.data(), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), kRiff, 4) != 0 || std::memcmp(&riff[8], kWave, 4) != 0) return std::nullopt;

    std::optional<std::uint32_t> byteRate;
    std::optional<std::uint64_t> dataSize;
    std::streamoff position = 12;
    // The format and data chunks may come in either order, and others are skipped. The walk ends
    // once both values are known or fewer than 8 bytes, the length of a chunk header, remain.
    while (!(byteRate && dataSize) && position + 8 <= fileSize) {
        std::array<unsigned char, 8> chunk{};
        in.seekg(position);
        if (!ReadBytes(in, chunk.data(), chunk.size())) break;
        const std::uint32_t size = LittleEndian32(&chunk[4]);
        const std::streamoff body = position + 8;
        if (std::memcmp(chunk.data(), kFormatChunk, 4) == 0) {
            if (size < kMinFormatLength) return std::nullopt;
            std::array<unsigned char, kMinFormatLength> format{};
            if (!ReadBytes(in, format.data(), format.size())) return std::nullopt;
            const std::uint32_t sampleRate = LittleEndian32(&format[4]);
            const std::uint16_t blockAlign = LittleEndian16(&format[12]);
            std::uint32_t rate = LittleEndian32(&format[8]);
            // A byte rate of zero is rebuilt as sample rate times block size, for example 44100 *
            // 4 = 176400. If that is zero too, there is nothing to divide by.
            if (rate == 0) rate = sampleRate * blockAlign;
            if (rate == 0) return std::nullopt;
            byteRate = rate;
        } else if (std::memcmp(chunk.data(), kDataChunk, 4) == 0) {
            // Writers that stream leave the size unset (or too large): count what the file holds.
            const auto available = static_cast<std::uint64_t>(fileSize - body);
            // The loop condition keeps body within the file, so available is never negative before
            // its cast. With 1000 bytes left, a stored size of 0xFFFFFFFF becomes 1000.
            dataSize = std::min<std::uint64_t>(size, available);
        }
        // A 5-byte chunk at 12 has its body at 20, so the next one starts at 20 + 5 + 1 = 26.
        position = body + static_cast<std::streamoff>(size) + (size % 2);  // chunks are word-aligned
    }
    if (!byteRate || !dataSize) return std::nullopt;
    // An empty data chunk gives 0 seconds rather than nullopt; 352800 bytes at 176400 per second
    // give 2.
    return static_cast<float>(static_cast<double>(*dataSize) / static_cast<double>(*byteRate));
}

}  // namespace engine
