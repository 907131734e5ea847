#include "app/DesktopHost.h"

#include <charconv>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHostHttp.h"

namespace {

constexpr int kMaxPort = 65535;

#ifdef SLOT_REWARD_SERVER_PROGRAM
constexpr std::string_view kBuiltProgram = SLOT_REWARD_SERVER_PROGRAM;
#else
constexpr std::string_view kBuiltProgram = "reward-server";
#endif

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
    if (http_) http_->WaitIdle();
    if (host_ && JavaHost::Current() == host_.get()) JavaHost::Attach(nullptr);
}

void DesktopHost::WaitIdle() {
    if (http_) http_->WaitIdle();
}

std::string DesktopHost::ProgramPath(const Options& options) {
    if (!options.program.empty()) return options.program;
    if (const char* fromEnv = std::getenv(std::string(kProgramEnv).c_str()); fromEnv && *fromEnv) return fromEnv;
    return std::string(kBuiltProgram);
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
    const std::vector<std::string> args = {
        std::string(kPortOption), std::string(kFreePort), std::string(kDataOption),
        options.dataFile.empty() ? std::string(kMemoryStore) : options.dataFile};
    const std::string problem = server_.Start(ProgramPath(options), args, {{std::string(kServerKeyEnv), signingKey}});
    if (!problem.empty()) {
        engine::Log::Error(std::string(kStartFailed) + problem);
        return {};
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
        return {};
    }
    started_ = true;
    std::string host = std::string(kHostPrefix) + std::to_string(port);
    engine::Log::Info(std::string(kStarted) + host);
    return host;
}
