#pragma once
// Owner of a machine's pay-line objects: gathers the lines below it (or generates every combination
// of the reels' ray casters instead), sorts them by number, initialises each with the line renderer
// template, applies the controls' selected-line count (lines 1 to n selected, the others not),
// turns the line buttons on and off with the other controls and hides every line drawing before a
// spin. The count itself lives in the slot controls; this follows its change event and asks it to
// change on a line touch.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class TextMesh;
}
class LineBehavior;
class LineRendererBase;
class SlotControls;
class SlotController;

class LinesController : public engine::Behaviour {
    ENGINE_COMPONENT(LinesController, engine::Behaviour)
public:
    static constexpr std::string_view kNoControls = "LinesController: no slot controls; line selection is off on ";
    // Generated line objects are named this followed by their number.
    static constexpr std::string_view kGeneratedLineName = "Line_";

    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    bool createAllPossibleLines = false;
    bool selectAllLines = true;
    engine::Ref<LineRendererBase> slotLineRendererTemplate;
    bool burnLinesAtStart = true;
    engine::Ref<engine::TextMesh> winTextTemplate;
    bool showWinText = false;
    bool winLineFlashing = true;
    ENGINE_FIELDS(slot, controls, createAllPossibleLines, selectAllLines, slotLineRendererTemplate, burnLinesAtStart,
                  winTextTemplate, showWinText, winLineFlashing)

    // Every combination of one ray caster per reel (1-based; 0 for a reel without casters), as an
    // odometer with the last reel turning fastest: the product of the non-zero counts.
    static std::vector<std::vector<int>> GetCombinations(const std::vector<int>& rayCasterCounts);

    // The lines sorted by number; empty before the controller has started.
    const std::vector<engine::Ref<LineBehavior>>& Lines() const { return lines_; }
    int LinesCount() const { return static_cast<int>(lines_.size()); }
    bool ControlActivity() const { return controlActivity_; }

    // Asks the controls to select every line (when there is one and the controls exist), unless the
    // lines were generated and the controls already have a count.
    void SelectAllLines(bool burn);
    // For every line in order: flashing off, then hidden without burn.
    void HideAllLines();
    // Stores the flag and sets every active line button's interactable flag.
    void SetControlActivity(bool activity);
    // A touch on a line's button: the selected count becomes the line's number (one less when the
    // line is selected), when the line has an interactable button.
    void OnLineButtonClick(LineBehavior* line);
    // Selects lines 1 to count (newly selected ones with burn) and deselects the others.
    void OnChangeSelectedLines(int count, bool burn);

    void Start() override;

private:
    void CreateAllPossibleLines();

    std::vector<engine::Ref<LineBehavior>> lines_;
    bool controlActivity_ = false;
    float burnDelay_ = 0.f;
    engine::EventSubscription selectionSubscription_;
};
