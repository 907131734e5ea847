/*
 * Keeps one process-wide clock, created as the system clock on first use, and reads time and zone
 * offset from the operating system.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::shared_ptr<Clock>& Holder() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

Clock& Clock::Current() { return *Holder(); }

std::shared_ptr<Clock> Clock::Set(std::shared_ptr<Clock> clock) {
    // This copy keeps the old clock alive past the replacement, so the caller can put it back with
    // another Set.
    auto previous = Holder();
    Holder() = clock ? std::move(clock) : std::make_shared<SystemClock>();
    return previous;
}

std::int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds(std::int64_t utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
