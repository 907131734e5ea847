// Evaluation of one spin of a 5 x 3 machine, as the spin round runs it once the reels have stopped:
// every ray caster finds its symbol, the wild feature collects the wilds, the jackpot grows, then
// the win search over the selected lines with the scatter and jackpot checks. range(0) is the line
// count (20 or every one of the 243 caster combinations); reported in spins per second with heap
// allocations per spin. Then the developer tools' full enumeration of the shipped machine (every
// combination of its strips through the calculated evaluation), in combinations per second. Times
// are printed as multiples of the shipped machine's idle frame, measured first in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocCounter.h"
#include "IdleFrame.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/GameScheduler.h"
#include "slot/core/ExpandingWildFeature.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/PayLine.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SlotSymbol.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace {

// Measures two kinds of work against an idle frame, which is registered first so that it runs
// before the others. Build assembles a small machine in code, and the spin benchmark then repeats
// reset, start event, end event and win search on it without ticking a frame. The enumeration
// benchmark boots the shipped machine instead and calls CalcWin. Both work on the engine's global
// state and reset it after measuring, so nothing is meant to carry over from one benchmark to the
// next.
BENCHMARK(idleframe::BM_IdleFrame)->Unit(benchmark::kMicrosecond);

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kTiles = 30;
constexpr float kFrame = 1.f / 60.f;
// One strip of ten icons (8 the scatter, 9 the wild), turned per reel so the window shows zeros,
// fours and ones on most reels and a wild on the middle one.
const std::vector<int> kStrip{7, 2, 9, 0, 4, 1, 8, 3, 6, 5};
// Offset into kStrip for each reel: a turn of 3 makes a reel's order begin 0, 4, 1, 8, while the
// middle reel's 2 makes it begin 9, 0, 4, 1.
const int kTurns[kReels] = {3, 3, 2, 3, 3};

// Adds no behaviour of its own; it gives GameScheduler::Init a concrete component to be started
// with.
class Host : public engine::Behaviour {};

// The multiplier is set after construction because the constructor call takes only the line, the
// pay and the free spins.
PayLine Row(std::vector<int> line, int pay, int freeSpins, int payMult = 1) {
    PayLine row(std::move(line), pay, freeSpins);
    row.payMult = payMult;
    return row;
}

// Plain pointers to two components of the same root object. It owns neither, so use them only
// before the next Engine::Reset.
struct Machine {
    SlotController* slot = nullptr;
    WinController* win = nullptr;
};

// Builds the machine in dependency order: global services, icons and pay rows, reels with their
// ray casters, then the panel's components, and last the steps that read all of these. The fixed
// random seed keeps runs comparable.
Machine Build(int lineCount) {
    engine::Engine::Reset();
    engine::Prefs::UseInMemory();
    PlayerData::I().Load();
    engine::Random::InitState(7);
    GameScheduler::Init(engine::GameObject::Create("SchedulerHost")->AddComponent<Host>());

    engine::GameObject* root = engine::GameObject::Create("Machine");
    auto* slot = root->AddComponent<SlotController>();
    slot->machineID = "bench";
    for (int i = 0; i < 10; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "s" + std::to_string(i);
        slot->slotIcons.emplace_back(sprite, std::vector<engine::Ref<WinSymbolBehavior>>{}, true);
    }
    // These ids are positions in slotIcons and also the values used in kStrip, so the three must
    // change together.
    slot->scatter_id = 8;
    slot->wild_id = 9;
    slot->useWild = true;
    slot->useScatter = true;
    slot->tilesCount = kTiles;
    // The rows mix plain coins, coins with a multiplier, coins with free spins, and free spins
    // without coins, so the search meets each kind of prize. Symbol 0 has rows for three, four and
    // five in a line.
    slot->payTable = {Row({0, 0, 0, -1, -1}, 10, 0),    Row({0, 0, 0, 0, -1}, 40, 0), Row({0, 0, 0, 0, 0}, 100, 0),
                      Row({1, 1, 1, -1, -1}, 20, 0, 2), Row({2, 2, 2, 2, 2}, 200, 3), Row({4, 4, 4, -1, -1}, 0, 5),
                      Row({3, 3, 3, -1, -1}, 15, 0, 3)};
    ScatterPay three;
    three.scattersCount = 3;
    three.pay = 5;
    three.freeSpins = 10;
    slot->scatterPayTable = {three};

    // The tile is switched off before it gets its components, as it serves only as the template
    // handed to BuildReel.
    engine::GameObject* tile = engine::GameObject::Create("Tile");
    tile->SetActive(false);
    auto* renderer = tile->AddComponent<engine::SpriteRenderer>();
    tile->AddComponent<engine::BoxCollider2D>()->size = {3.f, 3.13f};
    tile->AddComponent<SlotSymbol>()->sR = renderer;
    slot->tileTemplate = tile;

    // Angle between neighbouring tiles in radians: 360 / 30 is 12 degrees, about 0.209.
    const float step = 360.f / static_cast<float>(kTiles) * 0.017453292f;
    // Distance from the centre of a 30-sided drum to the middle of a side, each side being one
    // tile height plus 0.35: 1.74 / tan(6 degrees) is about 16.56. The 3.13 must match the
    // collider height above.
    const float radius = (3.13f + 0.35f) * 0.5f / std::tan(step / 2.f);
    for (int r = 0; r < kReels; ++r) {
        engine::GameObject* reelObject = engine::GameObject::Create("Reel" + std::to_string(r), root->transform());
        // Reels stand 4 units apart and tiles are 3 wide, which leaves a gap of 1 between
        // neighbouring colliders.
        reelObject->transform()->SetLocalPosition({4.f * static_cast<float>(r), 0.f, 0.f});
        auto* reel = reelObject->AddComponent<SlotGroupBehavior>();
        for (std::size_t i = 0; i < kStrip.size(); ++i)
            reel->symbOrder.push_back(kStrip[(i + kTurns[r]) % kStrip.size()]);
        for (int row = 0; row < kRows; ++row) {
            engine::GameObject* probe = engine::GameObject::Create("Ray", reelObject->transform());
            // Rows run from top to bottom: row 0 sits at about +3.44, row 1 at 0 and row 2 at
            // -3.44. The sine gives the height of a tile one step round the drum, slightly less
            // than the 3.48 spacing along its sides.
            probe->transform()->SetLocalPosition({0.f, radius * std::sin(static_cast<float>(1 - row) * step), 0.f});
            reel->rayCasters.emplace_back(probe->AddComponent<RayCaster>());
        }
        slot->slotGroupsBeh.emplace_back(reel);
    }

    engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
    // The panel stays inactive while the controls, lines and jackpot are added, so none of them is
    // active before its slot and controls fields are set.
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* controls = panel->AddComponent<SlotControls>();
    slot->controls = controls;
    auto* lines = engine::GameObject::Create("Lines", panel->transform())->AddComponent<LinesController>();
    lines->slot = slot;
    lines->controls = controls;
    controls->linesController = lines;
    std::vector<int> counts(kReels, kRows);
    const auto combinations = LinesController::GetCombinations(counts);
    // Five reels of three rows give 3^5 = 243 combinations. A request for that many leaves the
    // lines to the controller's flag; a smaller one builds them by hand below.
    if (lineCount >= static_cast<int>(combinations.size())) {
        lines->createAllPossibleLines = true;
    } else {
        for (int n = 0; n < lineCount; ++n) {
            auto* line = engine::GameObject::Create("Line", lines->transform())->AddComponent<LineBehavior>();
            line->number = n + 1;
            // Spread over the combinations so the lines differ in more than the last reel.
            const auto& combo = combinations[static_cast<std::size_t>(n * 12 % combinations.size())];
            // Combination entries count rows from 1, hence the subtraction: entry 1 picks the top
            // ray caster, index 0.
            for (int r = 0; r < kReels; ++r) {
                line->rayCasters.push_back(slot->slotGroupsBeh[static_cast<std::size_t>(r)]
                                               ->rayCasters[static_cast<std::size_t>(combo[r] - 1)]);
            }
        }
    }
    auto* jackPot = engine::GameObject::Create("Mini", panel->transform())->AddComponent<JackPot>();
    jackPot->jpName = "mini";
    jackPot->slot = slot;
    jackPot->controls = controls;
    jackPot->jp_symbol_id = 5;
    jackPot->symbolsCount = 3;

    auto* feature = root->AddComponent<ExpandingWildFeature>();  // no template: collects the wilds only
    slot->wildFeature = feature;
    auto* win = root->AddComponent<WinController>();
    win->linesController = lines;
    slot->winController = win;

    // Reels can be built only now, with their symbol order and ray casters filled in; the full pay
    // table follows, once the wild settings and reels are in place.
    for (const auto& reel : slot->slotGroupsBeh) {
        reel->ResetNext();
        reel->BuildReel(slot->slotIcons, kTiles, tile);
    }
    slot->CreateFullPayTable();
    feature->InitStart();
    panel->SetActive(true);
    // The panel goes through three frames after being switched on, and only then does the win
    // controller initialise itself from the slot.
    for (int i = 0; i < 3; ++i) engine::Engine::Tick(kFrame);
    win->InitFromSlot();
    return {slot, win};
}

void BM_EvaluateSpin(benchmark::State& state) {
    const Machine m = Build(static_cast<int>(state.range(0)));
    std::vector<engine::Ref<JackPot>> jackPots;
    bool lineWin = false;
    bool scatterWin = false;
    std::int64_t coins = 0;
    // The order matters: the previous win is cleared first, and the end event must precede the
    // search because the symbols are found then. The final coins are the win times the pay
    // multiplier. With no frame ticked, the reels stand still between calls.
    auto spin = [&] {
        m.win->ResetWin();
        m.slot->StartSpinEvent.Invoke();
        m.slot->RaiseEndSpinEvent();
        m.win->SearchWin();
        m.win->HasAnyWin(lineWin, scatterWin, jackPots);
        coins = m.win->GetWinCoins() * m.win->GetPayMultiplier();
    };
    // One spin runs before the counter is read, so allocations made only on first use stay out of
    // the average.
    spin();
    const std::size_t before = benchalloc::count.load();
    const idleframe::LoopClock clock;
    for (auto _ : state) {
        spin();
        benchmark::DoNotOptimize(coins);
    }
    const double seconds = clock.SecondsPer(state.iterations());
    // Any argument other than 20 is recorded under the 243 name, so another line count needs its
    // own label here.
    const bool twenty = state.range(0) == 20;
    idleframe::Record(state, twenty ? "BM_EvaluateSpin/20" : "BM_EvaluateSpin/243", seconds, twenty ? 2 : 0);
    state.counters["allocs/spin"] =
        static_cast<double>(benchalloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["spins/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["winning lines"] = static_cast<double>(m.win->GetWinLinesCount());
    engine::Engine::Reset();
}
BENCHMARK(BM_EvaluateSpin)->Arg(20)->Arg(243)->Unit(benchmark::kMicrosecond);

// SlotController::CalcWin over the shipped machine's 3,200,000 combinations.
void BM_FullEnumeration(benchmark::State& state) {
    SlotController* slot = idleframe::BootShippedMachine();
    if (!slot) {
        state.SkipWithError("the machine scene did not load");
        return;
    }
    // Summed over all iterations, in 64 bits because each pass adds millions.
    std::uint64_t combinations = 0;
    const std::size_t before = benchalloc::count.load();
    const idleframe::LoopClock clock;
    for (auto _ : state) {
        const SlotController::PayoutFigures f = slot->CalcWin();
        combinations += f.combinations;
        benchmark::DoNotOptimize(f.winSum);
    }
    // SecondsPer gives the time of one iteration; multiplying it back gives the total, to match
    // the summed combinations. For example, 3,200,000 combinations in 2 seconds make 1.6 million
    // per second.
    const double seconds = clock.SecondsPer(state.iterations()) * static_cast<double>(state.iterations());
    idleframe::RecordRate("BM_FullEnumeration", seconds > 0 ? static_cast<double>(combinations) / seconds : 0.0, 2e6);
    const auto allocations = static_cast<double>(benchalloc::count.load() - before);
    state.counters["combinations/s"] =
        benchmark::Counter(static_cast<double>(combinations), benchmark::Counter::kIsRate);
    state.counters["allocs/combination"] = combinations ? allocations / static_cast<double>(combinations) : 0.0;
    engine::Engine::Reset();
}
// Fixed at one iteration, since a single pass already covers every combination and the library
// would otherwise choose the count itself.
BENCHMARK(BM_FullEnumeration)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return idleframe::Main(argc, argv); }
