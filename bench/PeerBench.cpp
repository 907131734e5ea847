// Our timers and tweens beside the libraries a C++ game would otherwise use for them: Boost.Asio
// timers on a fake clock and tweeny tweens. Each workload runs ours and theirs in turns, several
// rounds, and compares the medians. The output ends with one line per workload and size,
// "ratio <row> <N> <ours/theirs>" (below 1: ours is faster), then "allocs steady-frame <count>",
// the heap allocations of our steady frames (waiting routines, delayed tasks, stepping tweens).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tweeny/tweeny.h>
#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/io_context.hpp>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"
#include "foundation/time/GameScheduler.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr double kSpread = 5.0;  // seconds over which timer expiries are spread
// An odd number, so the median is one measured value: the fourth of seven after sorting.
constexpr int kRounds = 7;

using Clock = std::chrono::steady_clock;

// Workloads call this before their final clean-up, so tearing down is not part of the time.
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// ---- Asio on a fake clock.

struct FakeClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<FakeClock>;
    static constexpr bool is_steady = true;
    // Shared by the Asio workloads and not set back between them. That does no harm, because
    // timers are armed with expires_after, relative to the current value.
    static inline time_point current{};
    static time_point now() noexcept { return current; }
};
// The fake clock never moves on its own, so the reactor is asked to look at its timers on every poll.
struct FakeWaitTraits {
    // Whatever the expiry, the answer is 1 ns. A wait computed from the fake time would let the
    // reactor put off its check in real time, although the next frame may already have moved the
    // clock past the expiry.
    static FakeClock::duration to_wait_duration(const FakeClock::duration&) { return std::chrono::nanoseconds(1); }
    static FakeClock::duration to_wait_duration(const FakeClock::time_point&) { return std::chrono::nanoseconds(1); }
};
using FakeTimer = boost::asio::basic_waitable_timer<FakeClock, FakeWaitTraits>;

FakeClock::duration FromSeconds(double s) {
    // The cast drops fractions of a nanosecond; kFrame becomes 16666667 ns.
    return std::chrono::duration_cast<FakeClock::duration>(std::chrono::duration<double>(s));
}

void AsioFrame(boost::asio::io_context& io) {
    // The clock moves before the poll, so timers falling due in this frame fire in this frame.
    // poll() runs what is ready and does not block, which makes this the counterpart of one
    // Engine::Tick.
    FakeClock::current += FromSeconds(kFrame);
    io.poll();
}

// First expiry of timer i of n: spread evenly over the spread.
double Offset(int i, int n) { return kSpread * (i + 1) / n; }

// ---- Our side.

class Host : public engine::Behaviour {};

// The first wait staggers the routines and the later ones repeat every kSpread seconds. With n =
// 10000 that is 2000 expiries a second, about 33 per frame. The counter is the caller's local, so
// it must stay alive until the engine is reset.
engine::Routine Waiter(double first, int* fired) {
    co_await engine::WaitForSeconds(first);
    for (;;) {
        ++*fired;
        co_await engine::WaitForSeconds(kSpread);
    }
}

Host* FreshHost() {
    // The reset must come first: it clears what the previous workload left, and the host made
    // after it is the one given to the scheduler.
    engine::Engine::Reset();
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    GameScheduler::Init(host);
    return host;
}

// ---- Workloads. Each returns seconds for the measured part; ours first, theirs second.

struct Workload {
    const char* row;
    // Number of frames in the measured part, such as 120: 0.0024 s then prints as 20 us/frame.
    // Zero selects the per-call line instead, where the time is divided by n.
    double perCallScale;  // divides the time into per-item units for the human line
    std::function<double(int)> ours;
    std::function<double(int)> theirs;
};

// At 1/60 s each, 120 frames cover 2 of the 5 seconds of spread, so about two fifths of the n
// timers expire while measured.
constexpr int kFrames = 120;

double WaitFrameOurs(int n) {
    Host* host = FreshHost();
    int fired = 0;
    for (int i = 0; i < n; ++i) host->StartCoroutine(Waiter(Offset(i, n), &fired));
    // The frame in which the routines are first seen stays outside the clock; the Asio side runs
    // one unmeasured frame too.
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) engine::Engine::Tick(kFrame);
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

// The Asio form of Waiter: its handler counts and arms the timer again. The handler holds this
// object's address, so the object must not move while a wait is pending; the caller therefore
// keeps each one behind a unique_ptr.
struct AsioWaiter {
    FakeTimer timer;
    int* fired;
    AsioWaiter(boost::asio::io_context& io, int* f) : timer(io), fired(f) {}
    void Arm(double seconds) {
        timer.expires_after(FromSeconds(seconds));
        timer.async_wait([this](const boost::system::error_code& ec) {
            // A cancelled wait arrives here with an error, possibly after the waiter has been
            // destroyed, so nothing of the object may be touched before this return.
            if (ec) return;
            ++*fired;
            Arm(kSpread);
        });
    }
};

double WaitFrameTheirs(int n) {
    boost::asio::io_context io{1};
    int fired = 0;
    std::vector<std::unique_ptr<AsioWaiter>> waiters;
    waiters.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        waiters.push_back(std::make_unique<AsioWaiter>(io, &fired));
        waiters.back()->Arm(Offset(i, n));
    }
    AsioFrame(io);
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) AsioFrame(io);
    const double s = Seconds(start);
    // Destroying the timers cancels their waits, and the poll then runs the aborted handlers. Both
    // happen after the time has been taken.
    waiters.clear();
    io.poll();
    return s;
}

// Delayed tasks that schedule themselves again when they run.
struct Repeater {
    int* fired;
    void Schedule(double seconds) {
        // The task keeps this object's address. The vector of repeaters is created at full size
        // and does not grow, so the addresses hold until the engine is reset.
        GameScheduler::Schedule(static_cast<float>(seconds), [this] {
            ++*fired;
            Schedule(kSpread);
        });
    }
};

double TaskFrameOurs(int n) {
    FreshHost();
    int fired = 0;
    std::vector<Repeater> repeaters(static_cast<std::size_t>(n), Repeater{&fired});
    // The extra frame puts the due times beyond the one unmeasured tick: with n = 1000 the first
    // is 0.005 + 0.0167 = 0.0217 s.
    for (int i = 0; i < n; ++i) repeaters[static_cast<std::size_t>(i)].Schedule(Offset(i, n) + kFrame);
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) engine::Engine::Tick(kFrame);
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

// Built before the clock starts, so making the strings is not charged to either side.
std::vector<std::string> Names(int n) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) names.push_back("task" + std::to_string(i));
    return names;
}

// Named timers on Asio: one timer per name, re-armed (which cancels the pending wait) on schedule.
struct AsioNamed {
    boost::asio::io_context& io;
    std::unordered_map<std::string, std::unique_ptr<FakeTimer>> timers;
    int fired = 0;
    void Schedule(const std::string& name, double seconds) {
        auto& slot = timers[name];
        // The map lookup leaves an empty pointer for a new name. A known name keeps its timer, so
        // scheduling it again allocates no new timer object.
        if (!slot) slot = std::make_unique<FakeTimer>(io);
        slot->expires_after(FromSeconds(seconds));
        slot->async_wait([this](const boost::system::error_code& ec) {
            // A replaced or stopped wait also ends up here, with an error, and is not counted.
            if (!ec) ++fired;
        });
    }
    void Stop(const std::string& name) {
        auto it = timers.find(name);
        // Stopping an unknown name does nothing. For a known one the cancelled handler is still
        // queued and runs at the next poll, after the timer itself is gone.
        if (it == timers.end()) return;
        it->second->cancel();
        timers.erase(it);
    }
};

// Overwritten by each run of NamedScheduleOurs, so the printed figure belongs to the last round
// and is not a median.
double gNamedAllocs = 0;  // heap allocations per call of the last measured re-scheduling

// Re-schedules every one of n live names (each replaces its pending task), then one frame.
double NamedScheduleOurs(int n) {
    FreshHost();
    const auto names = Names(n);
    int fired = 0;
    for (int i = 0; i < n; ++i)
        GameScheduler::Schedule(names[i], static_cast<float>(10 + Offset(i, n)), [&fired] { ++fired; });
    engine::Engine::Tick(kFrame);
    const std::size_t allocsBefore = benchalloc::count.load();
    const auto start = Clock::now();
    // The delays are handed out in reverse, so tasks change places in time: with n = 1000, name 0
    // moves from 10.005 s to 15 s. All delays exceed 10 s, far beyond the two ticks run here.
    for (int i = 0; i < n; ++i)
        GameScheduler::Schedule(names[i], static_cast<float>(10 + Offset(n - 1 - i, n)), [&fired] { ++fired; });
    // Inside the measured time, so work that scheduling leaves to the next frame is counted as
    // well.
    engine::Engine::Tick(kFrame);
    const double s = Seconds(start);
    gNamedAllocs = static_cast<double>(benchalloc::count.load() - allocsBefore) / n;
    engine::Engine::Reset();
    return s;
}

double NamedScheduleTheirs(int n) {
    boost::asio::io_context io{1};
    AsioNamed named{io, {}};
    const auto names = Names(n);
    for (int i = 0; i < n; ++i) named.Schedule(names[i], 10 + Offset(i, n));
    AsioFrame(io);
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i) named.Schedule(names[i], 10 + Offset(n - 1 - i, n));
    AsioFrame(io);
    const double s = Seconds(start);
    named.timers.clear();
    io.poll();
    return s;
}

// Stops every one of n live names, then one frame.
double NamedStopOurs(int n) {
    FreshHost();
    const auto names = Names(n);
    for (int i = 0; i < n; ++i) GameScheduler::Schedule(names[i], static_cast<float>(10 + Offset(i, n)), [] {});
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    // Even names go first and odd ones after, so the stops do not follow the order of scheduling:
    // for n = 6 it is 0, 2, 4, 1, 3, 5.
    for (int i = 0; i < n; i += 2) GameScheduler::StopSchedule(names[i]);
    for (int i = 1; i < n; i += 2) GameScheduler::StopSchedule(names[i]);
    engine::Engine::Tick(kFrame);
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

double NamedStopTheirs(int n) {
    boost::asio::io_context io{1};
    AsioNamed named{io, {}};
    const auto names = Names(n);
    for (int i = 0; i < n; ++i) named.Schedule(names[i], 10 + Offset(i, n));
    AsioFrame(io);
    const auto start = Clock::now();
    for (int i = 0; i < n; i += 2) named.Stop(names[i]);
    for (int i = 1; i < n; i += 2) named.Stop(names[i]);
    // Runs the aborted handlers of all n stopped timers, so the cost of cancelling is measured in
    // full.
    AsioFrame(io);
    const double s = Seconds(start);
    io.poll();
    return s;
}

float Duration(int i) { return 1.f + static_cast<float>(i % 7) * 0.1f; }
constexpr float kLongTween = 1000.f;  // seconds: nothing ends while measured

// n eased float tweens through a getter and a setter.
double TweenStepOurs(int n) {
    FreshHost();
    std::vector<float> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The getter and setter share this raw pointer, so the vector must keep its size while the
        // tweens live.
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, kLongTween + Duration(i))
            .SetEase(engine::Ease::InOutQuad);
    }
    engine::Engine::Tick(kFrame);
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) engine::Engine::Tick(kFrame);
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

using FloatTween = tweeny::tween<float>;

FloatTween MakeTweeny(float* v, float seconds) {
    auto t =
        tweeny::from(*v).to(1.f).during(static_cast<std::uint32_t>(seconds * 1000)).via(tweeny::easing::quadraticInOut);
    t.onStep([v](float x) {
        *v = x;
        // Returning true would make tweeny drop the callback after its first step.
        return false;
    });
    return t;
}

// Steps are whole milliseconds too, so a frame is 16 ms here against 16.67 ms on our side.
constexpr int kFrameMs = 16;

double TweenStepTheirs(int n) {
    std::vector<float> values(static_cast<std::size_t>(n));
    std::vector<FloatTween> tweens;
    tweens.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        tweens.push_back(MakeTweeny(&values[static_cast<std::size_t>(i)], kLongTween + Duration(i)));
    for (auto& t : tweens) t.step(kFrameMs);
    const auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (auto& t : tweens) t.step(kFrameMs);
    }
    return Seconds(start);
}

constexpr int kChurnFrames = 30;

// n tweens made every frame, each lasting one frame.
double TweenChurnOurs(int n) {
    FreshHost();
    std::vector<float> values(static_cast<std::size_t>(n));
    auto spawn = [&] {
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, kFrame)
                .SetEase(engine::Ease::InOutQuad);
        }
    };
    // The first batch and its frame are not measured, so growth of storage on first use falls
    // outside the clock.
    spawn();
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    for (int f = 0; f < kChurnFrames; ++f) {
        spawn();
        engine::Engine::Tick(kFrame);
    }
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

double TweenChurnTheirs(int n) {
    std::vector<float> values(static_cast<std::size_t>(n));
    std::vector<FloatTween> tweens;
    auto frame = [&] {
        for (int i = 0; i < n; ++i)
            tweens.push_back(MakeTweeny(&values[static_cast<std::size_t>(i)], kFrameMs / 1000.f));
        for (auto& t : tweens) t.step(kFrameMs);
        // The caller owns these tweens and must remove finished ones itself. Each lasts 16 ms and
        // is stepped by 16 ms, so it is finished after one frame; the vector keeps its capacity
        // for the next batch.
        std::erase_if(tweens, [](FloatTween& t) { return t.progress() >= 1.f; });
    };
    frame();
    const auto start = Clock::now();
    for (int f = 0; f < kChurnFrames; ++f) frame();
    return Seconds(start);
}

double KitChurnOurs(int n) {
    FreshHost();
    std::vector<float> values(static_cast<std::size_t>(n));
    auto spawn = [&] {
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            // The churn of TweenChurnOurs made through the slot kit, with no owner object. It is
            // compared with the same tweeny workload.
            SimpleTween::Value(nullptr, 0.f, 1.f, kFrame).SetEase(EaseAnim::EaseInOutQuad).SetOnUpdate([v](float x) {
                *v = x;
            });
        }
    };
    spawn();
    engine::Engine::Tick(kFrame);
    const auto start = Clock::now();
    for (int f = 0; f < kChurnFrames; ++f) {
        spawn();
        engine::Engine::Tick(kFrame);
    }
    const double s = Seconds(start);
    engine::Engine::Reset();
    return s;
}

// Takes a copy, so sorting leaves the caller's rounds in order. The input must not be empty; an
// even count would give the upper of the two middle values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Heap allocations of our steady frames: routines waiting (some due every frame), delayed tasks
// pending, and tweens stepping.
std::size_t SteadyFrameAllocs() {
    constexpr int n = 10000;
    Host* host = FreshHost();
    int fired = 0;
    for (int i = 0; i < n; ++i) host->StartCoroutine(Waiter(Offset(i, n), &fired));
    // Due after more than 100 seconds, while the frames below cover about 2, so these tasks stay
    // pending throughout.
    for (int i = 0; i < n; ++i) GameScheduler::Schedule(static_cast<float>(100 + Offset(i, n)), [] {});
    std::vector<float> values(n);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, kLongTween)
            .SetEase(engine::Ease::InOutQuad);
    }
    // Ten frames pass before the count is read, which leaves the first frames of the routines,
    // tasks and tweens out of it.
    for (int f = 0; f < 10; ++f) engine::Engine::Tick(kFrame);
    const std::size_t before = benchalloc::count.load();
    for (int f = 0; f < kFrames; ++f) engine::Engine::Tick(kFrame);
    const std::size_t allocs = benchalloc::count.load() - before;
    engine::Engine::Reset();
    return allocs;
}

}  // namespace

// Arguments, if any, name the rows to run (all by default).
int main(int argc, char** argv) {
    const std::vector<std::string> only(argv + 1, argv + argc);
    // The repeating Asio timers serve as the other side for both waiting routines and delayed
    // tasks, as tweeny's churn does for both of our tween engines.
    const std::vector<Workload> workloads = {
        {"wait-frame", kFrames, WaitFrameOurs, WaitFrameTheirs},
        {"task-frame", kFrames, TaskFrameOurs, WaitFrameTheirs},
        {"named-schedule", 0, NamedScheduleOurs, NamedScheduleTheirs},
        {"named-stop", 0, NamedStopOurs, NamedStopTheirs},
        {"tween-step", kFrames, TweenStepOurs, TweenStepTheirs},
        {"tween-churn", kChurnFrames, TweenChurnOurs, TweenChurnTheirs},
        {"kit-churn", kChurnFrames, KitChurnOurs, TweenChurnTheirs},
    };
    struct Result {
        std::string row;
        int n;
        double ratio;
    };
    std::vector<Result> results;
    for (const Workload& w : workloads) {
        if (!only.empty() && std::find(only.begin(), only.end(), w.row) == only.end()) continue;
        // Matches tween-churn, kit-churn and tween-step, which skip the size of 100000.
        const bool tween = std::string(w.row).find("churn") != std::string::npos || std::string(w.row) == "tween-step";
        for (int n : {1000, 10000, 100000}) {
            if (tween && n > 10000) continue;
            std::vector<double> ours, theirs;
            for (int r = 0; r < kRounds; ++r) {
                // Ours and theirs alternate within each round, so a slow spell of the machine
                // tends to fall on both.
                ours.push_back(w.ours(n));
                theirs.push_back(w.theirs(n));
            }
            const double o = Median(ours);
            const double t = Median(theirs);
            // Per frame (us) for frame rows, per call (ns) for the named rows.
            if (w.perCallScale > 0) {
                std::printf("%-15s N=%-6d ours %9.1f us/frame  theirs %9.1f us/frame\n", w.row, n,
                            o * 1e6 / w.perCallScale, t * 1e6 / w.perCallScale);
            } else {
                // The time of the whole measured part, its closing frame included, is shared among
                // the n calls: 0.001 s for n = 10000 prints as 100 ns/call.
                std::printf("%-15s N=%-6d ours %9.1f ns/call   theirs %9.1f ns/call", w.row, n, o * 1e9 / n,
                            t * 1e9 / n);
                if (std::string(w.row) == "named-schedule") std::printf("  ours %.2f allocs/call", gNamedAllocs);
                std::printf("\n");
            }
            std::fflush(stdout);
            results.push_back({w.row, n, o / t});
        }
    }
    // Runs whichever rows were chosen, and its line is printed after the ratios.
    const std::size_t allocs = SteadyFrameAllocs();
    for (const Result& r : results) std::printf("ratio %s %d %.2f\n", r.row.c_str(), r.n, r.ratio);
    std::printf("allocs steady-frame %zu\n", allocs);
    return 0;
}
