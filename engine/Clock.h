#pragma once
// Wall clock behind an interface so tests can fix the date and the local zone.
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t UtcNowMs() const = 0;
    // Offset of the local zone from UTC in seconds at the given UTC instant (seconds).
    virtual int LocalOffsetSeconds(std::int64_t utcSeconds) const = 0;
    // Called by the frame loop with the frame's unscaled seconds (fake clocks may follow frames).
    virtual void OnFrame(double /*unscaledSeconds*/) {}

    static Clock& Current();
    // Replaces the clock (null restores the system clock). Returns the previous one.
    static std::shared_ptr<Clock> Set(std::shared_ptr<Clock> clock);

    std::int64_t UtcNowSeconds() const { return UtcNowMs() / 1000; }
};

// The operating system's clock and zone (honours TZ).
class SystemClock : public Clock {
public:
    std::int64_t UtcNowMs() const override;
    int LocalOffsetSeconds(std::int64_t utcSeconds) const override;
};

// A settable clock with a fixed zone offset; by default it advances with the frames.
class FakeClock : public Clock {
public:
    explicit FakeClock(std::int64_t utcMs = 0, int offsetSeconds = 0) : nowMs_(utcMs), offset_(offsetSeconds) {}
    std::int64_t UtcNowMs() const override { return nowMs_; }
    int LocalOffsetSeconds(std::int64_t) const override { return offset_; }
    void OnFrame(double unscaledSeconds) override {
        if (followFrames_) {
            carry_ += unscaledSeconds * 1000.0;
            auto whole = static_cast<std::int64_t>(carry_);
            nowMs_ += whole;
            carry_ -= static_cast<double>(whole);
        }
    }
    void SetUtcMs(std::int64_t ms) {
        nowMs_ = ms;
        carry_ = 0;
    }
    void AdvanceSeconds(double seconds) { nowMs_ += static_cast<std::int64_t>(seconds * 1000.0); }
    void SetOffsetSeconds(int offset) { offset_ = offset; }
    void SetFollowFrames(bool follow) { followFrames_ = follow; }

private:
    std::int64_t nowMs_;
    int offset_;
    bool followFrames_ = true;
    double carry_ = 0;
};

}  // namespace engine
