// Hit-testing a UI tree of about a thousand graphics: one ray cast at a point, and a whole frame
// of the event system with a moving pointer, with the heap allocations each makes (the aim is none).
// Times are printed as multiples of the shipped machine's idle frame, measured first in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "IdleFrame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

BENCHMARK(idleframe::BM_IdleFrame)->Unit(benchmark::kMicrosecond);

constexpr int kPanels = 10;
constexpr int kRows = 10;
constexpr int kCells = 10;  // kPanels x kRows x kCells images

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    auto* rt = dynamic_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A grid of panels over the screen; each panel has rows of cells.
EventSystem* BuildTree() {
    Engine::Reset();
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    for (int p = 0; p < kPanels; ++p) {
        RectTransform* panel = Rect("Panel", canvasGo->transform(), {1000, 180}, {0, -900.f + 180.f * p + 90.f});
        panel->gameObject()->AddComponent<Image>();
        for (int r = 0; r < kRows; ++r) {
            RectTransform* row = Rect("Row", panel, {1000, 18}, {0, -90.f + 18.f * r + 9.f});
            for (int c = 0; c < kCells; ++c) {
                Rect("Cell", row, {100, 18}, {-500.f + 100.f * c + 50.f, 0})->gameObject()->AddComponent<Image>();
            }
        }
    }
    Engine::Tick(1.f / 60.f);
    return events;
}

void BM_RaycastAll(benchmark::State& state) {
    EventSystem* events = BuildTree();
    PointerEventData data(events);
    data.position = {540, 960};
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);  // the lists reach their size
    const std::size_t before = benchalloc::count.load();
    const idleframe::LoopClock clock;
    for (auto _ : state) {
        events->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    idleframe::Record(state, "BM_RaycastAll", clock.SecondsPer(state.iterations()), 3);
    state.counters["hits"] = static_cast<double>(results.size());
    state.counters["allocs/cast"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_RaycastAll);

void BM_EventSystemFrame(benchmark::State& state) {
    BuildTree();
    float x = 100;
    for (int i = 0; i < 200; ++i) {  // warm up: every list reaches its size
        x = x > 1000 ? 100 : x + 7;
        InputFeed::PointerMove({x, 960});
        Engine::Tick(1.f / 60.f);
    }
    const std::size_t before = benchalloc::count.load();
    const idleframe::LoopClock clock;
    for (auto _ : state) {
        x = x > 1000 ? 100 : x + 7;
        InputFeed::PointerMove({x, 960});
        Engine::Tick(1.f / 60.f);
    }
    idleframe::Record(state, "BM_EventSystemFrame", clock.SecondsPer(state.iterations()), 2);
    state.counters["allocs/frame"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_EventSystemFrame);

}  // namespace

int main(int argc, char** argv) { return idleframe::Main(argc, argv); }
