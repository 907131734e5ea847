// The test program's own getaddrinfo: libcurl's resolver thread calls it in place of the C
// library's, which it forwards to for every name but the slow test host.
#include "SlowResolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace nettest::slowresolver {
namespace {

constexpr auto kLongestHold = std::chrono::seconds(5);

struct State {
    std::mutex mutex;
    std::condition_variable released;
    bool holding = true;
    std::size_t waiting = 0;
};

State& S() {
    static State s;
    return s;
}

int Slow() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    s.waiting++;
    s.released.wait_for(lock, kLongestHold, [&s] { return !s.holding; });
    s.waiting--;
    return EAI_NONAME;
}

}  // namespace

std::size_t Waiting() {
    std::lock_guard lock(S().mutex);
    return S().waiting;
}

void Release() {
    {
        std::lock_guard lock(S().mutex);
        S().holding = false;
    }
    S().released.notify_all();
}

void Hold() {
    std::lock_guard lock(S().mutex);
    S().holding = true;
}

}  // namespace nettest::slowresolver

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) noexcept {
    if (node && std::strcmp(node, nettest::slowresolver::kHost) == 0) return nettest::slowresolver::Slow();
    using Resolve = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto next = reinterpret_cast<Resolve>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next ? next(node, service, hints, res) : EAI_SYSTEM;
}
