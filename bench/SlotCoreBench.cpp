// The reel stop generator's per-frame draw (steady frames must allocate nothing) and the working
// pay table's construction (every row with its wild variants) for a large table.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "slot/core/PayLine.h"
#include "slot/core/ReelStopGenerator.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotIcon.h"

namespace {

constexpr int kReels = 5;
constexpr int kIcons = 12;

// One draw of every reel, as the slot controller does each frame; range(0) is the strip length.
void DrawFrames(benchmark::State& state, RNGType type) {
    engine::Random::InitState(1);
    const std::vector<std::vector<int>> strips(kReels, std::vector<int>(static_cast<std::size_t>(state.range(0)), 0));
    std::vector<ReelData> reels;
    for (const auto& strip : strips) reels.emplace_back(&strip);
    ReelStopGenerator generator(type, reels);
    generator.Update();
    const std::size_t before = benchalloc::count.load();
    for (auto _ : state) {
        generator.Update();
        benchmark::DoNotOptimize(generator.GetRandSymbols().data());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
}

void BM_StopGeneratorEngineDraw(benchmark::State& state) { DrawFrames(state, RNGType::EngineRandom); }
BENCHMARK(BM_StopGeneratorEngineDraw)->Arg(30)->Arg(300);

void BM_StopGeneratorTwisterDraw(benchmark::State& state) { DrawFrames(state, RNGType::MersenneTwister); }
BENCHMARK(BM_StopGeneratorTwisterDraw)->Arg(30)->Arg(300);

// range(0) pay rows of three to five symbols over five reels, wilds on, wild in first position
// as range(1) says.
void BM_FullPayTable(benchmark::State& state) {
    engine::Engine::Reset();
    auto* slot = engine::GameObject::Create("Machine")->AddComponent<SlotController>();
    for (int i = 0; i < kIcons; ++i)
        slot->slotIcons.emplace_back(nullptr, std::vector<engine::Ref<WinSymbolBehavior>>{}, true);
    slot->wild_id = kIcons - 1;
    slot->useWild = true;
    slot->useWildInFirstPosition = state.range(1) != 0;
    for (int r = 0; r < kReels; ++r) {
        slot->slotGroupsBeh.emplace_back(engine::GameObject::Create("Reel")->AddComponent<SlotGroupBehavior>());
    }
    const int rows = static_cast<int>(state.range(0));
    for (int k = 0; k < rows; ++k) {
        const int symbol = k % (kIcons - 1);
        const int length = 3 + k % 3;
        std::vector<int> line(PayLine::kLineLength, PayLine::kAnySymbol);
        for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = symbol;
        slot->payTable.emplace_back(line, 10 * length, 0);
    }
    std::size_t fullRows = 0;
    const std::size_t before = benchalloc::count.load();
    for (auto _ : state) {
        slot->CreateFullPayTable();
        fullRows = slot->fullPayTable.size();
        benchmark::DoNotOptimize(slot->fullPayTable.data());
    }
    state.counters["allocs/build"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(fullRows);
    engine::Engine::Reset();
}
BENCHMARK(BM_FullPayTable)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
