#pragma once
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"

namespace foundationtest {

// The operating system's zone rules (from TZ) at a fixed UTC now.
class ZoneClock : public engine::SystemClock {
public:
    explicit ZoneClock(std::int64_t utcMs) : nowMs_(utcMs) {}
    std::int64_t UtcNowMs() const override { return nowMs_; }
    void SetUtcMs(std::int64_t ms) { nowMs_ = ms; }

private:
    std::int64_t nowMs_;
};

// Sets TZ for its lifetime and installs a ZoneClock; both come back afterwards.
class ScopedZone {
public:
    ScopedZone(const char* tz, std::int64_t utcMs) : clock(std::make_shared<ZoneClock>(utcMs)) {
        if (const char* old = getenv("TZ")) oldTz_ = old;
        setenv("TZ", tz, 1);
        tzset();
        previous_ = engine::Clock::Set(clock);
    }
    ~ScopedZone() {
        engine::Clock::Set(previous_);
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

    std::shared_ptr<ZoneClock> clock;

private:
    std::shared_ptr<engine::Clock> previous_;
    std::optional<std::string> oldTz_;
};

}  // namespace foundationtest
