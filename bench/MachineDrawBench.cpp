// The frame time of the machine's screen at 1080 x 1920 drawn by the software renderer, and the
// engine's own share of it (the frame loop's Tick against the drawing of the picture). The machine
// is idle in one case and spinning its reels in auto-play in the other.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/display/OffscreenDisplay.h"
#include "engine/display/SceneDrawer.h"
#include "foundation/data/PlayerData.h"
#include "shell/ShellServices.h"
#include "slot/core/SlotController.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kStartFrames = 2;
constexpr int kAutoSpins = 100000;

// The benchmark library may call this several times with growing iteration counts, so each call
// builds the engine, display and scene anew and takes them down at the end.
void DrawMachine(benchmark::State& state, bool spinning) {
    Engine::Reset();
    Prefs::UseInMemory();
    PlayerData::I().Load();
    // A fixed seed starts the random sequence at the same point in each call, which keeps spinning
    // runs comparable.
    Random::InitState(1);
    Resources::SetRoot(SLOT_ASSET_DIR);
    auto display = display::OffscreenDisplay::Open(Screen::kDefaultWidth, Screen::kDefaultHeight);
    SceneLoader::Register();
    ShellServices::Register();
    if (!display || !SceneManager::LoadScene("Slot")) {
        state.SkipWithError("the machine scene could not be drawn");
        return;
    }
    // These frames let the scene start before auto-play is asked for, and they stay outside the
    // measured loop.
    for (int i = 0; i < kStartFrames; ++i) Engine::Tick(kFrameSeconds);
    if (spinning && SlotController::CurrentSlot()) SlotController::CurrentSlot()->Test(kAutoSpins);

    double tickSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Engine::Tick(kFrameSeconds);
        // One reading both ends the tick's part and begins the drawing's part, so no time falls
        // between the two sums.
        const auto ticked = Clock::now();
        display->Present();
        const auto drawn = Clock::now();
        tickSeconds += std::chrono::duration<double>(ticked - start).count();
        drawSeconds += std::chrono::duration<double>(drawn - ticked).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1e3 * tickSeconds / frames;
    state.counters["draw_ms"] = 1e3 * drawSeconds / frames;
    // A fraction from 0 to 1: 1 ms of ticking and 3 ms of drawing per frame give 0.25.
    state.counters["engine_share"] = tickSeconds / (tickSeconds + drawSeconds);
    // These two describe the last picture drawn, unlike the times above, which are averages over
    // the whole run.
    state.counters["items"] = static_cast<double>(display->drawer().lastItemCount());
    state.counters["triangles"] = static_cast<double>(display->drawer().lastTriangleCount());
    Engine::Reset();
    display.reset();
}

void BM_MachineScreenIdle(benchmark::State& state) { DrawMachine(state, false); }
void BM_MachineScreenSpinning(benchmark::State& state) { DrawMachine(state, true); }

BENCHMARK(BM_MachineScreenIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MachineScreenSpinning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
