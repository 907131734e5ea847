/*
 * Runs the whole game in-process through GameMain and judges it from outside, by exit code,
 * standard output and error, captured log, and the files it leaves behind. RunGame turns a list of
 * options into an argc/argv pair, and the fixtures give a run its own temporary data folder and a
 * system backend installed before the game starts. The later fixture adds a reward server on top,
 * so that a player's balance can be followed from one run to the next through the server's data
 * file. Backend, data folder override and environment variables are process-wide, so tests set
 * them before a run and put them back afterwards.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopHost.h"
#include "app/GameMain.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/display/DesktopDisplays.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "tools/reward-server/PlayerStore.h"
#include "tools/reward-server/RewardServer.h"
#include "tools/reward-server/RouteHelpers.h"

namespace {

// Takes the options by value because argv needs writable characters that outlive the call. The
// program name goes in before any pointer is collected: inserting later could move the strings and
// leave the pointers dangling. Options {"--spins", "0"} arrive as argc 3 with "slotgame" at index
// 0. A null displays means the run has no display provider to draw with.
int RunGame(std::vector<std::string> args, engine::DisplayProvider* displays = nullptr) {
    args.insert(args.begin(), "slotgame");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return GameMain(static_cast<int>(argv.size()), argv.data(), displays);
}

// Gives each test a fresh folder under /tmp, so files written by one test can't be found by
// another. A test has to pass dir itself with --data-dir; the fixture doesn't hand it to the game.
class GameMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal. The resulting name is copied into dir before the array goes out of
        // scope.
        char pattern[] = "/tmp/slotgame-app-XXXXXX";
        dir = mkdtemp(pattern);
        // The loading page waits for a network: these runs have one whatever the machine has.
        engine::Application::SetBackend(std::make_shared<engine::RecordingSystemBackend>());
    }
    void TearDown() override {
        // Backend and folder override outlive a run, so both are cleared here; otherwise the next
        // test would start with this one's backend and a path to a folder that is about to be
        // deleted.
        engine::Application::SetBackend(nullptr);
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
    // The host the game attached for its run is gone with it.
    EXPECT_EQ(JavaHost::Current(), nullptr);
}

TEST_F(GameMainTest, EitherBridgeCanBeChosenAtStartUp) {
    // Two frames are enough here: the check is only that start-up with either value ends with exit
    // code 0.
    for (const char* bridge : {"android", "desktop"}) {
        EXPECT_EQ(RunGame({"--frames", "2", "--bridge", bridge, "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}), 0)
            << bridge;
    }
}

TEST_F(GameMainTest, TheGameRunsItsOwnRewardServerUnlessTheSettingsNameAnother) {
    // A distinctive text, so that finding it in a log message can only mean the key itself was
    // written out.
    const std::string key = "game-main-test-key";
    ::setenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str(), key.c_str(), 1);
    engine::LogCapture log;
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}), 0);
    std::string host;
    for (const engine::LogEntry& entry : log.Entries()) {
        // rfind with position 0 matches only at the start of the message, which makes it a prefix
        // test. What follows the prefix is the address the server was started on, and it is kept
        // for the request made after the run.
        if (entry.message.rfind(DesktopHost::kStarted, 0) == 0)
            host = entry.message.substr(DesktopHost::kStarted.size());
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;  // the key is never logged
    }
    // An assertion rather than an expectation, because the request below is meaningless without a
    // real address. If no start message was logged, host is still empty and the test ends here.
    ASSERT_EQ(host.rfind(DesktopHost::kHostPrefix, 0), 0u) << host;
    // It kept its players in the data folder and was stopped when the game ended.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / DesktopHost::kDataFile));
    LocalHostHttp http(host, 2000);
    LocalHostHttp::Reply reply;
    http.Post(std::string(LocalHost::kLoginPath), {}, "{}", [&reply](LocalHostHttp::Reply r) { reply = std::move(r); });
    // The callback writes into the local reply, so the wait has to come before the check. With the
    // server gone, replied must still be false, whether or not the callback ran.
    http.WaitIdle();
    EXPECT_FALSE(reply.replied);

    // A server named in the settings is used as it is; none is started.
    log.Clear();
    ::setenv(std::string(LocalHostSettings::kRewardServerEnv).c_str(), "http://127.0.0.1:1", 1);
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}), 0);
    ::unsetenv(std::string(LocalHostSettings::kRewardServerEnv).c_str());
    ::unsetenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str());
    EXPECT_TRUE(log.Contains(std::string(DesktopHost::kUsingServer) + "http://127.0.0.1:1", engine::LogLevel::Info));
    // Holds only because the log was cleared before this second run; the first run's start message
    // would otherwise still be in it.
    EXPECT_FALSE(log.Contains(DesktopHost::kStarted));
}

TEST_F(GameMainTest, RejectsBadCommandLinesAndMissingScenes) {
    engine::LogCapture log;
    // Exit code 2 stands for a command line that can't be accepted: here a missing value, a
    // negative count, a word in place of a number and an unknown option. A well-formed line whose
    // scene can't be found gives 1 instead.
    EXPECT_EQ(RunGame({"--frames"}), 2);
    EXPECT_EQ(RunGame({"--frames", "-3"}), 2);
    EXPECT_EQ(RunGame({"--frames", "ten"}), 2);
    EXPECT_EQ(RunGame({"--bogus", "1"}), 2);
    EXPECT_EQ(RunGame({"--frames", "1", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR, "--scene", "NoSuchScene"}),
              1);
}

TEST_F(GameMainTest, SpinRunPlaysTheMachineTheSameWayForTheSameSeed) {
    // Returns everything the run printed, so the comparisons below cover the complete text of
    // every spin and not just the totals. The exit code is checked inside, with the output as the
    // failure message.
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
    // The position is kept so that the search for " rtp " starts at the summary; a match in an
    // earlier spin line wouldn't count.
    const auto summary = first.find("summary spins 12 total_bet ");
    ASSERT_NE(summary, std::string::npos) << first;
    EXPECT_NE(first.find(" rtp ", summary), std::string::npos);
    EXPECT_EQ(first.find("stopped early"), std::string::npos);
}

TEST_F(GameMainTest, SpinRunBootsToTheGamePanelWhoseBlocksTakeTheBetAndTheWins) {
    engine::LogCapture log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunGame({"--spins", "2", "--seed", "5", "--assets", SLOT_TEST_ASSET_DIR}), 0);
    ::testing::internal::GetCapturedStdout();
    // The game panel's slot block chose the bet (the game panel bound it).
    EXPECT_TRUE(log.Contains("BlockSlot: bet option 3 1 1000", engine::LogLevel::Info));
    EXPECT_FALSE(log.Contains("The game panel with its machine did not open"));
}

TEST_F(GameMainTest, SpinRunRejectsBadCounts) {
    EXPECT_EQ(RunGame({"--spins", "0"}), 2);
    EXPECT_EQ(RunGame({"--spins", "3", "--seed", "x"}), 2);
    // 99999999999 is a valid whole number but lies above 4294967295, the largest value 32 bits can
    // hold, so it must be refused rather than wrapped to some other seed.
    EXPECT_EQ(RunGame({"--spins", "3", "--seed", "99999999999"}), 2);
    // The machine's own scene has no game panel around it.
    EXPECT_EQ(RunGame({"--spins", "3", "--assets", SLOT_TEST_ASSET_DIR, "--scene", "Slot"}), 1);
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
        {{"--bridge", "ios"}, "slotgame: --bridge needs android or desktop"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(RunGame(c.args), 2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // The message has to be the very first thing on standard error, while the usage text may
        // follow anywhere after it.
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        EXPECT_NE(err.find("usage: slotgame"), std::string::npos) << err;
    }
    ::testing::internal::CaptureStderr();
    // Asking for help also ends with 2, but the usage text comes first, with no complaint in front
    // of it.
    EXPECT_EQ(RunGame({"--help"}), 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().rfind("usage: slotgame", 0), 0u);
}

}  // namespace

// Stands outside the fixture, so it makes and removes its own folder and leaves the system backend
// alone. It passes a display provider, which the screenshot option requires.
TEST(GameMainScreenshotTest, WritesTheGameScreenAsAPngWithoutADisplay) {
    char pattern[] = "/tmp/slotgame-shot-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string file = dir + "/game.png";
    engine::display::DesktopDisplays displays;
    engine::LogCapture log;
    // Without a frame count the picture is taken once the game panel is up.
    ASSERT_EQ(RunGame({"--screenshot", file, "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR}, &displays), 0);
    std::ifstream in(file, std::ios::binary);
    const auto size = engine::Sprite::ReadPngSize(in);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(*size, std::make_pair(1080, 1920));
    EXPECT_TRUE(log.Contains(file, engine::LogLevel::Info));
    // The game panel's menu button (green) sits in the top left corner of the picture.
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, whatever
    // format the PNG was loaded in. That is what lets pixel[1] be read as green below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // Column 60 of row 60. The pitch is the length of a row in bytes: at 4320 bytes for 1080
    // pixels, the offset is 60 * 4320 + 60 * 4 = 259440.
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + 60 * rgba->pitch + 60 * 4;
    EXPECT_GT(pixel[1], 120);
    // Brightness alone would also pass for white or grey; green has to exceed red by more than 40
    // as well.
    EXPECT_GT(pixel[1], pixel[0] + 40);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);

    // Drawing needs the display backend; a file that cannot be written is a failure of its own.
    EXPECT_EQ(RunGame({"--screenshot", file}), 2);
    // A provider is passed here, so the refusal comes from the two options contradicting each
    // other and not from a missing display.
    EXPECT_EQ(RunGame({"--window", "--headless"}, &displays), 2);
    EXPECT_EQ(RunGame({"--screenshot", dir + "/missing/folder/x.png", "--frames", "1", "--data-dir", dir, "--assets",
                       SLOT_TEST_ASSET_DIR},
                      &displays),
              5);
    engine::Files::SetDataFolderOverride("");
    std::filesystem::remove_all(dir);
}

namespace {

// Given both to the test's server and, through the environment, to the game, so the two sides hold
// the same key.
constexpr const char* kRunKey = "whole-game-run-key";

// The "balances coins X cash Y" line of a spin run's output.
std::string BalancesOf(const std::string& out) {
    // Yields an empty string when there is no such line. If the line is the last one and has no
    // newline, the computed length is huge and substr simply stops at the end of the text.
    const auto at = out.find("balances coins ");
    if (at == std::string::npos) return {};
    return out.substr(at, out.find('\n', at) - at);
}

class WholeGameRunTest : public GameMainTest {
protected:
    // Can be called again within a test: each call builds a new server on the same server.db, so
    // players carry over while the server object does not. Stop the previous server first.
    void StartServer() {
        rewardserver::ServerSettings settings;
        settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
        settings.signingKey = kRunKey;
        settings.dataFile = (std::filesystem::path(dir) / "server.db").string();
        server = std::make_unique<rewardserver::RewardServer>(settings);
        server->Start();
    }
    // Needs StartServer to have been called, since it reads the server's address. The key is in
    // the environment only while the game runs.
    std::string Run() {
        ::setenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str(), kRunKey, 1);
        ::testing::internal::CaptureStdout();
        const int code = RunGame({"--spins", "3", "--seed", "5", "--data-dir", dir, "--server", server->host(),
                                  "--assets", SLOT_TEST_ASSET_DIR});
        std::string out = ::testing::internal::GetCapturedStdout();
        ::unsetenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str());
        EXPECT_EQ(code, 0) << out;
        return out;
    }
    // Takes the first logged request that carries a user, skipping those with id 0, such as ones
    // made before a login. A result of 0 means no request came from a known player.
    std::int64_t PlayerId() const {
        for (const auto& entry : server->RequestLog())
            if (entry.userId != 0) return entry.userId;
        return 0;
    }
    std::unique_ptr<rewardserver::RewardServer> server;
};

TEST_F(WholeGameRunTest, ARunAgainstANamedServerLogsInPlaysAndShowsTheServersCashBalance) {
    StartServer();
    const std::string first = Run();
    ASSERT_NE(first.find("summary spins 3 "), std::string::npos) << first;
    const std::int64_t userId = PlayerId();
    ASSERT_NE(userId, 0) << "the game logged in and asked the server with its session";
    EXPECT_EQ(BalancesOf(first).rfind("balances coins ", 0), 0u) << first;
    // Stopped before the test opens the same data file directly, so that server and test don't
    // both work on it.
    server->Stop();

    // The server credits the player's cash; the next run shows exactly that balance.
    {
        rewardserver::PlayerStore store((std::filesystem::path(dir) / "server.db").string());
        // Adds the difference, not a fixed sum, so the balance ends at 2500000 whatever the first
        // run earned: from 300000 it adds 2200000. Balances are kept in millionths, so this shows
        // as 2.50. The enclosing braces close the store before the server starts again.
        store.AddMoney(userId, rewardserver::kScoreAccount, 2500000 - store.Balance(userId, rewardserver::kScoreAccount),
                       "test", 0);
    }
    StartServer();
    const std::string second = Run();
    // Asked of the second server object, so it shows that the second run was recognised as the
    // player stored by the first.
    EXPECT_EQ(PlayerId(), userId) << "the same player";
    const std::string balances = BalancesOf(second);
    EXPECT_NE(balances.find(" cash 2.50"), std::string::npos) << second;
    // The coins are the game's own gold after the run.
    EXPECT_NE(balances.find("balances coins "), std::string::npos);
    server->Stop();
}

TEST_F(WholeGameRunTest, ByDefaultTheGameRunsItsServerInsideItselfAndShowsItsCashBalance) {
    // No --server: the run logs in at the server inside the game, which keeps its players in the
    // data folder and is stopped with the game.
    const auto run = [this] {
        ::setenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str(), kRunKey, 1);
        // Created anew for each run, so a start message from the first run can't satisfy the check
        // on the second.
        engine::LogCapture log;
        ::testing::internal::CaptureStdout();
        const int code = RunGame({"--spins", "3", "--seed", "5", "--data-dir", dir, "--assets", SLOT_TEST_ASSET_DIR});
        std::string out = ::testing::internal::GetCapturedStdout();
        ::unsetenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str());
        EXPECT_EQ(code, 0) << out;
        EXPECT_TRUE(log.Contains(DesktopHost::kStarted, engine::LogLevel::Info));
        EXPECT_FALSE(log.Contains(DesktopHost::kStartFailed));
        return out;
    };
    const std::string first = run();
    ASSERT_NE(first.find("summary spins 3 "), std::string::npos) << first;
    const std::string store = (std::filesystem::path(dir) / DesktopHost::kDataFile).string();
    std::int64_t userId = 0;
    {
        rewardserver::PlayerStore players(store);
        // The folder was empty before the first run, so the player that run created must have the
        // first id the store hands out.
        const auto player = players.FindPlayerById(rewardserver::PlayerStore::kFirstUserId);
        ASSERT_TRUE(player.has_value()) << "the game logged in at its own server";
        userId = player->userId;
        char cash[32];
        // Builds the text the game should have printed from the stored balance: 1234567 millionths
        // become " cash 1.23". It is compared before the balance is changed below.
        std::snprintf(cash, sizeof cash, " cash %.2f", players.Balance(userId, rewardserver::kScoreAccount) / 1e6);
        EXPECT_NE(BalancesOf(first).find(cash), std::string::npos) << first;
        players.AddMoney(userId, rewardserver::kScoreAccount,
                         2500000 - players.Balance(userId, rewardserver::kScoreAccount), "test", 0);
    }
    // The next run finds the same player with the cash the server now keeps.
    const std::string second = run();
    EXPECT_NE(BalancesOf(second).find(" cash 2.50"), std::string::npos) << second;
    rewardserver::PlayerStore players(store);
    // A second login that failed to find the stored player would have added one under the next id.
    EXPECT_FALSE(players.FindPlayerById(userId + 1).has_value()) << "no second player";
}

}  // namespace
