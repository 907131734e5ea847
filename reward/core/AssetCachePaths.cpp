/*
 * Turns the address of a media file into the path where its copy is kept. GetSuffix picks the
 * folder and Hash the file name, RelativeSavePath joins them, and GetSavePath places the result
 * under the persistent-data folder, checks it and creates the folder. The path is worked out
 * afresh on each call, so changing Hash or the suffix groups would leave files already cached
 * unfound.
 */
#include "reward/core/AssetCachePaths.h"

#include <system_error>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "foundation/text/NumberFormatter.h"

namespace {

constexpr std::uint32_t kHashStart = 5381;
constexpr std::uint32_t kHashMultiplier = 33;
constexpr std::uint32_t kHashMix = 1566083941;
constexpr char32_t kReplacement = 0xFFFD;

// The UTF-16 code units of a UTF-8 text.
std::vector<char16_t> Utf16Units(std::string_view text) {
    std::vector<char16_t> units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t code = kReplacement;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6 || (lead >> 4) == 0xE || (lead >> 3) == 0x1E) {
            length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
            // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
            // three, 0x07 for four. So C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            char32_t value = lead & (0x3F >> (length - 1));
            bool valid = i + length <= text.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next >> 6) != 0x2) valid = false;
                value = (value << 6) | (next & 0x3F);
            }
            // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must
            // reach.
            const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            if (valid && value >= smallest && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
                code = value;
            } else {
                length = 1;
            }
        }
        if (code >= 0x10000) {
            // Beyond 16 bits a surrogate pair is needed: 0x1F600 becomes D83D DE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

std::string_view LastDotPiece(std::string_view url) {
    const auto dot = url.rfind('.');
    return dot == std::string_view::npos ? url : url.substr(dot + 1);
}

}  // namespace

// Two running hashes take the even and the odd code units and are joined at the end. Unsigned
// arithmetic wraps, where signed overflow would be undefined; the result may be negative. For "a",
// h1 becomes (5381 * 33) ^ 97 = 177604, h2 stays 5381 and the result is 372029373.
std::int32_t AssetCachePaths::Hash(std::string_view url) {
    std::uint32_t h1 = kHashStart;
    std::uint32_t h2 = kHashStart;
    const std::vector<char16_t> units = Utf16Units(url);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == 0) break;
        if (i % 2 == 0)
            h1 = (h1 * kHashMultiplier) ^ units[i];
        else
            h2 = (h2 * kHashMultiplier) ^ units[i];
    }
    return static_cast<std::int32_t>(h1 + h2 * kHashMix);
}

// For "a/b.png?x=1" the last dot piece is "png?x=1", which contains png.
std::string AssetCachePaths::GetSuffix(std::string_view url) {
    const std::string_view piece = LastDotPiece(url);
    for (std::string_view group : kSuffixGroups)
        if (piece.find(group) != std::string_view::npos) return std::string(group);
    // The address's own text never names a folder.
    return std::string(kOtherSuffix);
}

std::string AssetCachePaths::persistentPath() {
    return engine::Files::PersistentDataPath().string() + std::string(kCacheFolder);
}

std::string AssetCachePaths::RelativeSavePath(std::string_view url) {
    const std::string suffix = GetSuffix(url);
    const std::string name =
        NumberFormatter::Composite(std::string(kFileNamePrefix) + suffix, static_cast<std::int64_t>(Hash(url)));
    // The leading slash is dropped to keep this path relative; joining an absolute path in
    // GetSavePath would throw away the persistent-data folder.
    return std::string(kCacheFolder.substr(1)) + "/" + suffix + "/" + name;
}

bool AssetCachePaths::CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Warning(std::string(kFolderFailed) + error.message());
        return false;
    }
    return true;
}

std::string AssetCachePaths::GetSavePath(std::string_view url) {
    const std::filesystem::path root = std::filesystem::path(persistentPath()).lexically_normal();
    const std::filesystem::path file = (engine::Files::PersistentDataPath() / RelativeSavePath(url)).lexically_normal();
    // The file must sit inside a group folder directly under the root.
    const std::filesystem::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute() ||
        std::distance(relative.begin(), relative.end()) != 2) {
        engine::Log::Error(std::string(kOutsideRoot) + file.string());
        return {};
    }
    // A failed creation is logged but the path is still returned, so a path alone does not prove
    // that its folder exists.
    CreateFolder(file.parent_path());
    return file.string();
}

std::string AssetCachePaths::GetLoadPath(std::string_view url) { return std::string(kLocalFilePrefix) + GetSavePath(url); }

std::string AssetCachePaths::GetFileName(std::string_view url) {
    std::string text(url);
    const std::string marker = std::string(kFileNameMarker) + std::string(LastDotPiece(url));
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.replace(at, marker.size(), kFileNameReplacement);
        // Searching on after the inserted text keeps the loop finite even if the replacement
        // contained the marker.
        at += kFileNameReplacement.size();
    }
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}
