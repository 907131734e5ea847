// The slot controller's developer tools: payout measurement over predicted ids, and the pay and
// probability tables.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/text/TextOf.h"
#include "foundation/util/GameLog.h"
#include "slot/core/AutoSpinButtonBehavior.h"
#include "slot/core/GameConstants.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/MersenneTwister.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotEvaluator.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/Triple.h"
#include "slot/core/TripleComboCounter.h"
#include "slot/core/WinController.h"
#include "slot/presentation/lines/LinesController.h"

namespace {

// The line bets a paid spin costs: its TotalBet at BetLevel 1.
double SpinCost() { return static_cast<double>(GameConstants::kBetTable[0]); }

// An empty sample gives 0 instead of dividing by zero, so the averages stay finite when no
// combination was evaluated.
double PerCombination(double sum, std::uint64_t count) { return count ? sum / static_cast<double>(count) : 0.0; }

// The lines the calculated search evaluates: those of the lines controller active in themselves.
int EvaluatedLines(const WinController& win) {
    // Without a lines controller the count is 0, and callers that divide by it must check for
    // that.
    const LinesController* lines = win.linesController.Get();
    if (!lines) return 0;
    // Empty line references are skipped, and a line counts by its own active flag, whatever the
    // state of its parents.
    return static_cast<int>(std::count_if(lines->Lines().begin(), lines->Lines().end(),
                                          [](const auto& line) { return line && line->gameObject()->activeSelf(); }));
}

// Every reel with its triples built from its current strip; false when a reel is missing or has
// no strip (a combination needs one triple of every reel).
bool PrepareTriples(SlotController& slot, std::vector<SlotGroupBehavior*>& reels) {
    // The list is filled as the loop goes, so after a false result it may hold only the first few
    // reels and must not be used.
    reels.clear();
    for (const auto& ref : slot.slotGroupsBeh) {
        SlotGroupBehavior* reel = ref.Get();
        if (!reel) return false;
        // Rebuilding the triples can invalidate pointers into a reel's previous ones, so no
        // TripleCombo should be kept across this call.
        reel->CreateTriples();
        if (reel->triples.empty()) return false;
        reels.push_back(reel);
    }
    return !reels.empty();
}

// Line win and scatter results of one combination, as the calculated evaluation gives them.
struct ComboResult {
    // The multipliers start at 1, not 0, because Win() multiplies by both: a neutral result must
    // leave the pays unchanged.
    std::int64_t freeSpins = 0, pay = 0, payMult = 1, scatterFreeSpins = 0, scatterPay = 0, scatterPayMult = 1;

    ComboResult() = default;
    explicit ComboResult(const SlotEvaluator::Result& r)
        : freeSpins(r.freeSpins),
          pay(r.pay),
          payMult(r.payMult),
          scatterFreeSpins(r.scatterFreeSpins),
          scatterPay(r.scatterPay),
          scatterPayMult(r.scatterPayMult) {}
    // Both multipliers apply to line pay and scatter pay alike. With pay 20, scatterPay 5, payMult
    // 2 and scatterPayMult 3, Win() is 25 x 6 = 150.
    double Multiplier() const { return static_cast<double>(payMult) * static_cast<double>(scatterPayMult); }
    // (line pay + scatter pay) x multipliers, in line bets.
    double Win() const { return static_cast<double>(pay + scatterPay) * Multiplier(); }
    std::int64_t AllFreeSpins() const { return freeSpins + scatterFreeSpins; }
};

// The tight loops run on the evaluator's arrays; the last combination then goes through the
// casters and lines once, so they are left as the evaluation of that combination leaves them.
void ApplyLastCombination(SlotController& slot, const std::vector<int>& windows) {
    SlotController::TripleCombo combo;
    for (std::size_t r = 0; r < windows.size() && r < slot.slotGroupsBeh.size(); ++r) {
        const SlotGroupBehavior* reel = slot.slotGroupsBeh[r].Get();
        // A window index outside the reel's triples abandons the whole step before anything is
        // applied, so casters never receive part of a combination from here.
        if (!reel || windows[r] < 0 || windows[r] >= static_cast<int>(reel->triples.size())) return;
        combo.push_back(&reel->triples[static_cast<std::size_t>(windows[r])]);
    }
    ComboResult ignored;
    // Only the side effects on casters and lines are wanted here. The eight figures of this
    // combination were already added up by the caller, so the outputs are dropped.
    slot.CalcWin(combo, 0, ignored.freeSpins, ignored.pay, ignored.payMult, ignored.scatterFreeSpins,
                 ignored.scatterPay, ignored.scatterPayMult);
}

// draw(n) gives a uniform index in [0, n).
template <class Draw>
SlotController::TestWinFigures RunTestWin(SlotController& slot, int spins, Draw draw) {
    // Simulates the given number of spins, drawing one window per reel and evaluating it. The
    // early exits return default figures, so zero spins in the result means that nothing was
    // measured.
    SlotController::TestWinFigures figures;
    WinController* win = slot.winController.Get();
    if (!win) {
        GameLog::LogWarning(SlotController::kNoWinController);
        return figures;
    }
    slot.Measure(SlotController::kTestWinMeasure, [&] {
        // The win controller has to be initialised from the slot before its lines are counted,
        // since the bet per spin is derived from that count.
        win->InitFromSlot();
        const int lines = EvaluatedLines(*win);
        const double bet = slot.testLineBet * lines;
        GameLog::Log(SlotController::kBetPerSpinLog, bet);
        SlotEvaluator evaluator;
        // Leaving the lambda here still lets Measure log its time, and the figures stay at their
        // defaults.
        if (!evaluator.Build(slot)) {
            GameLog::LogWarning(SlotController::kNoCombos);
            return;
        }
        std::vector<int> windows(static_cast<std::size_t>(evaluator.ReelsCount()), 0);
        std::int64_t bank = 0;  // free spins left
        for (int s = 0; s < spins; ++s) {
            // Reels are drawn in index order, one draw each. With a seeded generator that order is
            // part of the result: changing it gives other figures for the same seed.
            for (std::size_t i = 0; i < windows.size(); ++i)
                windows[i] = draw(evaluator.WindowsCount(static_cast<int>(i)));
            // The bank is tested before this spin's own free spins are added, so a spin that wins
            // free spins is still paid for when the bank was empty.
            if (bank < 1) {
                figures.betSum += bet;
                ++figures.paidSpins;
            }
            const ComboResult r(evaluator.Evaluate(windows.data()));
            // A free spin uses up one from the bank, then new ones are added. A bank of 1 with 3
            // won becomes 1 - 1 + 3 = 3; an empty bank with 5 won becomes 5.
            bank = bank - (bank > 0 ? 1 : 0) + r.AllFreeSpins();
            // Line pay is scaled by the line bet, scatter pay by the bet of all evaluated lines.
            // With a line bet of 2, 10 lines, pay 5 and scatterPay 3 this adds 2 x 5 + 20 x 3 =
            // 70. Multipliers are not part of this sum.
            figures.winSum += slot.testLineBet * static_cast<double>(r.pay) +
                              slot.testLineBet * lines * static_cast<double>(r.scatterPay);
            // Kept beside winSum in a different unit: line bets with the multipliers applied,
            // independent of testLineBet. TestWinFigures::ReturnToPlayer reads this one, the
            // payout below reads winSum.
            figures.gameWinSum += r.Win();
            if (r.pay > 0 || r.scatterPay > 0 || r.AllFreeSpins() > 0) ++figures.winningSpins;
        }
        // With no spins, the windows were never drawn and there is no last combination to show.
        if (spins > 0) ApplyLastCombination(slot, windows);
        figures.spins = spins;
        // A percentage of the stake; it stays 0 when nothing was staked, as with no active line.
        figures.payout = figures.betSum > 0 ? static_cast<float>(figures.winSum / figures.betSum * 100.0) : 0.f;
        GameLog::Log(SlotController::kTestWinLog, figures.spins, figures.winSum, figures.betSum, figures.winningSpins,
                     figures.payout);
    });
    return figures;
}

}  // namespace

double SlotController::PayoutFigures::MeanWin() const { return PerCombination(winSum, combinations); }

double SlotController::PayoutFigures::MeanFreeSpins() const { return PerCombination(freeSpinsSum, combinations); }

double SlotController::PayoutFigures::ReturnToPlayer(bool withFreeSpins) const {
    const double perSpin = MeanWin() / SpinCost();
    if (!withFreeSpins) return perSpin;
    const double freeSpins = MeanFreeSpins();
    return freeSpins < 1.0 ? perSpin / (1.0 - freeSpins) : std::numeric_limits<double>::infinity();
}

// Wins from free spins count in the numerator while only paid spins count as cost, so the free
// spins' value is already included. With a spin cost of 20, 1000 paid spins and a gameWinSum of
// 19000 give 0.95.
double SlotController::TestWinFigures::ReturnToPlayer() const {
    return paidSpins > 0 ? gameWinSum / (paidSpins * SpinCost()) : 0.0;
}

double SlotController::Measure(std::string_view message, const std::function<void()>& action) const {
    // The steady clock is used because it never runs backwards, so a change of the system time
    // cannot distort the measurement.
    const auto start = std::chrono::steady_clock::now();
    if (action) action();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long ms = std::llround(seconds * 1000.0);
    char elapsed[48];
    // Splits the milliseconds into hours, minutes, seconds and hundredths: 3,723,450 ms gives 1,
    // 2, 3 and 45. The format constant must take four ints in this order.
    std::snprintf(elapsed, sizeof elapsed, kMeasureTimeFormat, static_cast<int>(ms / 3'600'000),
                  static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000 / 10));
    GameLog::Log(std::string(message) + std::string(kMeasureSeparator) + elapsed);
    return seconds;
}

// Walks through every combination of one triple per reel and returns how many there were, or 0
// when a reel cannot supply triples. An empty visitor is allowed and just counts.
std::uint64_t SlotController::CreatTripleCombos(const std::function<void(const TripleCombo&)>& visitor) {
    std::uint64_t count = 0;
    Measure(kCombosMeasure, [&] {
        std::vector<SlotGroupBehavior*> reels;
        if (!PrepareTriples(*this, reels)) {
            GameLog::LogWarning(kNoCombos);
            return;
        }
        TripleComboCounter counter(slotGroupsBeh);
        // One vector is reused for all visits and holds pointers into the reels' triples. A
        // visitor that wants to keep a combination must copy it, and the pointers last only until
        // those triples are rebuilt.
        TripleCombo combo(reels.size());
        // The counter's starting position is itself a combination, so it is visited before the
        // first advance. PrepareTriples has ensured that each reel has at least one triple to
        // index.
        do {
            for (std::size_t i = 0; i < reels.size(); ++i)
                combo[i] = &reels[i]->triples[static_cast<std::size_t>(counter.digits[i])];
            if (visitor) visitor(combo);
            ++count;
        } while (counter.NextCombo());
    });
    GameLog::Log(kCombosLog, count);
    return count;
}

void SlotController::SetTriples(const TripleCombo& combination) {
    for (std::size_t i = 0; i < combination.size() && i < slotGroupsBeh.size(); ++i) {
        const SlotGroupBehavior* reel = slotGroupsBeh[i].Get();
        const Triple* triple = combination[i];
        // A missing reel or triple leaves that reel's casters with the ids they had.
        if (!reel || !triple) continue;
        const std::vector<int>& ids = triple->ordering;
        const auto& casters = reel->RayCasters();
        // Casters run from the top row down, a triple from the lowest row up.
        for (std::size_t k = 0; k < casters.size() && k < ids.size(); ++k)
            if (RayCaster* caster = casters[k].Get()) caster->SetID(ids[ids.size() - 1 - k]);
    }
}

void SlotController::CalcWin(const TripleCombo& combination, int /*lines*/, std::int64_t& freeSpins, std::int64_t& pay,
                             std::int64_t& payMult, std::int64_t& scatterFreeSpins, std::int64_t& scatterPay,
                             std::int64_t& scatterPayMult) {
    // The ids must be on the casters before the search below runs. They are set even without a win
    // controller, in which case the outputs are zero pays and neutral multipliers.
    SetTriples(combination);
    WinController* win = winController.Get();
    if (!win) {
        freeSpins = pay = scatterFreeSpins = scatterPay = 0;
        payMult = scatterPayMult = 1;
        return;
    }
    win->SearchWinCalc();
    freeSpins = win->GetLineWinSpinsCalc();
    pay = win->GetLineWinCoinsCalc();
    payMult = win->GetLinePayMultiplierCalc();
    scatterFreeSpins = win->GetScatterWinSpinsCalc();
    scatterPay = win->GetScatterWinCoinsCalc();
    scatterPayMult = win->GetScatterPayMultiplierCalc();
}

// Evaluates the full set of combinations instead of a random sample, so the result is exact for
// the current strips and repeatable. Its running time grows with the product of the reels' window
// counts.
SlotController::PayoutFigures SlotController::CalcWin() {
    PayoutFigures figures;
    WinController* win = winController.Get();
    if (!win) {
        GameLog::LogWarning(kNoWinController);
        return figures;
    }
    Measure(kCalcWinMeasure, [&] {
        win->InitFromSlot();
        // An existing pay table is reused here, whereas CreatePayTable rebuilds it on each call.
        if (fullPayTable.empty()) CreateFullPayTable();
        figures.lines = EvaluatedLines(*win);
        GameLog::Log(kLinesLog, figures.lines);
        std::uint64_t count = 0;
        std::vector<int> last;
        Measure(kCombosMeasure, [&] {
            SlotEvaluator evaluator;
            if (!evaluator.Build(*this)) {
                GameLog::LogWarning(kNoCombos);
                return;
            }
            count = evaluator.ForEachCombination([&](const int*, const SlotEvaluator::Result& result) {
                const ComboResult r(result);
                // The line win carries both multipliers, while scatterPaySum below adds the plain
                // scatter pay.
                const double lineWin = r.Multiplier() * static_cast<double>(r.pay);
                figures.lineWinSum += lineWin;
                figures.scatterPaySum += static_cast<double>(r.scatterPay);
                figures.winSum += r.Win();
                figures.freeSpinsSum += static_cast<double>(r.AllFreeSpins());
                if (r.scatterPay > 0 || lineWin > 0 || r.AllFreeSpins() > 0) ++figures.winningCombinations;
            });
            // Collects the highest window index of each reel: window counts of 30 and 32 give 29
            // and 31. A failed build returns earlier and leaves the list empty with count at 0.
            for (int r = 0; r < evaluator.ReelsCount(); ++r) last.push_back(evaluator.WindowsCount(r) - 1);
        });
        GameLog::Log(kCombosLog, count);
        if (count > 0) ApplyLastCombination(*this, last);
        figures.combinations = count;
        // Line wins are averaged over the lines, because a line's pay is relative to its own bet,
        // while scatter pay is taken whole. With 20 lines, lineWinSum 4000, scatterPaySum 100 and
        // 1000 combinations the payout is (200 + 100) / 1000 x 100 = 30 percent.
        const double perLine = figures.lines > 0 ? figures.lineWinSum / figures.lines : 0.0;
        figures.payout = PerCombination(perLine + figures.scatterPaySum, figures.combinations) * 100.0;
        GameLog::Log(kPayoutLog, figures.combinations, figures.winningCombinations, figures.payout);
    });
    return figures;
}

SlotController::TestWinFigures SlotController::TestWin(int spins) {
    // Draws from the engine's shared random source, so results vary with that generator's state.
    return RunTestWin(*this, spins, [](int count) { return engine::Random::Range(0, count); });
}

SlotController::TestWinFigures SlotController::TestWin(int spins, std::uint32_t seed) {
    // The generator is local to the call, so the same seed, strips and settings repeat the same
    // run. Its range is given by its last index, hence count - 1.
    MersenneTwister twister(seed);
    return RunTestWin(*this, spins, [&twister](int count) { return twister.RandomRange(0, count - 1); });
}

std::vector<std::vector<std::string>> SlotController::CreatePropabilityTable() const {
    const int reels = ReelsCount();
    const std::size_t width = slotIcons.size() + 1;
    // One header row plus one row per reel, and one label column plus one per icon: 3 reels and 10
    // icons give 4 rows of 11 cells.
    std::vector<std::vector<std::string>> grid(static_cast<std::size_t>(reels) + 1, std::vector<std::string>(width));
    // Texts from column 1 on; what does not fit the grid is dropped.
    auto write = [width](std::vector<std::string>& row, const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size() && i + 1 < width; ++i) row[i + 1] = texts[i];
    };
    grid[0][0] = kProbabilityCorner;
    write(grid[0], GetIconNames(false));
    for (int r = 1; r <= reels; ++r) {
        std::vector<std::string>& row = grid[static_cast<std::size_t>(r)];
        row[0] = std::string(kReelLabel) + std::to_string(r);
        const SlotGroupBehavior* reel = slotGroupsBeh[static_cast<std::size_t>(r - 1)].Get();
        // The row of a missing reel keeps its label and stays otherwise blank.
        if (!reel) continue;
        std::vector<std::string> texts;
        for (float p : reel->GetSymbolProbabilities(slotIcons)) texts.push_back(TextOf(p));
        write(row, texts);
    }
    return grid;
}

std::vector<std::vector<std::string>> SlotController::CreatePayTable(float& sum, float& sumWithFreeSpins) {
    CreateFullPayTable();
    const int reels = ReelsCount();
    // The three extra columns are the row label, the pay and the payout. With 5 reels the width is
    // 8: label in 0, reels in 1 to 5, pay in 6, payout in 7.
    const std::size_t width = static_cast<std::size_t>(reels) + 3;
    std::vector<std::vector<std::string>> grid(fullPayTable.size() + 1, std::vector<std::string>(width));
    grid[0][0] = kPayTableCorner;
    for (int r = 1; r <= reels; ++r) grid[0][static_cast<std::size_t>(r)] = std::string(kReelLabel) + std::to_string(r);
    grid[0][width - 2] = kPayHeader;
    grid[0][width - 1] = kPayOutHeader;
    sum = 0.f;
    // Every reel's symbol probabilities once, not once per row and reel.
    const std::vector<std::vector<float>> probabilities = PayLine::ReelProbabilities(this);
    for (std::size_t k = 0; k < fullPayTable.size(); ++k) {
        const PayLine& payLine = fullPayTable[k];
        std::vector<std::string>& row = grid[k + 1];
        row[0] = std::string(kRowLabel) + std::to_string(k + 1);
        const std::vector<std::string> names = payLine.Names(slotIcons, reels);
        // The bound stops symbol names short of the last two columns, which are filled separately
        // below.
        for (std::size_t i = 0; i < names.size() && i + 1 < width - 2; ++i) row[i + 1] = names[i];
        row[width - 2] = std::to_string(payLine.pay);
        const float payOut = payLine.GetPayOutProb(probabilities);
        char text[32];
        std::snprintf(text, sizeof text, kPayOutFormat, static_cast<double>(payOut));
        row[width - 1] = text;
        sum += payOut;
    }
    GameLog::Log(kPayOutSumLog, sum);
    sumWithFreeSpins = sum;
    // Each line that awards free spins adds the base sum times its probability times its free
    // spins. With sum 90, probability 0.01 and 10 free spins that is 9, giving 99. The base sum is
    // used, not the growing total, so free spins won during free spins are not compounded.
    for (const PayLine& payLine : fullPayTable)
        if (payLine.freeSpins > 0)
            sumWithFreeSpins += sum * payLine.GetProbability(probabilities) * static_cast<float>(payLine.freeSpins);
    GameLog::Log(kPayOutFreeSpinsLog, sumWithFreeSpins);
    return grid;
}

void SlotController::Test(int count) {
    SlotControls* ctrl = controls.Get();
    AutoSpinButtonBehavior* button = ctrl ? ctrl->AutoSpinButton() : nullptr;
    if (!button) {
        GameLog::LogWarning(kNoTestRun);
        return;
    }
    // The count must be set before the click that starts the run. It passes through the panel's
    // setter, so it is clamped there and also stored when saveData is on.
    ctrl->SetAutoSpinsCount(count);
    button->ClickEvent.Invoke();
    const SlotPlayer* player = SlotPlayer::Instance();
    GameLog::Log(kTestRunLog, player ? player->Coins() : 0, ctrl->TotalBet());
    // Reached only after a button was found and clicked; the early return leaves the game speed
    // alone.
    engine::Time::SetTimeScale(kTestTimeScale);
}
