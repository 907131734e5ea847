// The slot kit's own tween engine beside the engine's tweening package: cost of one frame with n
// running tweens, and heap allocations in a steady frame (expected 0 for both).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
// Frames run before the allocation count is read, so one-off work of freshly made tweens is not
// charged to the steady frames.
constexpr int kWarmUpFrames = 3;

// Gives seven lengths from 1.0 to 1.6 seconds, so the tweens do not all end a cycle in the same
// frame. For i = 9, 9 % 7 = 2 gives 1.2 seconds.
float Duration(int i) { return 1.f + static_cast<float>(i % 7) * 0.1f; }

template <class Setup>
void RunFrames(benchmark::State& state, Setup setup) {
    // The reset comes before setup so that the tweens of an earlier run do not add to this one's
    // frames. The closing reset runs while the caller's arrays, into which the tweens write, are
    // still alive.
    engine::Engine::Reset();
    setup(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Tick(kFrame);
    const std::size_t before = benchalloc::count.load();
    for (auto _ : state) engine::Engine::Tick(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(state.range(0));
    engine::Engine::Reset();
}

// Endless eased float tweens writing into an array.
void BM_KitValueTweensFrame(benchmark::State& state) {
    // Sized once and not resized afterwards, because each tween keeps a raw pointer to its own
    // element.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    RunFrames(state, [&values](int n) {
        engine::GameObject* owner = engine::GameObject::Create("Owner");
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            SimpleTween::Value(owner, 0.f, 1.f, Duration(i))
                .SetEase(EaseAnim::EaseInOutQuad)
                .SetCycled()
                .SetOnUpdate([v](float x) { *v = x; });
        }
    });
}
BENCHMARK(BM_KitValueTweensFrame)->Arg(1000)->Arg(10000);

void BM_EngineValueTweensFrame(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    RunFrames(state, [&values](int n) {
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            // The same range, easing and lengths as the kit's case, but the start value comes from
            // the getter, which reads the zero-filled array.
            engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, Duration(i))
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1);
        }
    });
}
BENCHMARK(BM_EngineValueTweensFrame)->Arg(1000)->Arg(10000);

// Endless moves of n objects.
void BM_KitMoveTweensFrame(benchmark::State& state) {
    RunFrames(state, [](int n) {
        for (int i = 0; i < n; ++i) {
            engine::GameObject* mover = engine::GameObject::Create("Mover");
            // Each mover has its own target: number 3 goes from (0, 0, 0) to (3, 10, 0).
            SimpleTween::Move(mover, engine::Vector3{}, engine::Vector3{static_cast<float>(i), 10, 0}, Duration(i))
                .SetCycled();
        }
    });
}
BENCHMARK(BM_KitMoveTweensFrame)->Arg(1000)->Arg(10000);

void BM_EngineMoveTweensFrame(benchmark::State& state) {
    RunFrames(state, [](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Transform* t = engine::GameObject::Create("Mover")->transform();
            // Only the target and the length are passed here, while the kit's call above also
            // names the start.
            engine::MoveTo(t, {static_cast<float>(i), 10, 0}, Duration(i)).SetLoops(-1);
        }
    });
}
BENCHMARK(BM_EngineMoveTweensFrame)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
