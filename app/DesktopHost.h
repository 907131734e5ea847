#pragma once
// The desktop game's host layer: LocalHost answers the reward layer's bridge calls, and its logins
// go to a reward server. Unless the host settings name a server, the game runs its own on a free
// port of 127.0.0.1 and stops it when this object goes: by default inside the program, on the
// server's own threads (the game still only talks HTTP to it); when a program is named, that
// program, given the signing key in its environment (never on its command line, never logged).
#include <memory>
#include <string>
#include <string_view>

#include "engine/system/ChildProcess.h"
#include "reward/core/LocalHost.h"

class LocalHostHttp;
namespace rewardserver {
class RewardServer;
}

class DesktopHost {
public:
    // Runs the local reward server as this program instead of inside the game.
    static constexpr std::string_view kProgramEnv = "SLOT_REWARD_SERVER_PROGRAM";
    static constexpr std::string_view kServerKeyEnv = "REWARD_SERVER_SIGNING_KEY";
    static constexpr std::string_view kPortOption = "--port";
    static constexpr std::string_view kFreePort = "0";
    static constexpr std::string_view kDataOption = "--data";
    // The server's store in the persistent-data folder, and the store of a run that keeps nothing.
    static constexpr std::string_view kDataFile = "reward-server.db";
    static constexpr std::string_view kMemoryStore = ":memory:";
    // The line the program prints once it listens, followed by the port.
    static constexpr std::string_view kListeningPrefix = "reward-server listening 127.0.0.1:";
    static constexpr std::string_view kHostPrefix = "http://127.0.0.1:";
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr std::string_view kStarted = "DesktopHost: the local reward server listens at ";
    static constexpr std::string_view kUsingServer = "DesktopHost: logins go to the reward server at ";
    static constexpr std::string_view kNoKey =
        "DesktopHost: no signing key (SLOT_SIGNING_KEY or signingKey in the host settings); the local reward "
        "server is not started";
    static constexpr std::string_view kStartFailed = "DesktopHost: the local reward server did not start: ";
    static constexpr std::string_view kEndedEarly = "it ended before it listened";
    static constexpr std::string_view kNoPort = "it printed no port: ";
    static constexpr std::string_view kTooSlow = "it did not listen in time";
    static constexpr std::string_view kNotRunning = "the local reward server is not running";
    // How much of a line that is no listen line goes into the log.
    static constexpr std::size_t kShownLine = 120;

    struct Options {
        // The server's SQLite store; empty keeps its players in memory for this run only.
        std::string dataFile;
        // The reward-server program to run; empty: $SLOT_REWARD_SERVER_PROGRAM, else none and the
        // server runs inside the game.
        std::string program;
        int startTimeoutMs = kStartTimeoutMs;
    };

    // Attaches a LocalHost when no host is attached yet (a phone's host layer attaches its own).
    DesktopHost(LocalHostSettings settings, Options options);
    // Stops the server first (so logins in flight end at once), then detaches the host it attached.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The host this attached; null when another one was attached already.
    LocalHost* host() const { return host_.get(); }
    // Where logins go ("" when they are answered from the settings).
    const std::string& serverHost() const { return serverHost_; }
    bool startedServer() const { return started_; }
    // The server runs inside the game (null otherwise).
    rewardserver::RewardServer* embeddedServer() const { return embedded_.get(); }
    // Waits until every login sent so far has its answer queued for the next frame.
    void WaitIdle();

    // The program to run for options; empty: the server runs inside the game.
    static std::string ProgramPath(const Options& options);
    // The port of the program's listen line; 0 when the line is not one.
    static int PortFromLine(std::string_view line);

private:
    // Starts the server; its address, or "" with the reason logged.
    std::string StartServer(const std::string& signingKey, const Options& options);
    // The program's listening port, or 0 with the reason logged.
    int StartProgram(const std::string& program, const std::string& signingKey, const Options& options);
    int StartEmbedded(const std::string& signingKey, const Options& options);

    engine::ChildProcess server_;
    std::unique_ptr<rewardserver::RewardServer> embedded_;
    std::shared_ptr<LocalHost> host_;
    std::shared_ptr<LocalHostHttp> http_;
    std::string serverHost_;
    bool started_ = false;
};
