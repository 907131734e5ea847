#include "engine/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets or unsets an environment variable for one test and restores it afterwards.
class EnvGuard {
public:
    explicit EnvGuard(std::string name) : name_(std::move(name)) {
        if (const char* value = std::getenv(name_.c_str())) saved_ = value;
    }
    ~EnvGuard() { Set(saved_); }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// Data folder is <base>/data, so a name escaping it would show up in <base>.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        data_ = base_ / "data";
        Files::SetDataFolderOverride(data_.string());
    }
    void TearDown() override {
        Files::SetDataFolderOverride("");
        std::error_code ec;
        fs::remove_all(base_, ec);
    }

    fs::path base_;
    fs::path data_;
};

TEST_F(FilesTest, TextAndBytesRoundTripAndOverwrite) {
    ASSERT_TRUE(Files::WriteText("a.txt", "first line\nsecond line\n"));
    EXPECT_EQ(Files::ReadText("a.txt").text, "first line\nsecond line\n");
    ASSERT_TRUE(Files::WriteText("a.txt", "short"));
    FileText text = Files::ReadText("a.txt");
    EXPECT_TRUE(text.ok);
    EXPECT_EQ(text.text, "short");

    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256 * 3; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    ASSERT_TRUE(Files::WriteBytes("blob.bin", bytes));
    FileBytes read = Files::ReadBytes("blob.bin");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, bytes);

    ASSERT_TRUE(Files::WriteBytes("empty.bin", {}));
    FileBytes empty = Files::ReadBytes("empty.bin");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FilesTest, ReadOfMissingFileFailsQuietly) {
    LogCapture log;
    FileText text = Files::ReadText("missing.txt");
    EXPECT_FALSE(text.ok);
    EXPECT_FALSE(text.error.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, WritesLeaveNoTempFileBehind) {
    ASSERT_TRUE(Files::WriteText("a.txt", "one"));
    ASSERT_TRUE(Files::WriteText("a.txt", "two"));
    ASSERT_TRUE(Files::WriteBytes("b.bin", {1, 2, 3}));
    EXPECT_EQ(EntriesIn(data_), (std::vector<std::string>{"a.txt", "b.bin"}));

    // A write that cannot land reports why and leaves nothing behind either.
    ASSERT_TRUE(Files::CreateFolder("sub"));
    LogCapture log;
    FileResult failed = Files::WriteText("sub/missing/c.txt", "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(EntriesIn(data_ / "sub").empty());
    // So does one whose target is a folder.
    EXPECT_FALSE(Files::WriteText("sub", "x").ok);
    EXPECT_EQ(EntriesIn(data_), (std::vector<std::string>{"a.txt", "b.bin", "sub"}));
}

TEST_F(FilesTest, NamesOutsideTheFolderAreRefused) {
    ASSERT_TRUE(Files::CreateFolder("a"));
    const std::string outside = (base_ / "escaped").string();
    const std::vector<std::string> names = {
        "",     "/etc/passwd", outside, "..",        "../escaped",           "a/../..", "a/../../escaped", "a/../b",
        "a/..", ".",           "./",    "a/./../..", std::string("a\0b", 3),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE("name: \"" + name + "\"");
        LogCapture log;
        FileResult write = Files::WriteText(name, "x");
        EXPECT_FALSE(write.ok);
        EXPECT_FALSE(write.error.empty());
        EXPECT_FALSE(Files::WriteBytes(name, {1}).ok);
        EXPECT_FALSE(Files::ReadText(name).ok);
        EXPECT_FALSE(Files::ReadBytes(name).ok);
        EXPECT_FALSE(Files::Exists(name));
        EXPECT_FALSE(Files::Delete(name).ok);
        EXPECT_FALSE(Files::CreateFolder(name).ok);
        EXPECT_TRUE(Files::List(name).empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), 8u);
    }
    EXPECT_EQ(EntriesIn(base_), std::vector<std::string>{"data"});
    EXPECT_EQ(EntriesIn(data_), std::vector<std::string>{"a"});
}

TEST_F(FilesTest, HarmlessSpellingsStayInside) {
    ASSERT_TRUE(Files::CreateFolder("sub"));
    ASSERT_TRUE(Files::WriteText("./sub//f.txt", "x"));
    EXPECT_TRUE(fs::exists(data_ / "sub" / "f.txt"));
    EXPECT_TRUE(Files::Exists("sub/f.txt/"));
}

TEST_F(FilesTest, ExistsDeleteListAndFolders) {
    EXPECT_TRUE(Files::List().empty());
    EXPECT_TRUE(Files::List("nowhere").empty());
    ASSERT_TRUE(Files::CreateFolder("media/png"));
    EXPECT_TRUE(Files::CreateFolder("media/png").ok);  // already there
    ASSERT_TRUE(Files::WriteBytes("media/png/b.png", {1}));
    ASSERT_TRUE(Files::WriteBytes("media/png/a.png", {2}));
    ASSERT_TRUE(Files::WriteText("top.txt", "x"));

    EXPECT_EQ(Files::List(), (std::vector<std::string>{"media", "top.txt"}));
    EXPECT_EQ(Files::List("media/png"), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_TRUE(Files::Exists("media/png/a.png"));
    EXPECT_TRUE(Files::Exists("media"));
    EXPECT_FALSE(Files::Exists("media/png/c.png"));

    ASSERT_TRUE(Files::Delete("media/png/a.png"));
    EXPECT_FALSE(Files::Exists("media/png/a.png"));
    EXPECT_TRUE(Files::Delete("media/png/a.png").ok);  // nothing left to delete

    LogCapture log;
    FileResult folder = Files::Delete("media/png");
    EXPECT_FALSE(folder.ok) << "a folder with files in it is not removed";
    EXPECT_FALSE(folder.error.empty());
    EXPECT_TRUE(Files::Exists("media/png/b.png"));
    ASSERT_TRUE(Files::Delete("media/png/b.png"));
    EXPECT_TRUE(Files::Delete("media/png").ok);
    EXPECT_FALSE(Files::Exists("media/png"));
}

TEST_F(FilesTest, FirstWriteCreatesTheDataFolder) {
    fs::path deep = base_ / "new" / "deep";
    Files::SetDataFolderOverride(deep.string());
    ASSERT_TRUE(Files::WriteText("f.txt", "x"));
    EXPECT_TRUE(fs::exists(deep / "f.txt"));
}

struct FolderCase {
    const char* name;
    std::optional<std::string> flag;
    std::optional<std::string> dataDirEnv;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    fs::path expected;
};

TEST_F(FilesTest, DataFolderComesFromFlagEnvOrUserDefault) {
    EnvGuard dataDir(std::string(Files::kDataDirEnv));
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    const fs::path cwd = fs::current_path();
    const std::string game(Files::kGameFolder);
    const std::vector<FolderCase> cases = {
        {"flag wins over everything", "/f/lag", "/e/nv", "/x/dg", "/h/ome", "/f/lag"},
        {"env wins over user default", std::nullopt, "/e/nv", "/x/dg", "/h/ome", "/e/nv"},
        {"relative env is made absolute", std::nullopt, "rel/dir", std::nullopt, "/h/ome", cwd / "rel/dir"},
        {"relative flag is made absolute", "rel/flag", "/e/nv", std::nullopt, "/h/ome", cwd / "rel/flag"},
        {"empty env is ignored", std::nullopt, "", "/x/dg", "/h/ome", fs::path("/x/dg") / game},
        {"xdg data home", std::nullopt, std::nullopt, "/x/dg", "/h/ome", fs::path("/x/dg") / game},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "x/dg", "/h/ome",
         fs::path("/h/ome/.local/share") / game},
        {"home fallback", std::nullopt, std::nullopt, std::nullopt, "/h/ome", fs::path("/h/ome/.local/share") / game},
        {"working folder as last resort", std::nullopt, std::nullopt, std::nullopt, std::nullopt, cwd / game},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Files::SetDataFolderOverride(c.flag.value_or(""));
        dataDir.Set(c.dataDirEnv);
        xdg.Set(c.xdgDataHome);
        home.Set(c.home);
        EXPECT_EQ(Files::PersistentDataPath(), c.expected.lexically_normal());
    }
}

TEST_F(FilesTest, WritesGoToTheEnvFolderWhenNoFlagIsGiven) {
    EnvGuard dataDir(std::string(Files::kDataDirEnv));
    fs::path fromEnv = base_ / "env";
    dataDir.Set(fromEnv.string());
    Files::SetDataFolderOverride("");
    ASSERT_TRUE(Files::WriteText("f.txt", "x"));
    EXPECT_TRUE(fs::exists(fromEnv / "f.txt"));
    EXPECT_FALSE(fs::exists(data_));
}

TEST_F(FilesTest, CacheFolderComesFromFlagEnvDataFolderOrUserCache) {
    EnvGuard cacheDir(std::string(Files::kCacheDirEnv));
    EnvGuard dataDir(std::string(Files::kDataDirEnv));
    EnvGuard xdg("XDG_CACHE_HOME");
    EnvGuard home("HOME");
    const std::string game(Files::kGameFolder);
    struct CacheCase {
        const char* name;
        std::optional<std::string> flag, cacheEnv, dataFlag, dataEnv, xdgCache, home;
        fs::path expected;
    };
    const std::vector<CacheCase> cases = {
        {"flag wins", "/c/flag", "/c/env", "/d/flag", std::nullopt, "/x/c", "/h", "/c/flag"},
        {"env next", std::nullopt, "/c/env", "/d/flag", std::nullopt, "/x/c", "/h", "/c/env"},
        {"a chosen data folder keeps its cache", std::nullopt, std::nullopt, "/d/flag", std::nullopt, "/x/c", "/h",
         "/d/flag/cache"},
        {"a data folder from the environment too", std::nullopt, std::nullopt, std::nullopt, "/d/env", "/x/c", "/h",
         "/d/env/cache"},
        {"xdg cache home", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "/x/c", "/h",
         fs::path("/x/c") / game},
        {"home cache", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "rel", "/h", fs::path("/h/.cache") / game},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        Files::SetCacheFolderOverride(c.flag.value_or(""));
        Files::SetDataFolderOverride(c.dataFlag.value_or(""));
        cacheDir.Set(c.cacheEnv);
        dataDir.Set(c.dataEnv);
        xdg.Set(c.xdgCache);
        home.Set(c.home);
        EXPECT_EQ(Files::CachePath(), c.expected.lexically_normal());
    }
    Files::SetCacheFolderOverride("");
    Files::SetDataFolderOverride(data_.string());
    cacheDir.Set(std::nullopt);
    ASSERT_TRUE(Files::EnsureCacheFolder());
    EXPECT_TRUE(fs::is_directory(data_ / Files::kCacheSubfolder));
}

}  // namespace
}  // namespace engine
