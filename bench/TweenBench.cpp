// Cost of one frame with many running tweens, and heap allocations in a steady frame (expected 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Both benchmarks follow one scheme: reset the engine, start n endless tweens or sequences, run a
// few warm-up frames, then time single ticks and average the heap allocations over them. Endless
// loops keep the load the same however many iterations the library picks.
constexpr float kFrame = 1.f / 60.f;
// Frames run before the allocation counter is read, to keep start-up work out of the steady
// figure.
constexpr int kWarmUpFrames = 3;

// Endless yoyo moves on n transforms, so every frame steps all of them.
void BM_TransformTweensFrame(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::Transform* t = engine::GameObject::Create("Mover")->transform();
        // Durations cycle through seven values from 1.0 to 1.6 seconds, so the moves do not all
        // turn round on the same frame.
        engine::MoveTo(t, {static_cast<float>(i), 10, 0}, 1.f + (i % 7) * 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Tick(kFrame);
    const std::size_t before = benchalloc::count.load();
    for (auto _ : state) engine::Engine::Tick(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = engine::Tweens::TotalActiveTweens();
    engine::Engine::Reset();
}
BENCHMARK(BM_TransformTweensFrame)->Arg(1000)->Arg(10000);

// Float tweens through getters and setters inside endless sequences.
void BM_ValueSequencesFrame(benchmark::State& state) {
    engine::Engine::Reset();
    const int n = static_cast<int>(state.range(0));
    // Sized once and never resized, because the lambdas below keep pointers to its elements. The
    // closing Reset runs while it is still alive.
    std::vector<float> values(n);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        // One cycle lasts a second, 60 frames: up to 1 in half a second, an empty callback, then
        // back to 0.
        engine::Tweens::Sequence()
            .Append(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f))
            .AppendCallback([] {})
            .Append(engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 0.f, 0.5f))
            .SetLoops(-1);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Tick(kFrame);
    const std::size_t before = benchalloc::count.load();
    for (auto _ : state) engine::Engine::Tick(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    engine::Engine::Reset();
}
BENCHMARK(BM_ValueSequencesFrame)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
