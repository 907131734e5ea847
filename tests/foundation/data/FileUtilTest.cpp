/*
 * Runs the file helpers against a real folder on disk that the fixture creates and removes around
 * each test. Binary records, line-based text, JSON and checksums are written by one call and read
 * back by its counterpart. The failure tests check both the empty result and the state of the file
 * afterwards. Names given to the helpers are relative to the data folder override, so the override
 * must be in place before a test body runs.
 */
#include "foundation/data/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"

namespace {

struct Progress {
    int level = 0;
    std::string name;
    std::vector<double> coins;
    ENGINE_FIELDS(level, name, coins)
};

// Shares the level field with Progress, so a load that only matched fields could accept a Progress
// record as this type.
struct Other {
    int level = 0;
    ENGINE_FIELDS(level)
};

// Digest expected for a file with no bytes, in upper-case hex.
constexpr const char* kEmptySha256 = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";

class FileUtilTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The test name is part of the path, so different tests of this fixture don't share files.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("fileutil-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, since such files would upset the
        // checks for missing ones.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolderOverride(folder.string());
    }
    void TearDown() override {
        // The override is lifted before its folder is deleted, so the engine is not left pointing
        // at a path that is gone.
        engine::Files::SetDataFolderOverride("");
        std::filesystem::remove_all(folder);
        FoundationTest::TearDown();
    }
    std::filesystem::path folder;
};

TEST_F(FileUtilTest, RecordsRoundTrip) {
    // 1e15 + 1 fits a double exactly but not a float, so any narrowing on the way would show up in
    // the comparison.
    ASSERT_TRUE(FileUtil::SaveDataToAppPersist("progress.bin", Progress{7, "x", {1e15 + 1, 0.5}}));
    const auto loaded = FileUtil::LoadDataFromAppPersistFile<Progress>("progress.bin", false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 7);
    EXPECT_EQ(loaded->name, "x");
    EXPECT_EQ(loaded->coins, (std::vector<double>{1e15 + 1, 0.5}));
}

TEST_F(FileUtilTest, DamagedOrForeignFilesLoadNothingAndAreDeletedOnRequest) {
    engine::LogCapture log;
    FileUtil::SaveData("p.bin", Progress{1, "a", {}});
    EXPECT_FALSE(FileUtil::LoadDataFromFile<Other>("p.bin", false));  // another type
    EXPECT_TRUE(engine::Files::Exists("p.bin"));

    // The bytes of a good record serve as the base for the truncated case. The payload case has a
    // valid envelope and type name around broken content, so it gets past the outer checks and
    // fails later.
    auto bytes = engine::Files::ReadBytes("p.bin").bytes;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"truncated", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"not a record", std::vector<std::uint8_t>{'{', '}'}},
        {"empty", {}},
        {"payload", FileUtil::EncodeRecord(typeid(Progress).name(), "{broken")},
    };
    // Each damaged file is loaded twice: with false it must stay on disk, with true the failed
    // load must remove it. The order matters, as the second load deletes the file.
    for (const Case& c : cases) {
        engine::Files::WriteBytes("p.bin", c.bytes);
        EXPECT_FALSE(FileUtil::LoadDataFromFile<Progress>("p.bin", false)) << c.what;
        EXPECT_TRUE(engine::Files::Exists("p.bin")) << c.what;
        EXPECT_FALSE(FileUtil::LoadDataFromFile<Progress>("p.bin", true)) << c.what;
        EXPECT_FALSE(engine::Files::Exists("p.bin")) << c.what;
    }
    EXPECT_TRUE(log.Contains(std::string(FileUtil::kLoadFailed) + "p.bin", engine::LogLevel::Warning));
    EXPECT_FALSE(FileUtil::LoadDataFromFile<Progress>("missing.bin", true));
    EXPECT_TRUE(log.Contains(std::string(FileUtil::kMissingFile) + "missing.bin"));
}

TEST_F(FileUtilTest, NamesCannotLeaveTheDataFolder) {
    engine::LogCapture log;
    EXPECT_FALSE(FileUtil::SaveData("../escape.bin", Progress{}));
    EXPECT_FALSE(FileUtil::SaveData("/tmp/escape.bin", Progress{}));
    // This path goes one folder down and two up, so it ends outside although it doesn't start with
    // "..".
    EXPECT_FALSE(FileUtil::SaveToTextFile("a/../../escape.txt", {"x"}));
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.bin"));
    EXPECT_TRUE(log.Contains(FileUtil::kSaveFailed, engine::LogLevel::Error));
}

TEST_F(FileUtilTest, TextFilesWriteAppendAndReadLines) {
    // Appending needs an existing file: it returns false here and doesn't create one.
    EXPECT_FALSE(FileUtil::AddToTextFile("log.txt", {"a"}));
    EXPECT_FALSE(engine::Files::Exists("log.txt"));
    EXPECT_FALSE(FileUtil::ReadTextFile("log.txt"));
    ASSERT_TRUE(FileUtil::SaveToTextFileAppPersist("log.txt", {"one", "", "two"}));
    ASSERT_TRUE(FileUtil::AddToTextFile("log.txt", {"three"}));
    // Each line is written with its own newline, so appended text starts on a new line. Reading
    // back keeps the empty second line and adds no extra entry for the final newline.
    EXPECT_EQ(FileUtil::ReadTextFileToSingleString("log.txt"), "one\n\ntwo\nthree\n");
    EXPECT_EQ(FileUtil::ReadTextFile("log.txt"), (std::vector<std::string>{"one", "", "two", "three"}));
    ASSERT_TRUE(FileUtil::DeleteFilefromAppPersist("log.txt"));
    EXPECT_FALSE(engine::Files::Exists("log.txt"));
}

TEST_F(FileUtilTest, JsonFilesRoundTrip) {
    ASSERT_TRUE(FileUtil::SaveObjectJsonToAppPersist("p.json", Progress{3, "j", {2}}));
    const auto loaded = FileUtil::LoadObjectJsonFromAppPersist<Progress>("p.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 3);
    EXPECT_FALSE(FileUtil::LoadObjectJsonFromAppPersist<Progress>("none.json"));
}

TEST_F(FileUtilTest, ChecksumsAreUpperCaseSha256) {
    engine::Files::WriteText("empty", "");
    EXPECT_EQ(FileUtil::GetChecksum("empty"), kEmptySha256);
    // Long enough to need several reads with a buffer of a few kilobytes, so the streamed digest
    // must carry its state from block to block.
    const std::string big(100000, 'z');
    engine::Files::WriteText("big", big);
    std::istringstream stream(big);
    EXPECT_EQ(FileUtil::GetChecksumBuffered(stream), FileUtil::GetChecksum("big"));
    // SHA-256 yields 32 bytes, written as two hex digits each.
    EXPECT_EQ(FileUtil::GetChecksum("big").size(), 64u);
}

}  // namespace
