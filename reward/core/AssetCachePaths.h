#pragma once
// Where downloaded media of the reward layer is cached: one folder per media kind (suffix group)
// under the persistent-data folder, one file per address named by a 32-bit hash of the address.
// Folder and file names are made from the hash and a known suffix group only, so no text of an
// address ever becomes part of a path.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class AssetCachePaths {
public:
    // The suffix groups in the order they are tested; the fifth marks Ogg Vorbis audio.
    static constexpr std::array<std::string_view, 7> kSuffixGroups{"png", "jpg", "jpeg", "gif", "ogg", "mp3", "wav"};
    static constexpr std::size_t kOggGroupIndex = 4;
    // The group of an address that names none of the kinds above.
    static constexpr std::string_view kOtherSuffix = "other";
    // Appended to the persistent-data folder as it is (it brings its own separator).
    static constexpr std::string_view kCacheFolder = "/RemoteAssets";
    // File name format: the hash as its one argument, then the suffix.
    static constexpr std::string_view kFileNamePrefix = "asset_{0}.";
    // Address prefix of a cached file.
    static constexpr std::string_view kLocalFilePrefix = "file://";
    // An address is a web address when its first four characters are these.
    static constexpr std::string_view kWebPrefix = "http";
    // GetFileName: the dot piece marker and what replaces it.
    static constexpr std::string_view kFileNameMarker = ".";
    static constexpr std::string_view kFileNameReplacement = "";
    static constexpr std::string_view kOutsideRoot = "AssetCachePaths: cache path outside the cache root refused: ";
    static constexpr std::string_view kFolderFailed = "AssetCachePaths: cache folder not created: ";

    // The hash of an address over its UTF-16 code units (invalid UTF-8 counts as U+FFFD).
    static std::int32_t Hash(std::string_view url);
    // The suffix group of an address: the first group text contained in its last dot piece (query
    // included), else kOtherSuffix.
    static std::string GetSuffix(std::string_view url);
    // The cache file of the address; creates its group folder. Empty when the path would not lie
    // under the cache root.
    static std::string GetSavePath(std::string_view url);
    // kLocalFilePrefix followed by GetSavePath(url).
    static std::string GetLoadPath(std::string_view url);
    // The cache root: the persistent-data folder followed by kCacheFolder.
    static std::string persistentPath();
    // The address's last slash piece, after removing the marker and the last dot piece.
    static std::string GetFileName(std::string_view url);
    // Creates a folder (and its parents) when it does not exist; false when that failed.
    static bool CreateFolder(const std::filesystem::path& folder);

    // The cache file's name relative to the persistent-data folder ("RemoteAssets/png/asset_1.png").
    static std::string RelativeSavePath(std::string_view url);
    static bool IsWebAddress(std::string_view url) { return url.substr(0, kWebPrefix.size()) == kWebPrefix; }
};
