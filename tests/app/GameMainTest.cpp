#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

int RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), "slotgame");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return GameMain(static_cast<int>(argv.size()), argv.data());
}

class GameMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/slotgame-app-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        engine::Files::SetDataFolderOverride("");
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(GameMainTest, RunsTheBootSceneForTheGivenFramesAndExitsCleanly) {
    engine::LogCapture log;
    EXPECT_EQ(RunGame({"--frames", "30", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}), 0);
    EXPECT_TRUE(log.Contains("Boot", engine::LogLevel::Info));
    EXPECT_EQ(engine::Files::PersistentDataPath(), std::filesystem::path(dir));
}

TEST_F(GameMainTest, RejectsBadCommandLinesAndMissingScenes) {
    engine::LogCapture log;
    EXPECT_EQ(RunGame({"--frames"}), 2);
    EXPECT_EQ(RunGame({"--frames", "-3"}), 2);
    EXPECT_EQ(RunGame({"--frames", "ten"}), 2);
    EXPECT_EQ(RunGame({"--bogus", "1"}), 2);
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR, "--scene", "NoSuchScene"}),
              1);
}

}  // namespace
