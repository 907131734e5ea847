// The shipped machine played through its state machine, headless: whole auto-spin rounds per
// second at time scale 100 (accelerated mode on), and the cost and heap allocations of single
// frames at normal speed while idle, while the reels spin and while the win show replays its lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "AllocCounter.h"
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
#include "shell/ShellServices.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SpinStates.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kScene = "Slot";

SlotController* Boot() {
    engine::Engine::Reset();
    engine::Resources::SetRoot(SLOT_ASSET_DIR);
    engine::Prefs::UseInMemory();
    PlayerData::I().Load();
    engine::Random::InitState(11);
    engine::SceneLoader::Register();
    ShellServices::Register();
    if (!engine::SceneManager::LoadScene(kScene)) return nullptr;
    for (int i = 0; i < 2; ++i) engine::Engine::Tick(kFrame);
    return SlotController::CurrentSlot();
}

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
    for (auto _ : state) {
        // Keep the reels turning: a spin that stops is restarted outside the timing.
        if (phase == 1 && !slot->ReelsSpin()) {
            state.PauseTiming();
            PlayerData::I().SetMyDice(10);
            if (auto* s = dynamic_cast<SlotState*>(slot->stateMachine()->CurrentState())) s->Spin_Click();
            state.ResumeTiming();
        }
        const std::size_t before = benchalloc::count.load();
        engine::Engine::Tick(kFrame);
        allocations += benchalloc::count.load() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    engine::Engine::Reset();
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
