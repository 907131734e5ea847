/*
 * Opens web links, reports network reachability and passes clipboard text through one process-wide
 * backend held in a shared pointer. A link is checked by IsWebAddress, then handed to the backend,
 * which on the desktop spawns an opener process and remembers its id. Those ids are collected
 * without blocking at the start of the next OpenURL or by a direct ReapOpeners call. Warnings show
 * an address only in the shortened form made by ForLog.
 */
#include "engine/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kRefusedUrl = "OpenURL refused (only http and https addresses open): ";
constexpr const char* kOpenerFailed = "OpenURL: the desktop opener could not be started for ";
constexpr const char* kLengthOpen = " (";
constexpr const char* kLengthClose = " characters)";
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

std::shared_ptr<SystemBackend>& Holder() {
    static std::shared_ptr<SystemBackend> backend = std::make_shared<DesktopSystemBackend>();
    return backend;
}

// The prefix must already be lower case, because only the text is folded. The cast keeps bytes
// above 0x7f from reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Addresses can carry invite codes and account ids in their paths and queries: a log line shows the
// scheme and host only (no user part), and the length of the whole.
std::string ForLog(std::string_view url) {
    std::string shown;
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos && scheme > 0 && scheme <= 16) {
        std::string_view rest = url.substr(scheme + 3);
        // The cut at the path, query or fragment comes first, so that an '@' further on is not
        // taken for the end of the user part: a:b@host/x@y gives host, not y.
        rest = rest.substr(0, rest.find_first_of("/?#"));
        const std::size_t user = rest.rfind('@');
        if (user != std::string_view::npos) rest = rest.substr(user + 1);
        const auto printable = [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u > 0x20 && u < 0x7f;
        };
        // A space, control or non-ASCII byte in either part leaves shown empty; the log line then
        // carries the length alone and cannot be split by a newline.
        if (std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(scheme), printable) &&
            std::all_of(rest.begin(), rest.end(), printable)) {
            shown = std::string(url.substr(0, scheme + 3)) + std::string(rest);
        }
    }
    return shown + kLengthOpen + std::to_string(url.size()) + kLengthClose;
}

}  // namespace

bool DesktopSystemBackend::OpenURL(const std::string& url) {
    ReapOpeners();
    std::string program(opener_);
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener_.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning(std::string(kOpenerFailed) + ForLog(url));
        return false;
    }
    // The opener hands over to the browser and exits later; it is collected by a later reap.
    openers_.push_back(pid);
    return true;
}

void DesktopSystemBackend::ReapOpeners() {
    std::erase_if(openers_, [](int pid) {
        int status = 0;
        // WNOHANG gives 0 while the opener still runs, which keeps its id. An error, such as a
        // child already collected elsewhere, drops the id too, or it would be retried on each
        // reap.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || done < 0;
    });
}

NetworkReachability DesktopSystemBackend::Reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // An interface can come without an address, so the null test has to precede the sa_family
        // read below.
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP)) continue;
        if (it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool Application::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, kHttps)) {
        rest = url.substr(kHttps.size());
    } else if (StartsWithNoCase(url, kHttp)) {
        rest = url.substr(kHttp.size());
    } else {
        return false;
    }
    // A host must follow, and no control characters or spaces anywhere.
    if (rest.empty() || rest.front() == '/') return false;
    // Without the unsigned cast, UTF-8 bytes would be negative where char is signed and be refused
    // as below 0x20.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning(std::string(kRefusedUrl) + ForLog(url));
        return false;
    }
    return Backend().OpenURL(std::string(url));
}

NetworkReachability Application::internetReachability() { return Backend().Reachability(); }
void Application::SetClipboard(std::string_view text) { Backend().SetClipboard(std::string(text)); }
std::string Application::GetClipboard() { return Backend().GetClipboard(); }
void Application::Quit() { Engine::Quit(); }

SystemBackend& Application::Backend() { return *Holder(); }

// Null gives a fresh desktop backend with an empty clipboard and no remembered openers. A
// reference from Backend() does not keep the old one alive, so it must not be held across this
// call.
void Application::SetBackend(std::shared_ptr<SystemBackend> backend) {
    Holder() = backend ? std::move(backend) : std::make_shared<DesktopSystemBackend>();
}

}  // namespace engine
