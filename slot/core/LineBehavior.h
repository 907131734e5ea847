#pragma once
// A pay line of a machine: one ray caster per reel (the window position the line passes through),
// a selection for play, the line's drawing (a renderer made from the lines controller's template)
// and its win label, and the per-line results of the win evaluation: the win found on the symbols
// (FindWin) and the one calculated from the casters' predicted ids (FindWinCalc). During the win
// show it animates the symbols of its win for the show time (ShowLineWin).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/core/LineWin.h"
#include "slot/core/PayRowIndex.h"
#include "slot/core/WinCalcData.h"
#include "slot/presentation/input/TouchPadEventArgs.h"

namespace engine {
class TextMesh;
}
class LineButtonBehavior;
class LineRendererBase;
class LinesController;
class PayLine;
class RayCaster;
class SlotController;
class SlotSymbol;

class LineBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(LineBehavior, engine::Behaviour)
public:
    // RaycastersIndexesToString writes kCastersLead, then per caster its index and kCasterSeparator
    // (kMissingCaster for an absent one); SetRaycastersFromString reads the indices back.
    static constexpr std::string_view kCastersLead = "";
    static constexpr std::string_view kMissingCaster = "missing;";
    static constexpr std::string_view kCasterSeparator = ";";
    static constexpr char kIndexSeparator = ';';
    static constexpr std::string_view kBadCastersText = "LineBehavior: ray caster indices do not fit the reels: ";
    static constexpr std::string_view kIndicesCountLog = "LineBehavior: ray caster indices: ";
    static constexpr std::string_view kReelsCountLog = "LineBehavior: reels: ";
    static constexpr std::string_view kBadIndexLog = "LineBehavior: no ray caster at index ";
    static constexpr std::string_view kBadIndexReel = " of reel ";

    int number = 0;
    std::vector<engine::Ref<RayCaster>> rayCasters;  // one per reel, in reel order; entries may be none
    engine::Color lineInfoColor = engine::Color::white();
    engine::Color lineInfoBGColor{0.f, 0.f, 1.f, 1.f};
    std::string getRaycastersString;
    std::string setRaycastersString;
    ENGINE_FIELDS(number, rayCasters, lineInfoColor, lineInfoBGColor, getRaycastersString, setRaycastersString)

    // Raised after every Select (true) and DeSelect (false).
    engine::Event<bool> ChangeSelectionEvent;

    // Result of the last FindWin; none after ResetWin.
    std::optional<LineWin> win;
    // Result of the last FindWinCalc.
    std::optional<WinCalcData> winCalc;

    LineButtonBehavior* LineButton() const { return lineButton_.Get(); }
    bool IsSelected() const { return isSelected_; }
    bool IsWinningLine() const { return win.has_value(); }
    bool IsWinningLineCalc() const { return winCalc.has_value(); }
    int WonSpins() const { return win ? win->FreeSpins() : 0; }
    LinesController* linesController() const { return linesController_.Get(); }
    SlotController* slot() const { return slot_.Get(); }
    LineRendererBase* lineRenderer() const { return lineRenderer_.Get(); }
    engine::TextMesh* winText() const { return winText_.Get(); }

    // Wires the line to its controllers, makes its drawing from rendererTemplate (when given) and
    // wires its button (found on the line or its active children). The last flag has no effect.
    void Initialize(SlotController* slot, LinesController* linesController, LineRendererBase* rendererTemplate,
                    bool createAllPossibleLines);
    void Select(bool burn, float burnDelay);
    void DeSelect();
    // Without a drawing the completion runs at once.
    void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack);
    void ShowLine(bool show);
    // The drawing's flashing (when the lines controller allows it) and the win label: shown with a
    // win of at least one coin, hidden otherwise.
    void SetFlashing(bool flashing);

    // win = the best matching row of payTable: the first match, unless a later one pays strictly
    // more coins or, failing that, gives strictly more free spins.
    void FindWin(const std::vector<PayLine>& payTable);
    // The same over an index of the table.
    void FindWin(const PayRowIndex& index);
    // The row's win on the symbols under the casters; none when a constrained position differs or
    // the row is shorter than the line.
    std::optional<LineWin> MatchPayLine(const PayLine* row);
    // FindWin and MatchPayLine on the casters' predicted ids.
    void FindWinCalc(const std::vector<PayLine>& payTable);
    std::optional<WinCalcData> MatchPayLineCalc(const PayLine* row) const;
    void ResetWin();

    // Starts the win animation of tag on every symbol of the win, waits showTime seconds (a timer
    // on the line's object), ends the animations and calls completeCallBack with the line's win at
    // that time (null without one). Without a win or symbol list it calls back at once with null.
    // A show overtaken by a later ShowLineWin of this line leaves the animations to the later one.
    void ShowLineWin(std::string_view tag, float showTime, std::function<void(const LineWin*)> completeCallBack);
    // Ends the win animation of every symbol of the win that still exists.
    void CancelWinShow();
    // Switches the particles of the win's symbols, with the machine's particles template.
    void SetWinParticles(bool on);
    // ShowLineWin numbers its calls 1, 2, ...: the number the next call takes, and whether a number
    // is still the line's latest show.
    int NextWinShowNumber() const { return winShowNumber_ + 1; }
    bool IsLatestWinShow(int number) const { return number == winShowNumber_; }

    // Editor tools: the casters' indices within their reels, and binding casters from them.
    std::string RaycastersIndexesToString() const;
    void SetRaycastersFromString();

    void OnDestroy() override;

private:
    void OnLineButtonDown(TouchPadEventArgs& args);
    // The label's place: the middle caster, or halfway between the two middle ones.
    engine::Vector3 MiddlePosition() const;

    engine::Ref<LinesController> linesController_;
    engine::Ref<SlotController> slot_;
    engine::Ref<LineButtonBehavior> lineButton_;
    engine::Ref<LineRendererBase> lineRenderer_;
    engine::Ref<engine::TextMesh> winText_;
    bool isSelected_ = false;
    int winShowNumber_ = 0;
    engine::EventToken buttonDownToken_ = 0;
    engine::EventToken selectionToken_ = 0;
    std::vector<SlotSymbol*> matchScratch_;  // reused by MatchPayLine: most rows fail early
    std::vector<SlotSymbol*> lineSymbols_;   // reused by FindWin: the symbols under the casters
    std::vector<int> lineIds_;               // and their icon ids
    PayRowIndex ownIndex_;                   // for FindWin on a plain table
    std::optional<LineWin> spareWin_;        // the last win's record, kept for its storage
};
