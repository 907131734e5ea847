/*
 * Keeps the pay lines in step with the selected-line count held by the slot controls. Start
 * subscribes to the count's change event, gathers, sorts and initializes the lines, and then
 * requests the first count. Buttons and SelectAllLines only ask the controls for a new count; the
 * lines change when the event comes back to OnChangeSelectedLines.
 */
#include "slot/presentation/LinesController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/TextMesh.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotController.h"
#include "slot/presentation/LineButtonBehavior.h"

ENGINE_REGISTER_COMPONENT(LinesController)

void LinesController::Start() {
    if (SlotControls* owner = controls.Get()) {
        engine::Ref<LinesController> self(this);
        // Subscribed before the first count is requested below, or that change would find no
        // listener here.
        selectionSubscription_ = owner->ChangeSelectedLinesEvent.SubscribeScoped([self](int count, bool burn) {
            if (self) self->OnChangeSelectedLines(count, burn);
        });
    } else {
        engine::Log::Error(std::string(kNoControls) + gameObject()->name());
    }

    lines_.clear();
    for (LineBehavior* line : gameObject()->GetComponentsInChildren<LineBehavior>(false)) lines_.emplace_back(line);
    std::stable_sort(lines_.begin(), lines_.end(), [](const engine::Ref<LineBehavior>& a, const engine::Ref<LineBehavior>& b) {
        if (!a || !b) return !a && b;  // missing entries first
        return a->number < b->number;
    });
    for (const auto& line : lines_) {
        if (line) line->Initialize(slot.Get(), this, nullptr, false);
    }

    if (selectAllLines) {
        SelectAllLines(burnLinesAtStart);
    } else if (SlotControls* owner = controls.Get()) {
        owner->SetSelectedLinesCount(1, burnLinesAtStart);
    }
}

void LinesController::SelectAllLines(bool burn) {
    SlotControls* owner = controls.Get();
    // Without lines the request would be for a count of 0, so none is made.
    if (!owner || lines_.empty()) return;
    owner->SetSelectedLinesCount(LinesCount(), burn);
}

void LinesController::HideAllLines() {
    for (const auto& line : lines_) {
        if (!line) continue;
        line->SetFlashing(false);
        line->SetLineVisible(false, 0.f, {});
    }
}

void LinesController::SetControlActivity(bool activity) {
    controlActivity_ = activity;
    for (LineButtonBehavior* button : gameObject()->GetComponentsInChildren<LineButtonBehavior>(false)) {
        button->interactable = activity;
    }
}

void LinesController::OnLineButtonClick(LineBehavior* line) {
    if (!line) return;
    LineButtonBehavior* button = line->LineButton();
    if (!button || !button->interactable) return;
    SlotControls* owner = controls.Get();
    if (!owner) return;
    owner->SetSelectedLinesCount(line->IsSelected() ? line->number - 1 : line->number, true);
}

void LinesController::OnChangeSelectedLines(int count, bool burn) {
    // A count above the number of lines selects them all, and 0 or less deselects them all. With
    // five lines and a count of 3, indices 0 to 2 are selected and 3 and 4 are not.
    const int n = std::min(count, LinesCount());
    for (int i = 0; i < LinesCount(); ++i) {
        LineBehavior* line = lines_[static_cast<std::size_t>(i)].Get();
        if (!line) continue;
        // Lines already in the wanted state are left alone, so the burn is not repeated on them.
        if (i < n && !line->IsSelected()) {
            line->Select(burn, burnDelay_);
        } else if (i >= n && line->IsSelected()) {
            line->DeSelect();
        }
    }
}
