#pragma once
// The win evaluation of a machine, on the slot controller's object. When the reels have stopped
// (and the end-of-spin phases have run) the spin round asks it to search the spin's win: the best
// row of the working pay table for every selected line, the scatter win, and the jackpots hit. The
// result stays until the next ResetWin. A second, independent search (the ...Calc operations)
// runs on the icon ids the controller predicts into the ray casters, for payout measurement.
//
// Win arithmetic is 64-bit and saturates: a line pay times several multipliers times the bet
// level goes past 32 bits. No bet level or jackpot amount is applied here.
//
// It also presents the win: the win effects (line drawings, flashing, labels, particles) and the
// win show, a pass over the winning lines (each for lineWinShowTime seconds, with the symbols'
// win animations), then the jackpot symbols and the scatter symbols, repeated until cancelled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/LineWin.h"
#include "slot/core/PayRowIndex.h"
#include "slot/core/WinCalcData.h"
#include "slot/presentation/tween/TweenSequence.h"

namespace engine {
class GameObject;
}
class JackPot;
class LineBehavior;
class LinesController;
class PayLine;
class ScatterPay;
class SlotControls;
class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

class WinController : public engine::Behaviour {
    ENGINE_COMPONENT(WinController, engine::Behaviour)
public:
    // Contained in the winTag of the win animation templates the scenes mean to be chosen.
    static constexpr std::string_view kDefaultWinTag = "win";
    static constexpr float kMinLineWinShowTime = 1.f;
    // Lines shown per pass in free and auto play.
    static constexpr int kLimitedShowLines = 3;
    // The child of the slot controller's object shown during the show.
    static constexpr std::string_view kWinShowName = "WinShow";
    static constexpr std::string_view kNoWinShowLog = "WinController: no win-show child named";

    engine::Ref<LinesController> linesController;
    std::string winTag{kDefaultWinTag};
    float lineWinShowTime = 5.f;  // seconds per shown line win, at least kMinLineWinShowTime
    ENGINE_FIELDS(linesController, winTag, lineWinShowTime)

    // Show mode flags of the win show: each line flashes only during its own step; a pass shows
    // only the first winning line.
    bool sequencedFlashing = false;
    bool showOneLine = false;
    // The current pass, and the repeating wrapper around the later passes.
    std::optional<TweenSequence> showSequence;
    std::optional<TweenSequence> showCycle;

    using LineShownCallback = std::function<void(const LineWin*)>;

    // Takes the controller on the same object and its controls, scatter id and switch; the pay
    // tables and reels are read from the controller as they are (shared, not copied).
    void InitFromSlot();

    void SearchWin();
    // Line, scatter and jackpot flags; jackPots receives the jackpots hit. True when any is set.
    bool HasAnyWin(bool& lineWin, bool& scatterWin, std::vector<engine::Ref<JackPot>>& jackPots);
    // Every jackpot of the controls, in order, that wins after its own search.
    std::vector<engine::Ref<JackPot>> SearchJackPotWins();

    std::int64_t GetLineWinCoins() const;
    std::int64_t GetScatterWinCoins() const;
    // Line and scatter pays, in units of the line bet.
    std::int64_t GetWinCoins() const;
    std::int64_t GetWinSpins() const;
    // Product over winning lines and the scatter of multipliers of 2 or more.
    std::int64_t GetPayMultiplier() const;
    // Lines: a 0 counts 1, other values as they are; scatter: below 2 counts 1. A negative product
    // never removes free spins: it counts 0.
    std::int64_t GetFreeSpinsMultiplier() const;
    // GetWinSpins x GetFreeSpinsMultiplier, kept within 0 .. int max.
    int GetWinFreeSpins() const;
    int GetWinLinesCount() const;
    std::vector<LineBehavior*> GetWinLines() const;
    // Raises the win event of every winning line that has one, in line order.
    void StartLineEvents();
    void ResetWin();
    void HideAllLines();

    // The scatter win of the last search, or null.
    const LineWin* scatterWin() const { return scatterWin_ ? &*scatterWin_ : nullptr; }
    // The scatter symbols of the last search (empty unless a scatter row paid); null after ResetWin.
    const std::shared_ptr<LineWin::SymbolList>& scatterSymbols() const { return scatterSymbols_; }
    SlotController* slot() const { return slot_.Get(); }
    SlotControls* controls() const { return controls_.Get(); }

    void SearchWinCalc();
    std::int64_t GetLineWinCoinsCalc() const;
    std::int64_t GetLineWinSpinsCalc() const;
    std::int64_t GetLinePayMultiplierCalc() const;
    int GetWinLinesCountCalc() const;
    std::int64_t GetScatterWinCoinsCalc() const;
    std::int64_t GetScatterWinSpinsCalc() const;
    std::int64_t GetScatterPayMultiplierCalc() const;
    const WinCalcData* scatterWinCalc() const { return scatterWinCalc_ ? &*scatterWinCalc_ : nullptr; }
    // The scatter id and switch taken by InitFromSlot.
    int scatterId() const { return scatter_id_; }
    bool scatterOn() const { return useScatter_; }

    // The drawings, flashing (flashAll) and labels of the winning lines, and the particles of the
    // winning symbols (line, scatter and jackpot). Every line is hidden first.
    void SetWinEffects(bool flashAll, bool particles);
    // Stores the two flags and starts the show: one pass with the callbacks (each may be empty;
    // firstPass runs when that pass is over), then passes without callbacks until CancelWinShow.
    void ShowWin(bool showOneLine, bool sequencedFlashing, LineShownCallback lineShown,
                 std::function<void()> scatterShown, std::function<void()> linesShown, std::function<void()> firstPass);
    // Stops the show and every symbol animation of it; effects stay as they are. A line step whose
    // time is running still ends its own animations when the time is over, and goes no further.
    void CancelWinShow();
    // One pass: the winning lines (all, or 1 with showOneLine, or 3 in free or auto play), the
    // jackpots, lines-shown, the scatter symbols together, then done.
    void ShowWinOnce(LineShownCallback lineShown, std::function<void()> scatterShown, std::function<void()> linesShown,
                     std::function<void()> done);

    // Editor validation: the show time stays at kMinLineWinShowTime or more.
    void OnValidate();
    void Start() override;
    void OnDestroy() override;

private:
    // The lines controller's lines, or none.
    const std::vector<engine::Ref<LineBehavior>>* Lines() const;
    const std::vector<PayLine>* FullPayTable() const;
    const std::vector<ScatterPay>* ScatterPayTable() const;
    // The slot controller's win-show child, or null (reported once).
    engine::GameObject* WinShowObject();
    TweenAction LineStep(const engine::Ref<LineBehavior>& line, const LineShownCallback& lineShown);
    void EndLineAndScatterAnimations();
    // Before every later pass: the symbols' animations and the jackpots' celebrations end.
    void RestartShow();

    engine::Ref<SlotController> slot_;
    engine::Ref<SlotControls> controls_;
    int scatter_id_ = 0;
    bool useScatter_ = false;
    std::optional<LineWin> scatterWin_;
    std::shared_ptr<LineWin::SymbolList> scatterSymbols_;
    std::shared_ptr<LineWin::SymbolList> spareScatterSymbols_;  // the last list, kept for its storage
    std::optional<WinCalcData> scatterWinCalc_;
    std::vector<SlotSymbol*> reelScratch_;
    PayRowIndex rowIndex_;  // the pay table's rows by their first icon, made at every search
    bool noWinShowReported_ = false;
};
