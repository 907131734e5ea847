#pragma once
// Owner of a machine's pay-line objects: gathers and numbers the lines below it, applies the
// controls' selected-line count (lines 1 to n selected, the others not), turns the line buttons on
// and off with the other controls and hides every line drawing before a spin. The count itself
// lives in the slot controls; this follows its change event and asks it to change on a line touch.
//
// Built so far: the lines placed in the scene. Generating every possible line from the reels' ray
// casters and the line renderers come with the pay lines.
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
class SlotControls;
class SlotController;

class LinesController : public engine::Behaviour {
    ENGINE_COMPONENT(LinesController, engine::Behaviour)
public:
    static constexpr std::string_view kNoControls = "LinesController: no slot controls; line selection is off on ";

    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    bool selectAllLines = true;
    bool burnLinesAtStart = true;
    engine::Ref<engine::TextMesh> winTextTemplate;
    bool showWinText = false;
    bool winLineFlashing = true;
    ENGINE_FIELDS(slot, controls, selectAllLines, burnLinesAtStart, winTextTemplate, showWinText, winLineFlashing)

    // The lines sorted by number; empty before the controller has started.
    const std::vector<engine::Ref<LineBehavior>>& Lines() const { return lines_; }
    int LinesCount() const { return static_cast<int>(lines_.size()); }
    bool ControlActivity() const { return controlActivity_; }

    // Asks the controls to select every line (when there is one and the controls exist).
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
    std::vector<engine::Ref<LineBehavior>> lines_;
    bool controlActivity_ = false;
    float burnDelay_ = 0.f;
    engine::EventSubscription selectionSubscription_;
};
