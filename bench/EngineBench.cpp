// Frame cost of the engine's loop with many behaviours and many waiting routines, and the heap
// allocations a steady frame makes (the aim is none).
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.f; }
};

// Adds nothing to Behaviour; it gives the routine benchmark a component on which to call
// StartCoroutine.
class Host : public engine::Behaviour {};

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Engine::Reset();
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("S")->AddComponent<Spinner>();
    engine::Engine::Tick(1.f / 60.f);  // Start
    // Read after the first tick, so creating the n objects and their first frame stay out of
    // allocs/frame.
    std::size_t before = benchalloc::count.load();
    for (auto _ : state) engine::Engine::Tick(1.f / 60.f);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    // Complexity() fits the frame time against this n over the 1000 and 10000 runs.
    state.SetComplexityN(n);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Complexity();

engine::Routine Waiter(double seconds) {
    for (;;) co_await engine::WaitForSeconds(seconds);
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Engine::Reset();
    const auto n = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    // A wait of 1e9 seconds, about 31 years, does not run out here, so the measured frames meet n
    // routines that stay suspended.
    for (int i = 0; i < n; ++i) host->StartCoroutine(Waiter(1e9));
    // Takes the routines' first frame before the allocation count is read.
    engine::Engine::Tick(1.f / 60.f);
    std::size_t before = benchalloc::count.load();
    for (auto _ : state) engine::Engine::Tick(1.f / 60.f);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.SetComplexityN(n);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
