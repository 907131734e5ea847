// The reward-server program as the game starts it: a child process that prints its port, answers on
// 127.0.0.1 and stops on SIGTERM. The signing key reaches it only through settings.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/reward-server/HeaderSigner.h"

// Runs the built server program as a child process and judges it from outside, by its printed port
// line, one signed login over HTTP, its exit codes and its output. Spawn fills child_ with the
// process id and the read ends of two pipes; ReadLine, ReadAll and Wait work on those, and
// TearDown clears up whatever a test leaves behind. A running server is read with ReadLine,
// because ReadAll returns only at end of file.
extern char** environ;

namespace rewardserver::test {
namespace {

// Distinctive text, so finding it in the child's output can only mean that the key was printed.
constexpr const char* kProgramKey = "program-test-k16";
constexpr const char* kListening = "reward-server listening 127.0.0.1:";
constexpr int kStartWaitMs = 20000;  // a sanitizer build starts slowly

struct Child {
    pid_t pid = -1;
    int out = -1;  // read ends of the child's stdout and stderr
    int err = -1;
};

class RewardServerProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataFile_ =
            std::filesystem::temp_directory_path() / ("reward-server-program-" + std::to_string(::getpid()) + ".db");
        // The process id in the name keeps parallel runs apart; a file left by an earlier process
        // with the same id must still go.
        std::filesystem::remove(dataFile_);
    }
    void TearDown() override {
        // kill(-1) would signal every process this user may reach, so only a real child's id may
        // pass.
        if (child_.pid > 0) {
            ::kill(child_.pid, SIGKILL);
            ::waitpid(child_.pid, nullptr, 0);
        }
        for (int fd : {child_.out, child_.err}) {
            if (fd >= 0) ::close(fd);
        }
        // SQLite can leave these two side files next to the database; removing a missing file is
        // no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dataFile_.string() + suffix);
    }

    // Starts the program with the parent's environment minus every REWARD_SERVER_ variable, plus `extra`.
    void Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            // rfind at position 0 is a prefix test, so a key in the developer's own environment
            // cannot start the server in the no-key test.
            if (std::string(*e).rfind("REWARD_SERVER_", 0) != 0) env.emplace_back(*e);
        }
        env.insert(env.end(), extra.begin(), extra.end());
        std::vector<std::string> argv = {REWARD_SERVER_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        // The pointers lead into the strings themselves, so argv and env must stay unchanged until
        // posix_spawn returns. The final nullptr ends the list.
        auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> out;
            for (auto& text : texts) out.push_back(text.data());
            out.push_back(nullptr);
            return out;
        };
        int outPipe[2], errPipe[2];
        ASSERT_EQ(::pipe(outPipe), 0);
        ASSERT_EQ(::pipe(errPipe), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, outPipe[0]);
        posix_spawn_file_actions_addclose(&actions, errPipe[0]);
        auto argp = pointers(argv);
        auto envp = pointers(env);
        const int spawned = posix_spawn(&child_.pid, argp[0], &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        // The parent's write ends are closed by now, otherwise ReadAll would never see end of
        // file. Storing the read ends before the assertion lets TearDown close them even if the
        // spawn failed.
        child_.out = outPipe[0];
        child_.err = errPipe[0];
        ASSERT_EQ(spawned, 0) << REWARD_SERVER_PROGRAM;
    }

    // Reads the child's stdout up to the first line end (or its end).
    std::string ReadLine() {
        std::string line;
        char c = 0;
        while (true) {
            pollfd ready{child_.out, POLLIN, 0};
            if (::poll(&ready, 1, kStartWaitMs) <= 0) break;
            // Reading one byte at a time leaves whatever follows the line end in the pipe for
            // ReadAll.
            if (::read(child_.out, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }
    static std::string ReadAll(int fd) {
        std::string text;
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
        return text;
    }
    // Waits for the child to end and gives its exit code (-1 when a signal ended it).
    int Wait() {
        int status = 0;
        ::waitpid(child_.pid, &status, 0);
        // A reaped id may be given to another process, so TearDown must not signal it.
        child_.pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dataFile_;
    Child child_;
};

TEST_F(RewardServerProgramTest, PrintsItsFreePortAnswersAndStopsOnTerm) {
    Spawn({"--port", "0", "--data", dataFile_.string()}, {std::string("REWARD_SERVER_SIGNING_KEY=") + kProgramKey});
    const std::string line = ReadLine();
    ASSERT_EQ(line.rfind(kListening, 0), 0u) << line << ReadAll(child_.err);
    const int port = std::stoi(line.substr(std::string(kListening).size()));
    ASSERT_GT(port, 0);

    nlohmann::json header = {{"prdid", "10001"}, {"deviceId", "dev-program"}};
    // Signing changes the header object, so it must come before dump().
    HeaderSigner::Sign(header, std::time(nullptr), kProgramKey);
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5, 0);
    httplib::Headers headers = {{"X-Reward-Header", header.dump()}};
    const auto reply = client.Post("/reward/host/v1/login", headers, "{}", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(nlohmann::json::parse(reply->body).at("status"), 0) << reply->body;

    ::kill(child_.pid, SIGTERM);
    // Zero shows that the program handled SIGTERM itself; death by the signal would give -1.
    EXPECT_EQ(Wait(), 0);
    const std::string output = ReadAll(child_.out) + ReadAll(child_.err);
    EXPECT_EQ(output.find(kProgramKey), std::string::npos) << output;
}

TEST_F(RewardServerProgramTest, RefusesToStartWithoutAKeyOrWithOneOnTheCommandLine) {
    Spawn({"--data", dataFile_.string()}, {});
    EXPECT_EQ(Wait(), 1);
    EXPECT_NE(ReadAll(child_.err).find("signing key is not set"), std::string::npos);
    ::close(child_.out);
    ::close(child_.err);
    // Forgets the closed descriptors, so that TearDown cannot close the same numbers again if the
    // next Spawn fails early.
    child_ = {};

    // A key on the command line would show in the process list: not an option.
    Spawn({"--signing-key", kProgramKey}, {});
    EXPECT_EQ(Wait(), 2);
    EXPECT_NE(ReadAll(child_.err).find("usage"), std::string::npos);
}

}  // namespace
}  // namespace rewardserver::test
