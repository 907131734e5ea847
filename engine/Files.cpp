/*
 * Reads and writes files by name below a data folder, and works out where that folder and the
 * cache folder lie. Names go through Resolve, which turns them into a path or refuses them, before
 * the disk is touched. Failures come back in result values, not exceptions, and are mostly logged
 * on the way by Fail. Writes fill a temporary file and rename it over the target, so a reader
 * finds either the old content or the new. The folders are worked out anew on each call, so a
 * changed override or environment variable takes effect at once.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kXdgDataHomeEnv = "XDG_DATA_HOME";
constexpr std::string_view kHomeEnv = "HOME";
constexpr std::string_view kHomeDataSubfolder = ".local/share";
constexpr std::string_view kXdgCacheHomeEnv = "XDG_CACHE_HOME";
constexpr std::string_view kHomeCacheSubfolder = ".cache";
constexpr std::string_view kFallbackCacheSuffix = "-cache";
constexpr std::string_view kOpCreateCacheFolder = "create cache folder ";
// Hidden sibling of the target, so a rename never crosses file systems.
constexpr std::string_view kTempPrefix = ".";
// mkstemp needs the name to end in six X characters and replaces them with its own choice.
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";

constexpr std::string_view kLogPrefix = "Files: ";
constexpr std::string_view kRefusedName = "refused file name \"";
constexpr std::string_view kRefusedNameEnd = "\": ";
constexpr std::string_view kEmptyName = "empty name";
constexpr std::string_view kAbsoluteName = "absolute path";
constexpr std::string_view kParentPart = "'..' leaves the data folder";
constexpr std::string_view kNulInName = "NUL character in name";
constexpr std::string_view kNoHome = "no HOME or XDG_DATA_HOME set, using the working folder: ";
constexpr std::string_view kOpCreateTemp = "create temp file for ";
constexpr std::string_view kOpWrite = "write ";
constexpr std::string_view kOpSync = "sync ";
constexpr std::string_view kOpClose = "close ";
constexpr std::string_view kOpRename = "rename into ";
constexpr std::string_view kOpSyncFolder = "sync folder of ";
constexpr std::string_view kOpRead = "read ";
constexpr std::string_view kOpDelete = "delete ";
constexpr std::string_view kOpCreateFolder = "create folder ";
constexpr std::string_view kOpCreateDataFolder = "create data folder ";
constexpr std::string_view kErrorSeparator = ": ";

// An empty string means that no override is set. The cache override below follows the same rule.
std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::string& CacheOverride() {
    static std::string folder;
    return folder;
}

// An unset variable and an empty one both come back as an empty string, so callers test only for
// that. The name is copied because getenv needs a terminated string, which a string_view does not
// promise.
std::string EnvValue(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::string(value) : std::string();
}

// Normalising works on the text alone: with /work as working folder, "a/../b" becomes /work/b
// whether or not a exists. If the working folder cannot be read, the path stays relative.
fs::path MakeAbsolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

std::string ErrorText(std::string_view operation, const fs::path& path, int error) {
    std::string text(operation);
    text += path.string();
    text += kErrorSeparator;
    text += std::system_category().message(error);
    return text;
}

std::string ErrorText(std::string_view operation, const fs::path& path, const std::error_code& ec) {
    return ErrorText(operation, path, ec.value());
}

FileResult Ok() { return FileResult{true, {}}; }

// The log line carries the prefix, while the error handed back does not. The text is copied into
// the line before it is moved into the result.
FileResult Fail(std::string error) {
    std::string line(kLogPrefix);
    line += error;
    Log::Warning(line);
    return FileResult{false, std::move(error)};
}

struct Resolved {
    bool ok = false;
    fs::path path;
    std::string error;
};

// Maps a name to a path inside the data folder, or refuses it with a warning.
Resolved Resolve(std::string_view name) {
    std::string_view reason;
    if (name.empty()) {
        reason = kEmptyName;
    } else if (name.find('\0') != std::string_view::npos) {
        reason = kNulInName;
    } else if (name.front() == '/') {
        reason = kAbsoluteName;
    }
    fs::path relative;
    if (reason.empty()) {
        // Takes the name apart at each slash and drops empty and "." parts: "saves//./slot1"
        // becomes saves/slot1.
        std::size_t start = 0;
        while (start <= name.size()) {
            // Without a further slash, find returns npos, and min turns that into the end of the
            // name. start then passes size and the loop ends.
            std::size_t end = std::min(name.find('/', start), name.size());
            std::string_view part = name.substr(start, end - start);
            // Compares whole parts, so "a..b" is a valid name, while "a/../b" is refused even
            // though it would stay inside the folder.
            if (part == "..") {
                reason = kParentPart;
                break;
            }
            if (!part.empty() && part != ".") relative /= fs::path(std::string(part));
            start = end + 1;
        }
        // Names such as "." or "./" leave nothing over. Refusing them keeps Delete and the writers
        // from being pointed at the data folder itself.
        if (reason.empty() && relative.empty()) reason = kEmptyName;
    }
    if (!reason.empty()) {
        std::string error(kRefusedName);
        error += name;
        error += kRefusedNameEnd;
        error += reason;
        // Logged here once, so callers pass the error on without calling Fail again.
        Fail(error);
        return Resolved{false, {}, std::move(error)};
    }
    return Resolved{true, Files::PersistentDataPath() / relative, {}};
}

// A folder can be opened only for reading, which is enough for fsync. target serves just the
// message. A failure here comes after the rename, so the new content is already in place although
// the write reports an error.
FileResult SyncFolder(const fs::path& folder, const fs::path& target) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(ErrorText(kOpSyncFolder, target, errno));
    int rc = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    int error = errno;
    ::close(fd);
    if (rc != 0) return Fail(ErrorText(kOpSyncFolder, target, error));
    return Ok();
}

// write may take less than it was given: if 4 of 10 bytes go out, the loop continues with the
// remaining 6. A size of 0 succeeds without touching data, so an empty vector's pointer is fine.
// On failure errno is left for the caller.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads the whole file into out; returns 0 or the errno of the failure.
template <typename Buffer>
int ReadAll(const fs::path& path, Buffer& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    out.clear();
    char chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            // Drops what was read so far, so a failed read does not pass for a short file.
            out.clear();
            return error;
        }
        if (got == 0) break;
        out.insert(out.end(), chunk, chunk + got);
    }
    ::close(fd);
    return 0;
}

// This pair of overloads lets ReadFile fill either the text or the byte result with the same code.
std::string& Contents(FileText& result) { return result.text; }
std::vector<std::uint8_t>& Contents(FileBytes& result) { return result.bytes; }

template <typename Result>
Result ReadFile(std::string_view name) {
    Result result;
    Resolved resolved = Resolve(name);
    if (!resolved.ok) {
        result.error = std::move(resolved.error);
        return result;
    }
    int error = ReadAll(resolved.path, Contents(result));
    if (error != 0) {
        // The caller gets the error text for a missing file too; only the log line is left out.
        result.error = ErrorText(kOpRead, resolved.path, error);
        // A missing file is an ordinary answer (caches ask); anything else is worth a line.
        if (error != ENOENT) Fail(result.error);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

void Files::SetDataFolderOverride(std::string_view folder) {
    // A relative folder is made absolute now, so a later change of working folder does not move
    // it. An empty argument removes the override.
    FolderOverride() = folder.empty() ? std::string() : MakeAbsolute(fs::path(std::string(folder))).string();
}

// The first match wins: override, the game's own variable, XDG_DATA_HOME, HOME, then the working
// folder. With only HOME=/h set, the result is kGameFolder below /h/.local/share. Nothing is
// created here.
fs::path Files::PersistentDataPath() {
    if (!FolderOverride().empty()) return fs::path(FolderOverride());
    std::string fromEnv = EnvValue(kDataDirEnv);
    // Unlike the XDG variable, this one may be relative and is then taken from the working folder.
    if (!fromEnv.empty()) return MakeAbsolute(fromEnv);
    // Relative XDG paths are invalid and ignored, as the XDG base-directory rules say.
    std::string xdg = EnvValue(kXdgDataHomeEnv);
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / kGameFolder).lexically_normal();
    std::string home = EnvValue(kHomeEnv);
    if (!home.empty()) return (fs::path(home) / kHomeDataSubfolder / kGameFolder).lexically_normal();
    fs::path fallback = MakeAbsolute(fs::path(kGameFolder));
    std::string line(kLogPrefix);
    line += kNoHome;
    line += fallback.string();
    Log::Warning(line);
    return fallback;
}

FileResult Files::EnsureDataFolder() {
    fs::path folder = PersistentDataPath();
    std::error_code ec;
    // A folder that already exists is no error, so this can run before each write.
    fs::create_directories(folder, ec);
    if (ec) return Fail(ErrorText(kOpCreateDataFolder, folder, ec));
    return Ok();
}

void Files::SetCacheFolderOverride(std::string_view folder) {
    CacheOverride() = folder.empty() ? std::string() : MakeAbsolute(fs::path(std::string(folder))).string();
}

fs::path Files::CachePath() {
    if (!CacheOverride().empty()) return fs::path(CacheOverride());
    std::string fromEnv = EnvValue(kCacheDirEnv);
    if (!fromEnv.empty()) return MakeAbsolute(fromEnv);
    // When the data folder has been redirected, the cache moves below it, ahead of the XDG and
    // HOME rules. A redirected run thus keeps its cache out of the user's usual one.
    if (!FolderOverride().empty() || !EnvValue(kDataDirEnv).empty()) return PersistentDataPath() / kCacheSubfolder;
    std::string xdg = EnvValue(kXdgCacheHomeEnv);
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / kGameFolder).lexically_normal();
    std::string home = EnvValue(kHomeEnv);
    if (!home.empty()) return (fs::path(home) / kHomeCacheSubfolder / kGameFolder).lexically_normal();
    // The suffix keeps the cache apart from the data folder, which falls back to the plain name in
    // the same working folder.
    return MakeAbsolute(fs::path(std::string(kGameFolder) + std::string(kFallbackCacheSuffix)));
}

FileResult Files::EnsureCacheFolder() {
    fs::path folder = CachePath();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return Fail(ErrorText(kOpCreateCacheFolder, folder, ec));
    return Ok();
}

FileResult Files::WriteText(std::string_view name, std::string_view text) {
    return WriteAtomically(name, text.data(), text.size());
}

FileResult Files::WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomically(name, bytes.data(), bytes.size());
}

FileResult Files::WriteAtomically(std::string_view name, const void* data, std::size_t size) {
    Resolved resolved = Resolve(name);
    if (!resolved.ok) return FileResult{false, std::move(resolved.error)};
    // Creates the data folder only. For a name such as "saves/slot1" the folder saves must already
    // exist, for instance through CreateFolder, or creating the temporary file fails.
    if (FileResult folder = EnsureDataFolder(); !folder) return folder;

    const fs::path& target = resolved.path;
    const fs::path folder = target.parent_path();
    // For slot1 the template is .slot1.tmp-XXXXXX, in the target's own folder.
    std::string temp = (folder / (std::string(kTempPrefix) + target.filename().string())).string();
    temp += kTempSuffix;
    // Writes the final name back into temp, which the rename and the clean-up then use.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(ErrorText(kOpCreateTemp, target, errno));

    // Stays empty while all goes well. The first step to fail stores its name and errno, and later
    // steps do not replace them.
    std::string_view failedOp;
    int error = 0;
    if (!WriteAll(fd, static_cast<const std::uint8_t*>(data), size)) {
        failedOp = kOpWrite;
        error = errno;
    } else if (::fsync(fd) != 0) {
        failedOp = kOpSync;
        error = errno;
    }
    // The descriptor is closed even after a failed write. A close error counts only if nothing
    // failed before, since some file systems report write errors this late.
    if (::close(fd) != 0 && failedOp.empty()) {
        failedOp = kOpClose;
        error = errno;
    }
    // Reached only once the data is written, synced and closed. rename replaces an existing target
    // in one step, so up to here the old file is untouched.
    if (failedOp.empty() && ::rename(temp.c_str(), target.c_str()) != 0) {
        failedOp = kOpRename;
        error = errno;
    }
    if (!failedOp.empty()) {
        ::unlink(temp.c_str());
        return Fail(ErrorText(failedOp, target, error));
    }
    // The rename itself is only durable once the folder entry is on disk.
    return SyncFolder(folder, target);
}

FileText Files::ReadText(std::string_view name) { return ReadFile<FileText>(name); }

FileBytes Files::ReadBytes(std::string_view name) { return ReadFile<FileBytes>(name); }

// A refused name and a failed lookup both give false, so false does not prove that the file is
// absent.
bool Files::Exists(std::string_view name) {
    Resolved resolved = Resolve(name);
    if (!resolved.ok) return false;
    std::error_code ec;
    return fs::exists(resolved.path, ec);
}

FileResult Files::Delete(std::string_view name) {
    Resolved resolved = Resolve(name);
    if (!resolved.ok) return FileResult{false, std::move(resolved.error)};
    std::error_code ec;
    // Removing something that does not exist sets no error and counts as success. An empty folder
    // is removed too, while one with content fails.
    fs::remove(resolved.path, ec);
    if (ec) return Fail(ErrorText(kOpDelete, resolved.path, ec));
    return Ok();
}

std::vector<std::string> Files::List() { return ListPath(PersistentDataPath()); }

std::vector<std::string> Files::List(std::string_view folder) {
    // An empty folder name is refused here, so the top level is listed through the overload
    // without arguments.
    Resolved resolved = Resolve(folder);
    if (!resolved.ok) return {};
    return ListPath(resolved.path);
}

std::vector<std::string> Files::ListPath(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec at once and gives an empty list, and an error midway ends the list
    // early; neither is logged. Subfolders and hidden files are listed as well.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives callers a stable result. It goes by
    // character value, which puts "Zoo" before "ant".
    std::sort(names.begin(), names.end());
    return names;
}

FileResult Files::CreateFolder(std::string_view name) {
    Resolved resolved = Resolve(name);
    if (!resolved.ok) return FileResult{false, std::move(resolved.error)};
    std::error_code ec;
    // Creates missing parents as well, so "a/b/c" needs one call, and a folder that already exists
    // counts as success.
    fs::create_directories(resolved.path, ec);
    if (ec) return Fail(ErrorText(kOpCreateFolder, resolved.path, ec));
    return Ok();
}

}  // namespace engine
