#include "app/DesktopHost.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHostHttp.h"
#include "tools/reward-server/RewardServer.h"

namespace {

constexpr int kMaxPort = 65535;

// Logins of a server that is not there fail at once, with the reason, instead of being answered
// from the settings as if there were no server wanted.
LocalHost::LoginService Unavailable(std::string why) {
    return [why = std::move(why)](const LocalHost::LoginRequest&,
                                  std::function<void(bool replied, std::string body)> done) { done(false, why); };
}

}  // namespace

DesktopHost::DesktopHost(LocalHostSettings settings, Options options) {
    if (JavaHost::Current()) return;
    const bool ownServer = settings.rewardServerHost.empty();
    if (ownServer) settings.rewardServerHost = StartServer(settings.signingKey, options);
    serverHost_ = settings.rewardServerHost;
    host_ = std::make_shared<LocalHost>(std::move(settings));
    if (!serverHost_.empty()) {
        if (!ownServer) engine::Log::Info(std::string(kUsingServer) + serverHost_);
        http_ = std::make_shared<LocalHostHttp>(serverHost_, host_->settings().loginTimeoutMs);
        host_->SetLoginService(LocalHostHttp::LoginService(http_));
    } else {
        host_->SetLoginService(Unavailable(std::string(kNotRunning)));
    }
    JavaHost::Attach(host_);
}

DesktopHost::~DesktopHost() {
    server_.Stop();
    if (embedded_) embedded_->Stop();
    if (http_) http_->WaitIdle();
    if (host_ && JavaHost::Current() == host_.get()) JavaHost::Attach(nullptr);
}

void DesktopHost::WaitIdle() {
    if (http_) http_->WaitIdle();
}

std::string DesktopHost::ProgramPath(const Options& options) {
    if (!options.program.empty()) return options.program;
    if (const char* fromEnv = std::getenv(std::string(kProgramEnv).c_str()); fromEnv && *fromEnv) return fromEnv;
    return {};
}

int DesktopHost::PortFromLine(std::string_view line) {
    if (line.substr(0, kListeningPrefix.size()) != kListeningPrefix) return 0;
    const std::string_view digits = line.substr(kListeningPrefix.size());
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits.front() == '+' ||
        port < 1 || port > kMaxPort) {
        return 0;
    }
    return port;
}

std::string DesktopHost::StartServer(const std::string& signingKey, const Options& options) {
    if (signingKey.empty()) {
        engine::Log::Error(kNoKey);
        return {};
    }
    const std::string program = ProgramPath(options);
    const int port = program.empty() ? StartEmbedded(signingKey, options) : StartProgram(program, signingKey, options);
    if (port == 0) return {};
    started_ = true;
    std::string host = std::string(kHostPrefix) + std::to_string(port);
    engine::Log::Info(std::string(kStarted) + host);
    return host;
}

int DesktopHost::StartEmbedded(const std::string& signingKey, const Options& options) {
    rewardserver::ServerSettings settings;
    settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
    settings.signingKey = signingKey;
    settings.dataFile = options.dataFile;
    auto server = std::make_unique<rewardserver::RewardServer>(std::move(settings));
    try {
        server->Start();
    } catch (const std::exception& error) {
        // The server's texts never carry the key.
        engine::Log::Error(std::string(kStartFailed) + error.what());
        return 0;
    }
    embedded_ = std::move(server);
    return embedded_->port();
}

int DesktopHost::StartProgram(const std::string& program, const std::string& signingKey, const Options& options) {
    const std::vector<std::string> args = {
        std::string(kPortOption), std::string(kFreePort), std::string(kDataOption),
        options.dataFile.empty() ? std::string(kMemoryStore) : options.dataFile};
    const std::string problem = server_.Start(program, args, {{std::string(kServerKeyEnv), signingKey}});
    if (!problem.empty()) {
        engine::Log::Error(std::string(kStartFailed) + problem);
        return 0;
    }
    const engine::ChildProcess::ReadResult read = server_.ReadLine(options.startTimeoutMs);
    const int port = read.status == engine::ChildProcess::ReadStatus::Line ? PortFromLine(read.line) : 0;
    if (port == 0) {
        std::string why;
        if (read.status == engine::ChildProcess::ReadStatus::Closed) {
            why = kEndedEarly;
        } else if (read.status == engine::ChildProcess::ReadStatus::TimedOut) {
            why = kTooSlow;
        } else {
            why = std::string(kNoPort) + read.line.substr(0, kShownLine);
        }
        server_.Stop();
        engine::Log::Error(std::string(kStartFailed) + why);
    }
    return port;
}
