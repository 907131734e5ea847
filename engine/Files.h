#pragma once
// Files in the persistent-data folder: whole-file reads, writes by temp file and rename, names
// confined to the folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Outcome of a file operation: ok, or the reason it failed in error.
struct FileResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

// A whole text file read; text is empty unless ok.
struct FileText : FileResult {
    std::string text;
};

// A whole binary file read; bytes is empty unless ok.
struct FileBytes : FileResult {
    std::vector<std::uint8_t> bytes;
};

// The persistent-data folder and the files in it. Names are relative to the folder, may hold
// sub-folders ("media/png/a.png") and are refused (failure plus a log warning) when empty,
// absolute or holding a ".." part. Writes replace the file atomically and are synced to disk.
class Files {
public:
    // Environment variable that overrides the default folder.
    static constexpr std::string_view kDataDirEnv = "SLOT_DATA_DIR";
    // Folder name of the game under the per-user data folder.
    static constexpr std::string_view kGameFolder = "slotgame";

    // Folder given on the command line; wins over the environment. Empty clears it.
    static void SetDataFolderOverride(std::string_view folder);
    // Absolute folder in this order: command-line override, $SLOT_DATA_DIR,
    // $XDG_DATA_HOME/<game>, $HOME/.local/share/<game>, ./<game> (with a warning).
    static std::filesystem::path PersistentDataPath();
    // Creates the persistent-data folder if missing.
    static FileResult EnsureDataFolder();

    // Environment variable that overrides the default cache folder.
    static constexpr std::string_view kCacheDirEnv = "SLOT_CACHE_DIR";
    // Sub-folder of a chosen data folder that serves as the cache.
    static constexpr std::string_view kCacheSubfolder = "cache";
    // Folder given on the command line (or by a test); empty clears it.
    static void SetCacheFolderOverride(std::string_view folder);
    // Absolute folder for data the game may lose at any time, in this order: the override,
    // $SLOT_CACHE_DIR, <data folder>/cache when a data folder was chosen (command line or
    // $SLOT_DATA_DIR, so such runs stay in one place), $XDG_CACHE_HOME/<game>, $HOME/.cache/<game>,
    // ./<game>-cache.
    static std::filesystem::path CachePath();
    // Creates the cache folder if missing.
    static FileResult EnsureCacheFolder();

    static FileResult WriteText(std::string_view name, std::string_view text);
    static FileResult WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes);
    static FileText ReadText(std::string_view name);
    static FileBytes ReadBytes(std::string_view name);

    static bool Exists(std::string_view name);
    // Removes a file or an empty folder; removing a missing one succeeds.
    static FileResult Delete(std::string_view name);
    // Sorted entry names (files and folders) directly inside the data folder or a sub-folder;
    // empty when the folder is missing.
    static std::vector<std::string> List();
    static std::vector<std::string> List(std::string_view folder);
    // Creates a sub-folder and its parents; succeeds when it exists already.
    static FileResult CreateFolder(std::string_view name);

private:
    static FileResult WriteAtomically(std::string_view name, const void* data, std::size_t size);
    static std::vector<std::string> ListPath(const std::filesystem::path& folder);
};

}  // namespace engine
