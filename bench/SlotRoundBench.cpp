// The shipped machine played through its state machine, headless: whole auto-spin rounds per
// second at time scale 100 (accelerated mode on), and the cost and heap allocations of single
// frames at normal speed while idle, while the reels spin and while the win show replays its lines.
// The frames are also printed as multiples of the idle frame, the yardstick of the other benchmarks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "AllocCounter.h"
#include "IdleFrame.h"
#include "app/SpinRunner.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/PlayerData.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SpinStates.h"

namespace {

constexpr float kFrame = idleframe::kFrame;

SlotController* Boot() { return idleframe::BootShippedMachine(); }

std::string StateName(SlotController* slot) { return slot->stateMachine()->CurrentState()->ToString(); }

void BM_HeadlessRounds(benchmark::State& state) {
    const long spins = state.range(0);
    long played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SlotController* slot = Boot();
        state.ResumeTiming();
        if (!slot) {
            state.SkipWithError("the machine scene did not load");
            return;
        }
        std::ostringstream out;
        const SpinRunSummary summary = RunSpins(spins, out);
        if (!summary.finished) {
            state.SkipWithError("the run stalled");
            return;
        }
        played += summary.spins + summary.freeSpins;
    }
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
    engine::Engine::Reset();
}
BENCHMARK(BM_HeadlessRounds)->Arg(200)->Unit(benchmark::kMillisecond);

// One frame in a chosen phase of a round at normal speed. phase 0: idle; 1: reels spinning;
// 2: win show replaying lines (free-input state).
void BM_Frame(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    SlotController* slot = Boot();
    if (!slot || !slot->controls) {
        state.SkipWithError("the machine scene did not load");
        return;
    }
    // Reaching the phase runs accelerated; the measured frames run at normal speed.
    LevelConfig::SetACC(true);
    auto reach = [&](auto done) {
        for (int i = 0; i < 60 * 600 && !done(); ++i) engine::Engine::Tick(kFrame);
        return done();
    };
    if (phase == 1) {
        dynamic_cast<SlotState*>(slot->stateMachine()->CurrentState())->Spin_Click();
        engine::Engine::Tick(kFrame);
    } else if (phase == 2) {
        // Spins until one wins, then waits for the replay of its lines.
        bool ok = false;
        for (int attempt = 0; attempt < 200 && !ok; ++attempt) {
            if (auto* idle = dynamic_cast<SlotState*>(slot->stateMachine()->CurrentState())) idle->Spin_Click();
            reach([&] { return !slot->ReelsSpin(); });
            ok = StateName(slot) == "FreeInputWinState" && slot->controls->FreeSpins() == 0;
        }
        if (!ok) {
            state.SkipWithError("no winning spin");
            return;
        }
    }
    LevelConfig::SetACC(false);
    std::size_t allocations = 0;
    long frames = 0;
    double paused = 0;  // seconds spent restarting spins, outside the timing
    const idleframe::LoopClock clock;
    for (auto _ : state) {
        // Keep the reels turning: a spin that stops is restarted outside the timing.
        if (phase == 1 && !slot->ReelsSpin()) {
            const double pauseStart = idleframe::LoopClock::Now();
            state.PauseTiming();
            PlayerData::I().SetMyDice(10);
            if (auto* s = dynamic_cast<SlotState*>(slot->stateMachine()->CurrentState())) s->Spin_Click();
            state.ResumeTiming();
            paused += idleframe::LoopClock::Now() - pauseStart;
        }
        const std::size_t before = benchalloc::count.load();
        engine::Engine::Tick(kFrame);
        allocations += benchalloc::count.load() - before;
        ++frames;
    }
    const double seconds =
        clock.SecondsPer(state.iterations()) - paused / static_cast<double>(std::max<long>(frames, 1));
    if (phase == 0) idleframe::IdleSeconds() = seconds;
    static const char* const kNames[] = {"BM_Frame/0 (idle)", "BM_Frame/1 (spinning)", "BM_Frame/2 (win show)"};
    idleframe::Record(state, kNames[phase], seconds, 0);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    engine::Engine::Reset();
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return idleframe::Main(argc, argv); }
