#pragma once
// The yardstick of the benchmarks: one idle frame of the shipped machine at normal speed (the
// frame SlotRoundBench reports as BM_Frame/0). Each program measures it in the same run, first,
// and reports its other figures as multiples of it, against their targets, after the run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/PlayerData.h"
#include "shell/ShellServices.h"
#include "slot/core/SlotController.h"

namespace idleframe {

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kScene = "Slot";

// Boots the shipped machine scene and runs two frames.
inline SlotController* BootShippedMachine() {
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

// Seconds of one idle frame as last measured; 0 before.
inline double& IdleSeconds() {
    static double seconds = 0;
    return seconds;
}

struct Figure {
    std::string name;
    double seconds;  // per iteration; for a rate, the rate per second
    double target;   // at most this many idle frames (for a rate: at least this rate); 0 for none
    bool rate = false;
};

inline std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

// Processor time of this thread in a benchmark loop, per iteration: the code under test is
// single-threaded and never waits, and unlike wall time this does not grow with the machine's
// load, so the ratios of one run stay comparable on a busy machine.
class LoopClock {
public:
    LoopClock() : start_(Now()) {}
    double SecondsPer(benchmark::IterationCount iterations) const {
        const double seconds = Now() - start_;
        return iterations > 0 ? seconds / static_cast<double>(iterations) : 0.0;
    }
    // Seconds of this thread's processor time so far.
    static double Now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

private:
    double start_;
};

// Keeps the figure of the benchmark's last (longest) run and shows it as a counter too.
inline void Record(benchmark::State& state, const std::string& name, double secondsPerIteration, double target) {
    auto& figures = Figures();
    bool found = false;
    for (Figure& f : figures) {
        if (f.name != name) continue;
        f.seconds = secondsPerIteration;
        found = true;
    }
    if (!found) figures.push_back(Figure{name, secondsPerIteration, target});
    if (IdleSeconds() > 0) state.counters["idle frames"] = secondsPerIteration / IdleSeconds();
}

// A throughput figure (per second), with the least it should reach.
inline void RecordRate(const std::string& name, double perSecond, double atLeast) {
    auto& figures = Figures();
    for (Figure& f : figures) {
        if (f.name != name) continue;
        f.seconds = perSecond;
        return;
    }
    figures.push_back(Figure{name, perSecond, atLeast, true});
}

// An idle frame at normal speed, as SlotRoundBench's BM_Frame/0 runs it.
inline void MeasureIdleFrame(benchmark::State& state, SlotController* slot) {
    if (!slot || !slot->controls) {
        state.SkipWithError("the machine scene did not load");
        return;
    }
    LevelConfig::SetACC(false);
    const LoopClock clock;
    for (auto _ : state) engine::Engine::Tick(kFrame);
    IdleSeconds() = clock.SecondsPer(state.iterations());
}

inline void BM_IdleFrame(benchmark::State& state) {
    MeasureIdleFrame(state, BootShippedMachine());
    engine::Engine::Reset();
}

// Prints every recorded figure in idle frames, with its target.
inline void PrintRatios() {
    const double idle = IdleSeconds();
    if (idle <= 0) {
        std::printf("no idle frame measured: run BM_IdleFrame (or BM_Frame/0) with the others\n");
        return;
    }
    std::printf("\nidle frame (shipped machine, BM_Frame/0): %.2f us of processor time\n", idle * 1e6);
    for (const Figure& f : Figures()) {
        if (f.rate) {
            std::printf("%-28s %14.0f /s (target at least %.0f: %s)\n", f.name.c_str(), f.seconds, f.target,
                        f.seconds >= f.target ? "met" : "missed");
            continue;
        }
        const double ratio = f.seconds / idle;
        if (f.target > 0) {
            std::printf("%-28s %10.2f us = %8.2f idle frames (target at most %.0f: %s)\n", f.name.c_str(),
                        f.seconds * 1e6, ratio, f.target, ratio <= f.target ? "met" : "missed");
        } else {
            std::printf("%-28s %10.2f us = %8.2f idle frames\n", f.name.c_str(), f.seconds * 1e6, ratio);
        }
    }
}

// A main that prints the ratios after the run.
inline int Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace idleframe
