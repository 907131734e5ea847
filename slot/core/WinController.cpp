/*
 * Finds what a spin won, totals it and plays the show of the wins. SearchWin stores the line and
 * scatter wins, HasAnyWin adds the jackpots, and the getters read the stored results, so they
 * belong after a search and before ResetWin. SearchWinCalc and the Calc getters are a second path
 * that works on predicted icon ids and keeps its own results. ShowWin plays one pass with
 * callbacks through ShowWinOnce, then repeats passes in a cycle until CancelWinShow or a new
 * ShowWin breaks it.
 */
#include "slot/core/WinController.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "foundation/effects/TweenHelpers.h"
#include "foundation/util/GameLog.h"
#include "slot/core/CoinMath.h"
#include "slot/core/JackPot.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/PayLine.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/lines/LinesController.h"
#include "slot/presentation/tween/ParallelTween.h"

ENGINE_REGISTER_COMPONENT(WinController)

namespace {

// Totals go through these two instead of + and *, whose signed overflow would be undefined
// behaviour.
constexpr auto SaturatingAdd = &CoinMath::SaturatingAdd;
constexpr auto SaturatingMul = &CoinMath::SaturatingMul;

// Pay multipliers (and the scatter's free-spins multiplier): 2 or more counts, anything else 1.
std::int64_t F(int v) { return v >= 2 ? v : 1; }
// A line's free-spins multiplier (and the calculated pay multiplier): 0 counts 1.
std::int64_t G(int v) { return v != 0 ? v : 1; }

}  // namespace

void WinController::Start() { InitFromSlot(); }

// Breaks the running sequences, so their steps do not go on after the controller is gone.
void WinController::OnDestroy() { CancelWinShow(); }

void WinController::OnValidate() { lineWinShowTime = std::max(lineWinShowTime, kMinLineWinShowTime); }

// Copies the scatter settings and the controls once; a later change on the slot controller is not
// seen here until this runs again. Without a slot controller on the same object the copies keep
// their earlier values.
void WinController::InitFromSlot() {
    slot_.Reset(GetComponent<SlotController>());
    SlotController* machine = slot_.Get();
    if (!machine) return;
    controls_ = machine->controls;
    scatter_id_ = machine->scatter_id;
    useScatter_ = machine->useScatter;
}

// Null without a lines controller. The callers then skip their loop, so sums come out as 0 and
// products as 1.
const std::vector<engine::Ref<LineBehavior>>* WinController::Lines() const {
    const LinesController* lines = linesController.Get();
    return lines ? &lines->Lines() : nullptr;
}

const std::vector<PayLine>* WinController::FullPayTable() const {
    const SlotController* machine = slot_.Get();
    return machine ? &machine->fullPayTable : nullptr;
}

const std::vector<ScatterPay>* WinController::ScatterPayTable() const {
    const SlotController* machine = slot_.Get();
    return machine ? &machine->scatterPayTable : nullptr;
}

void WinController::SearchWin() {
    static const std::vector<PayLine> kNoRows;
    const std::vector<PayLine>* table = FullPayTable();
    // Rebuilt on each search, so a changed pay table takes effect at the next one. Without a
    // machine the index is built from no rows.
    rowIndex_.Build(table ? *table : kNoRows);
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            // An unselected line is passed over, and its win field is not touched here.
            if (line && line->IsSelected()) line->FindWin(rowIndex_);
        }
    }

    // The last list is refilled unless a record or a show still shares it.
    scatterWin_.reset();
    // The old win was dropped just above, so a hold it had on this list no longer counts in the
    // use_count test below.
    if (scatterSymbols_) spareScatterSymbols_ = std::move(scatterSymbols_);
    // A count of 1 means that the spare pointer is the sole owner and clearing the list cannot
    // empty it under another holder.
    if (spareScatterSymbols_ && spareScatterSymbols_.use_count() == 1) {
        scatterSymbols_ = std::move(spareScatterSymbols_);
        scatterSymbols_->clear();
    } else {
        scatterSymbols_ = std::make_shared<LineWin::SymbolList>();
    }
    spareScatterSymbols_.reset();
    if (const SlotController* machine = slot_.Get()) {
        for (const auto& reel : machine->slotGroupsBeh) {
            // The scratch list is read only when the reel reports a hit, so what an earlier reel
            // left in it is not added twice.
            if (reel && reel->HasSymbolInAnyRayCaster(scatter_id_, reelScratch_)) {
                scatterSymbols_->insert(scatterSymbols_->end(), reelScratch_.begin(), reelScratch_.end());
            }
        }
    }
    const int count = static_cast<int>(scatterSymbols_->size());
    if (useScatter_) {
        if (const auto* rows = ScatterPayTable()) {
            for (const ScatterPay& row : *rows) {
                // The count must match exactly: with rows for 3 and 4 scatters, 5 scatters win
                // nothing. Rows below 1 are skipped, or a row for 0 would pay on a window without
                // scatters. If two rows have the same count, the later one replaces the earlier.
                if (row.scattersCount >= 1 && row.scattersCount == count) {
                    scatterWin_.emplace(scatterSymbols_, row.freeSpins, row.pay, row.payMult, row.freeSpinsMult,
                                        row.winEvent);
                }
            }
        }
    }
    // Scatters that did not win leave the list, because the show and the effects take a non-empty
    // list as a scatter win.
    if (!scatterWin_) scatterSymbols_->clear();
}

// Needs a SearchWin before it for the lines and the scatter. The jackpots are searched in here, so
// each call runs their search again. All three outputs are overwritten, and one kind of win is
// enough for true.
bool WinController::HasAnyWin(bool& lineWin, bool& scatterWin, std::vector<engine::Ref<JackPot>>& jackPots) {
    lineWin = GetWinLinesCount() > 0;
    scatterWin = useScatter_ && scatterWin_.has_value();
    jackPots = SearchJackPotWins();
    return lineWin || scatterWin || !jackPots.empty();
}

std::vector<engine::Ref<JackPot>> WinController::SearchJackPotWins() {
    std::vector<engine::Ref<JackPot>> won;
    const SlotControls* owner = controls_.Get();
    if (!owner) return won;
    for (const auto& jackPot : owner->jackPots()) {
        if (!jackPot) continue;
        // Must come before HaveWin, which is asked for the outcome of this search.
        jackPot->SearchWin();
        if (jackPot->HaveWin()) won.push_back(jackPot);
    }
    return won;
}

// The plain sum of the line pays; the multipliers are not applied here but reported by
// GetPayMultiplier.
std::int64_t WinController::GetLineWinCoins() const {
    std::int64_t sum = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->win) sum = SaturatingAdd(sum, line->win->Pay());
        }
    }
    return sum;
}

std::int64_t WinController::GetScatterWinCoins() const { return scatterWin_ ? scatterWin_->Pay() : 0; }

// Jackpot amounts are not part of this sum, and neither is the pay multiplier.
std::int64_t WinController::GetWinCoins() const { return SaturatingAdd(GetLineWinCoins(), GetScatterWinCoins()); }

std::int64_t WinController::GetWinSpins() const {
    std::int64_t sum = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->win) sum = SaturatingAdd(sum, line->win->FreeSpins());
        }
    }
    if (scatterWin_) sum = SaturatingAdd(sum, scatterWin_->FreeSpins());
    return sum;
}

// Multiplies the pay multipliers of all wins together instead of adding them: lines with 2 and 0
// and a scatter win with 3 give 2 * 1 * 3 = 6. Without a win the result is 1.
std::int64_t WinController::GetPayMultiplier() const {
    std::int64_t product = 1;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->win) product = SaturatingMul(product, F(line->win->PayMult()));
        }
    }
    if (scatterWin_) product = SaturatingMul(product, F(scatterWin_->PayMult()));
    return product;
}

// Lines and scatter use different rules: G lets a negative line value through, while F turns a
// negative scatter value into 1.
std::int64_t WinController::GetFreeSpinsMultiplier() const {
    std::int64_t product = 1;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->win) product = SaturatingMul(product, G(line->win->FreeSpinsMult()));
        }
    }
    if (scatterWin_) product = SaturatingMul(product, F(scatterWin_->FreeSpinsMult()));
    // A negative product becomes 0, which makes GetWinFreeSpins return 0 as well.
    return std::max<std::int64_t>(product, 0);
}

// Line and scatter spins are summed first and multiplied afterwards: wins of 5 and 10 spins with
// multipliers 2 and 0 give 15 * 2 = 30.
int WinController::GetWinFreeSpins() const {
    const std::int64_t spins = SaturatingMul(GetWinSpins(), GetFreeSpinsMultiplier());
    // The clamp works on the 64-bit value, before the cast could cut off high bits.
    return static_cast<int>(std::clamp<std::int64_t>(spins, 0, std::numeric_limits<int>::max()));
}

int WinController::GetWinLinesCount() const {
    int count = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->IsWinningLine()) ++count;
        }
    }
    return count;
}

// The raw pointers do not keep the lines alive, so use them before the line list can change.
std::vector<LineBehavior*> WinController::GetWinLines() const {
    std::vector<LineBehavior*> result;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->IsWinningLine()) result.push_back(line.Get());
        }
    }
    return result;
}

void WinController::StartLineEvents() {
    const auto* lines = Lines();
    if (!lines) return;
    // A handler may change the line list; walk a snapshot of the winning lines.
    std::vector<engine::Ref<LineBehavior>> winning;
    for (const auto& line : *lines) {
        if (line && line->IsWinningLine()) winning.push_back(line);
    }
    for (const auto& line : winning) {
        // Checked again for each line, since the handler of an earlier line may have destroyed
        // this one or cleared its win.
        if (!line || !line->win) continue;
        if (const engine::UiEvent<>* event = line->win->WinEvent()) {
            const engine::UiEvent<> copy = *event;  // the handler may replace the win
            copy.Invoke();
        }
    }
}

// Clears the results of SearchWin and the jackpot wins. The calculated results of SearchWinCalc
// stay as they are.
void WinController::ResetWin() {
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line) line->ResetWin();
        }
    }
    scatterWin_.reset();
    // Kept as the spare, so that the next SearchWin can refill it instead of allocating a new
    // list. From here on scatterSymbols_ is null, which the show code tests for.
    if (scatterSymbols_) spareScatterSymbols_ = std::move(scatterSymbols_);
    scatterSymbols_.reset();
    if (const SlotControls* owner = controls_.Get()) {
        for (const auto& jackPot : owner->jackPots()) {
            if (jackPot) jackPot->ClearWin();
        }
    }
}

void WinController::HideAllLines() {
    if (LinesController* lines = linesController.Get()) lines->HideAllLines();
}

// The counterpart of SearchWin for the payout measurement: it fills winCalc on the lines and
// scatterWinCalc_, and leaves the real wins alone. Lines are chosen by whether their object is
// active, not by IsSelected.
void WinController::SearchWinCalc() {
    static const std::vector<PayLine> kNoRows;
    const std::vector<PayLine>* table = FullPayTable();
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (!line) continue;
            // An inactive line is not calculated, and its result of an earlier search no longer counts.
            if (line->gameObject()->activeSelf())
                line->FindWinCalc(table ? *table : kNoRows);
            else
                line->winCalc.reset();
        }
    }
    scatterWinCalc_.reset();
    int count = 0;
    if (const SlotController* machine = slot_.Get()) {
        for (const auto& reel : machine->slotGroupsBeh) {
            if (!reel) continue;
            for (const auto& caster : reel->RayCasters()) {
                // Counts ray casters, not reels, so a reel showing two scatters adds 2.
                if (caster && caster->ID() == scatter_id_) ++count;
            }
        }
    }
    // The old result is already reset, so with scatters switched off the scatter getters return 0
    // coins, 0 spins and multiplier 1.
    if (!useScatter_) return;
    if (const auto* rows = ScatterPayTable()) {
        for (const ScatterPay& row : *rows) {
            // The same exact match as in SearchWin, with rows of 0 or less left out.
            if (row.scattersCount > 0 && row.scattersCount == count) {
                scatterWinCalc_.emplace(count, row.freeSpins, row.pay, row.payMult);
            }
        }
    }
}

std::int64_t WinController::GetLineWinCoinsCalc() const {
    std::int64_t sum = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->winCalc) sum = SaturatingAdd(sum, line->winCalc->Pay());
        }
    }
    return sum;
}

std::int64_t WinController::GetLineWinSpinsCalc() const {
    std::int64_t sum = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->winCalc) sum = SaturatingAdd(sum, line->winCalc->FreeSpins());
        }
    }
    return sum;
}

// Uses G, not the F of GetPayMultiplier: 0 counts 1, but a negative value goes into the product as
// it is.
std::int64_t WinController::GetLinePayMultiplierCalc() const {
    std::int64_t product = 1;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->winCalc) product = SaturatingMul(product, G(line->winCalc->PayMult()));
        }
    }
    return product;
}

int WinController::GetWinLinesCountCalc() const {
    int count = 0;
    if (const auto* lines = Lines()) {
        for (const auto& line : *lines) {
            if (line && line->IsWinningLineCalc()) ++count;
        }
    }
    return count;
}

std::int64_t WinController::GetScatterWinCoinsCalc() const { return scatterWinCalc_ ? scatterWinCalc_->Pay() : 0; }

std::int64_t WinController::GetScatterWinSpinsCalc() const {
    return scatterWinCalc_ ? scatterWinCalc_->FreeSpins() : 0;
}

// The scatter's multiplier is kept apart from the line product, so a caller who wants both has to
// combine them.
std::int64_t WinController::GetScatterPayMultiplierCalc() const {
    return scatterWinCalc_ ? G(scatterWinCalc_->PayMult()) : 1;
}

// ---- Win show

engine::GameObject* WinController::WinShowObject() {
    const SlotController* machine = slot_.Get();
    engine::Transform* child = machine ? machine->transform()->Find(kWinShowName) : nullptr;
    // The flag limits the warning to one per controller; otherwise each pass of a repeating show
    // would log it again.
    if (!child && !noWinShowReported_) {
        noWinShowReported_ = true;
        GameLog::LogWarning(kNoWinShowLog, kWinShowName);
    }
    return child ? child->gameObject() : nullptr;
}

// Sets the still effects of a win, without the timed sequence of ShowWin. Hiding all lines first
// means that just the winning ones are visible afterwards.
void WinController::SetWinEffects(bool flashAll, bool particles) {
    if (LinesController* lines = linesController.Get()) lines->HideAllLines();
    // This only switches the win show object off; ShowWinOnce is what switches it on.
    if (!particles) {
        if (engine::GameObject* winShow = WinShowObject()) winShow->SetActive(false);
    }
    if (const auto* lines = Lines()) {
        // A copy, so the loop stays valid if one of the calls below changes the line list.
        const std::vector<engine::Ref<LineBehavior>> snapshot = *lines;
        for (const auto& line : snapshot) {
            if (!line) continue;
            if (line->IsWinningLine()) {
                line->ShowLine(flashAll);
                line->SetFlashing(flashAll);
            }
            // Outside the winning check on purpose: a line that no longer wins also has its
            // particles turned off.
            line->SetWinParticles(particles);
        }
    }
    const SlotController* machine = slot_.Get();
    engine::GameObject* particlesTemplate = machine ? machine->particlesStars.Get() : nullptr;
    if (useScatter_ && scatterSymbols_ && !scatterSymbols_->empty()) {
        const LineWin::SymbolList symbols = *scatterSymbols_;
        for (const auto& symbol : symbols) {
            if (symbol) symbol->ShowParticles(particles, particlesTemplate);
        }
    }
    if (const SlotControls* owner = controls_.Get()) {
        const std::vector<engine::Ref<JackPot>> jackPots = owner->jackPots();
        for (const auto& jackPot : jackPots) {
            if (jackPot) jackPot->SetWinSymbolsParticles(particles);
        }
    }
}

// Plays the first pass with the caller's callbacks, then starts a cycle of further passes without
// them, so each kind of callback belongs to the first pass alone. showOneLine and
// sequencedFlashing are stored because the later passes read them too.
void WinController::ShowWin(bool showOneLine, bool sequencedFlashing, LineShownCallback lineShown,
                            std::function<void()> scatterShown, std::function<void()> linesShown,
                            std::function<void()> firstPass) {
    this->showOneLine = showOneLine;
    this->sequencedFlashing = sequencedFlashing;
    if (showCycle) showCycle->Break();  // a show started over must not leave its old cycle behind
    showCycle.emplace();
    const engine::Ref<WinController> self(this);
    showCycle->Add([self](TweenCallback next) {
        WinController* controller = self.Get();
        // Returning without calling next ends the cycle once the controller is gone.
        if (!controller) return;
        controller->RestartShow();
        // The cycle's next is the pass's done callback, so a new round begins only after the whole
        // pass has finished.
        controller->ShowWinOnce({}, {}, {}, std::move(next));
    });
    // This show's own cycle: when the first pass ends after a new ShowWin, it starts nothing.
    TweenSequence cycle = *showCycle;
    // The cycle was filled above but is started only from this pass's end, so the two never
    // overlap at the beginning.
    ShowWinOnce(std::move(lineShown), std::move(scatterShown), std::move(linesShown),
                [firstPass = std::move(firstPass), cycle]() mutable {
                    if (firstPass) firstPass();
                    // A pass that did no timed work makes the cycle wait a frame before the next.
                    cycle.StartCycle();
                });
}

// Covers lines and scatter symbols but not jackpots, because its two callers end those in
// different ways: RestartShow through EndWinShow, CancelWinShow through CancelWinSymbolsShow.
void WinController::EndLineAndScatterAnimations() {
    if (const auto* lines = Lines()) {
        const std::vector<engine::Ref<LineBehavior>> snapshot = *lines;
        for (const auto& line : snapshot) {
            if (line) line->CancelWinShow();
        }
    }
    if (useScatter_ && scatterSymbols_) {
        const LineWin::SymbolList symbols = *scatterSymbols_;
        for (const auto& symbol : symbols) {
            if (symbol) symbol->CancelWinShow();
        }
    }
}

// Clears the last pass before the next one. It breaks no sequence, since it runs from inside a
// step of showCycle and a break there would stop the repetition.
void WinController::RestartShow() {
    EndLineAndScatterAnimations();
    if (const SlotControls* owner = controls_.Get()) {
        const std::vector<engine::Ref<JackPot>> jackPots = owner->jackPots();
        for (const auto& jackPot : jackPots) {
            if (jackPot) jackPot->EndWinShow();
        }
    }
}

// Builds one timed step for a winning line. Flashing, tag and time are copied when the step is
// built, so changing the fields during a pass affects the next pass and not this one.
TweenAction WinController::LineStep(const engine::Ref<LineBehavior>& line, const LineShownCallback& lineShown) {
    const bool flashing = sequencedFlashing;
    const std::string tag = winTag;
    const float showTime = lineWinShowTime;
    return [line, lineShown, flashing, tag, showTime](TweenCallback next) {
        LineBehavior* shown = line.Get();
        if (!shown) {
            // A destroyed line passes control on at once; without this call the sequence would
            // stop here.
            next();
            return;
        }
        if (flashing) {
            shown->SetFlashing(true);
            shown->ShowLine(true);
        }
        // Taken before the show starts, so the callback can tell whether another show of the same
        // line has begun in the meantime.
        const int number = shown->NextWinShowNumber();
        shown->ShowLineWin(tag, showTime, [line, lineShown, flashing, number, next](const LineWin* lineWin) {
            // A later show of the same line owns its drawing now.
            LineBehavior* done = line.Get();
            if (flashing && done && done->IsLatestWinShow(number)) {
                done->SetFlashing(false);
                done->ShowLine(false);
            }
            // Reported even if the line is gone or a later show has taken over its drawing; next
            // follows so that the sequence goes on.
            if (lineShown) lineShown(lineWin);
            next();
        });
    };
}

// Builds and starts one pass. Its steps run in the order added: winning lines one by one,
// jackpots, linesShown, all scatter symbols together, and finally done.
void WinController::ShowWinOnce(LineShownCallback lineShown, std::function<void()> scatterShown,
                                std::function<void()> linesShown, std::function<void()> done) {
    if (showSequence) showSequence->Break();
    showSequence.emplace();
    // A handle of its own: a pass that ends at once may start the next pass, which replaces
    // showSequence while this one is still starting.
    TweenSequence sequence = *showSequence;
    // Applied here as well as in OnValidate, so a smaller value set since then cannot shorten the
    // steps below.
    lineWinShowTime = std::max(lineWinShowTime, kMinLineWinShowTime);
    if (engine::GameObject* winShow = WinShowObject()) winShow->SetActive(true);

    int limit = std::numeric_limits<int>::max();
    const SlotController* machine = slot_.Get();
    const SlotControls* owner = controls_.Get();
    // One line takes precedence over the limit for free spins and auto play; if none of these
    // applies, the number of lines is unlimited.
    if (showOneLine) {
        limit = 1;
    } else if ((machine && machine->IsFreeSpin()) || (owner && owner->Auto())) {
        limit = kLimitedShowLines;
    }

    if (const auto* lines = Lines()) {
        int added = 0;
        for (const auto& line : *lines) {
            if (added >= limit) break;
            if (!line || !line->IsWinningLine()) continue;
            sequence.Add(LineStep(line, lineShown));
            ++added;
        }
    }

    const std::string tag = winTag;
    const float showTime = lineWinShowTime;
    if (owner) {
        // Jackpots get their steps regardless of the line limit, one after another.
        for (const engine::Ref<JackPot>& jackPot : owner->jackPots()) {
            // The symbols animate on after the step, until this jackpot's next step or a cancel.
            sequence.Add([jackPot, tag, showTime](TweenCallback next) {
                JackPot* shown = jackPot.Get();
                if (!shown) {
                    next();
                    return;
                }
                shown->ShowWinSymbols(tag, showTime, std::move(next));
            });
        }
    }

    // Comes after the jackpot steps and runs even if no line won, so a caller can rely on it as
    // long as the pass is not broken.
    sequence.Add([linesShown = std::move(linesShown)](TweenCallback next) {
        if (linesShown) linesShown();
        next();
    });

    // The list is empty or null unless SearchWin found a scatter win, so losing scatters are not
    // animated.
    if (useScatter_ && scatterSymbols_ && !scatterSymbols_->empty()) {
        const LineWin::SymbolList symbols = *scatterSymbols_;
        sequence.Add([symbols, tag, showTime, scatterShown = std::move(scatterShown)](TweenCallback next) {
            // The symbols animate side by side: three symbols with a show time of 2 seconds take 2
            // seconds, not 6.
            ParallelTween group;
            for (const engine::Ref<SlotSymbol>& symbolRef : symbols) {
                group.Add([symbolRef, tag, showTime](TweenCallback symbolDone) {
                    SlotSymbol* symbol = symbolRef.Get();
                    if (!symbol) {
                        // The group waits for each member, so a destroyed symbol has to report
                        // itself done.
                        symbolDone();
                        return;
                    }
                    symbol->ShowWinBehavior(tag);
                    TweenHelpers::DelayAction(symbol->gameObject(), showTime, std::move(symbolDone));
                });
            }
            group.Start([scatterShown, next] {
                if (scatterShown) scatterShown();
                next();
            });
        });
    }

    // Added last, so done runs after the timed steps. In a first pass it starts the cycle, in a
    // repeated pass it tells the cycle to go on.
    sequence.Add([done = std::move(done)](TweenCallback next) {
        if (done) done();
        next();
    });
    // Started through the local handle, since steps that finish at once can replace showSequence
    // during this call.
    sequence.Start();
}

// Both sequences are broken before the animations are cancelled, so an animation that ends by this
// cannot lead to another step. It also works when no show was ever started.
void WinController::CancelWinShow() {
    if (showSequence) showSequence->Break();
    if (showCycle) showCycle->Break();
    EndLineAndScatterAnimations();
    if (const SlotControls* owner = controls_.Get()) {
        const std::vector<engine::Ref<JackPot>> jackPots = owner->jackPots();
        for (const auto& jackPot : jackPots) {
            if (jackPot) jackPot->CancelWinSymbolsShow();
        }
    }
}
