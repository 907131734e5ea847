#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHost.h"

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
    // Without a phone the game's own host answers the bridge.
    const auto* host = dynamic_cast<LocalHost*>(JavaHost::Current());
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->HasLoginService());  // no reward server set: logins answered from the settings
    JavaHost::Attach(nullptr);

    // With a reward server set, the game's logins go to it.
    ::setenv(std::string(LocalHostSettings::kRewardServerEnv).c_str(), "http://127.0.0.1:1", 1);
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}), 0);
    ::unsetenv(std::string(LocalHostSettings::kRewardServerEnv).c_str());
    host = dynamic_cast<LocalHost*>(JavaHost::Current());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->HasLoginService());
    EXPECT_EQ(host->settings().rewardServerHost, "http://127.0.0.1:1");
    JavaHost::Attach(nullptr);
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

TEST_F(GameMainTest, SpinRunPlaysTheMachineTheSameWayForTheSameSeed) {
    auto run = [this](const char* seed) {
        ::testing::internal::CaptureStdout();
        const int code = RunGame({"--spins", "12", "--seed", seed, "--assets", SLOT_TEST_ASSET_DIR});
        std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << out;
        return out;
    };
    const std::string first = run("5");
    EXPECT_EQ(first, run("5"));
    EXPECT_NE(first, run("6"));
    // A line per spin, free spins included, then the summary of the twelve paid spins.
    EXPECT_NE(first.find("spin 1 paid bet "), std::string::npos) << first;
    const auto summary = first.find("summary spins 12 total_bet ");
    ASSERT_NE(summary, std::string::npos) << first;
    EXPECT_NE(first.find(" rtp ", summary), std::string::npos);
    EXPECT_EQ(first.find("stopped early"), std::string::npos);
}

TEST_F(GameMainTest, SpinRunRejectsBadCounts) {
    EXPECT_EQ(RunGame({"--spins", "0"}), 2);
    EXPECT_EQ(RunGame({"--spins", "3", "--seed", "x"}), 2);
    EXPECT_EQ(RunGame({"--spins", "3", "--seed", "99999999999"}), 2);
    // The boot scene holds no machine.
    EXPECT_EQ(RunGame({"--spins", "3", "--assets", SLOT_TEST_ASSET_DIR, "--scene", "Boot"}), 1);
}

TEST_F(GameMainTest, BadCommandLineSaysWhatWasWrong) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--spins", "0"}, "slotgame: --spins needs a whole number of 1 or more"},
        {{"--spins", "many"}, "slotgame: --spins needs a whole number of 1 or more"},
        {{"--frames", "-1"}, "slotgame: --frames needs a whole number of 0 or more"},
        {{"--seed", "99999999999"}, "slotgame: --seed needs a whole number from 0 to 4294967295"},
        {{"--data-dir"}, "slotgame: --data-dir needs a value"},
        {{"--bogus", "1"}, "slotgame: unknown option --bogus"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(c.args), 2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        EXPECT_NE(err.find("usage: slotgame"), std::string::npos) << err;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame({"--help"}), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("usage: slotgame", 0), 0u);
}

}  // namespace
