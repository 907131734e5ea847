/*
 * Turns a zone id and a UTC instant into an offset by reading the compiled zone file anew on each
 * call; nothing is cached. OffsetSeconds checks the id, joins it to the root folder, loads the
 * file and hands the bytes to OffsetFromZoneFile. That reads a header of counts, derives the size
 * of the data block from them and scans the transition times. A step that cannot go on returns
 * nullopt, which passes straight up to the caller. The only state kept between calls is the folder
 * given to SetRoot.
 */
#include "engine/TimeZoneDb.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kMagic = "TZif";
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kCountsAt = 20;
constexpr std::size_t kTypeBytes = 6;
// Counts above this are no real zone file, and keep the size arithmetic far from overflow.
constexpr std::uint64_t kMaxCount = 1 << 20;
// The offsets a zone file may hold (RFC 8536).
constexpr std::int64_t kMinOffset = -89999;
constexpr std::int64_t kMaxOffset = 93599;

// Built on the first call, so SetRoot also works from a static initialiser elsewhere.
std::filesystem::path& RootHolder() {
    static std::filesystem::path root;
    return root;
}

// Evaluated on each lookup: a folder from SetRoot wins, then a non-empty $TZDIR, then the default.
std::filesystem::path Root() {
    if (!RootHolder().empty()) return RootHolder();
    if (const char* env = std::getenv(TimeZoneDb::kRootVariable); env && *env) return env;
    return std::filesystem::path(TimeZoneDb::kDefaultRoot);
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    // The cast keeps a byte of 0x80 or more from sign-extending over the higher bits. Bytes 00 00
    // 0E 10 give 3600.
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::int64_t Signed(std::uint64_t value, std::size_t width) {
    // Going through 32 bits makes the top bit the sign: 0xFFFFF1F0 gives -3600, not a large
    // positive number.
    if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

struct Counts {
    std::uint64_t isut, isstd, leap, time, type, chars;
};

std::optional<Counts> ReadCounts(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + kHeaderBytes || bytes.substr(at, kMagic.size()) != kMagic) return std::nullopt;
    Counts c{};
    std::uint64_t* fields[] = {&c.isut, &c.isstd, &c.leap, &c.time, &c.type, &c.chars};
    for (std::size_t i = 0; i < 6; ++i) {
        *fields[i] = BigEndian(bytes, at + kCountsAt + 4 * i, 4);
        if (*fields[i] > kMaxCount) return std::nullopt;
    }
    if (c.type == 0) return std::nullopt;
    return c;
}

// Bytes of a data block with times of the given width.
std::uint64_t BlockBytes(const Counts& c, std::size_t width) {
    // With 4-byte times, 2 transitions, 2 types, 8 chars and nothing else this is 8 + 2 + 12 + 8 =
    // 30.
    return c.time * width + c.time + c.type * kTypeBytes + c.chars + c.leap * (width + 4) + c.isstd + c.isut;
}

std::optional<int> OffsetInBlock(std::string_view bytes, std::size_t at, const Counts& c, std::size_t width,
                                 std::int64_t utcSeconds) {
    // ReadCounts has found a whole header ending at this position, so the subtraction cannot wrap.
    if (bytes.size() - at < BlockBytes(c, width)) return std::nullopt;
    const std::size_t indices = at + c.time * width;
    const std::size_t types = indices + c.time;
    // Before the first transition the first type holds; after each, the type it names.
    std::uint64_t type = 0;
    for (std::uint64_t i = 0; i < c.time; ++i) {
        // The times must ascend, as the scan stops at the first later one. A transition exactly at
        // utcSeconds already counts.
        if (Signed(BigEndian(bytes, at + i * width, width), width) > utcSeconds) break;
        type = static_cast<unsigned char>(bytes[indices + i]);
    }
    // The index comes from the file and may name a type beyond those it holds.
    if (type >= c.type) return std::nullopt;
    const std::int64_t offset = Signed(BigEndian(bytes, types + type * kTypeBytes, 4), 4);
    if (offset < kMinOffset || offset > kMaxOffset) return std::nullopt;
    return static_cast<int>(offset);
}

}  // namespace

std::optional<int> TimeZoneDb::OffsetFromZoneFile(std::string_view bytes, std::int64_t utcSeconds) {
    const std::optional<Counts> first = ReadCounts(bytes, 0);
    if (!first) return std::nullopt;
    const char version = bytes[kMagic.size()];
    if (version == '\0') return OffsetInBlock(bytes, kHeaderBytes, *first, 4, utcSeconds);
    // Version 2 and later repeat the data with 64-bit times after the first block.
    const std::uint64_t second = kHeaderBytes + BlockBytes(*first, 4);
    // The position is computed from counts in the file, so it is compared with the real size
    // before it is narrowed and used.
    if (second > bytes.size()) return std::nullopt;
    const std::optional<Counts> wide = ReadCounts(bytes, static_cast<std::size_t>(second));
    if (!wide) return std::nullopt;
    return OffsetInBlock(bytes, static_cast<std::size_t>(second) + kHeaderBytes, *wide, 8, utcSeconds);
}

bool TimeZoneDb::IsValidId(std::string_view zoneId) {
    if (zoneId.empty() || zoneId.size() > kMaxIdLength) return false;
    std::size_t start = 0;
    while (start <= zoneId.size()) {
        // The last part has no '/' after it, and min turns npos into the end. In "Europe/Berlin"
        // the parts end at 6 and 13, then start is 14 and the loop stops; "a/" leaves an empty
        // part at 2 and is refused.
        const std::size_t end = std::min(zoneId.find('/', start), zoneId.size());
        const std::string_view part = zoneId.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char ch : part) {
            const auto c = static_cast<unsigned char>(ch);
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '+' || c == '-' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<int> TimeZoneDb::OffsetSeconds(std::string_view zoneId, std::int64_t utcSeconds) {
    if (!IsValidId(zoneId)) return std::nullopt;
    // The id check matters here: a leading '/' would make operator/ drop the root, and ".." would
    // climb out of it.
    const std::filesystem::path path = Root() / std::string(zoneId);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec) || size > kMaxFileBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit set and ends here.
    if (!file.good() && !file.eof()) return std::nullopt;
    return OffsetFromZoneFile(bytes, utcSeconds);
}

void TimeZoneDb::SetRoot(std::filesystem::path root) { RootHolder() = std::move(root); }

}  // namespace engine
