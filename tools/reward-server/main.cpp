// reward-server: the local reward server as a program. Listens on 127.0.0.1 until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/reward-server/RewardServer.h"

namespace {

constexpr const char* kOptionSettings = "--settings";
constexpr const char* kOptionPort = "--port";
constexpr const char* kOptionData = "--data";
constexpr const char* kOptionFixtures = "--fixtures";
constexpr const char* kUsage =
    "usage: reward-server [--settings FILE] [--port N] [--data FILE] [--fixtures DIR]\n"
    "The signing key comes from the settings file (signingKey) or REWARD_SERVER_SIGNING_KEY.\n";
constexpr const char* kListening = "reward-server listening 127.0.0.1:%d\n";
constexpr const char* kFailed = "reward-server: %s\n";

}  // namespace

int main(int argc, char** argv) {
    std::string settingsFile, port, data, fixtures;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], kOptionSettings) == 0)
            settingsFile = argv[++i];
        else if (hasValue && std::strcmp(argv[i], kOptionPort) == 0)
            port = argv[++i];
        else if (hasValue && std::strcmp(argv[i], kOptionData) == 0)
            data = argv[++i];
        else if (hasValue && std::strcmp(argv[i], kOptionFixtures) == 0)
            fixtures = argv[++i];
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // before the server threads start, so they inherit it
    try {
        rewardserver::ServerSettings settings = rewardserver::ServerSettings::Load(settingsFile);
        if (!port.empty()) {
            size_t used = 0;
            const int value = std::stoi(port, &used);
            if (used != port.size() || value < 0 || value > 65535) throw std::runtime_error("bad port: " + port);
            settings.port = value;
        }
        if (!data.empty()) settings.dataFile = data;
        if (!fixtures.empty()) settings.fixtureDir = fixtures;
        rewardserver::RewardServer server(settings);
        server.Start();
        std::printf(kListening, server.port());
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, kFailed, error.what());
        return 1;
    }
    return 0;
}
