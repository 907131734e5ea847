/*
 * Builds the list of pay lines at start and keeps their selection in step with the count held by
 * the slot controls. A touch or SelectAllLines only asks the controls for a new count; the lines
 * change in OnChangeSelectedLines, which Start subscribes to the controls' change event. Start's
 * order matters: lines are generated first if wanted, then gathered, sorted and initialised, and
 * only then is the opening count requested, so that the handler finds a full list.
 */
#include "slot/presentation/lines/LinesController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/TextMesh.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/LineRendererBase.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/presentation/lines/LineButtonBehavior.h"

ENGINE_REGISTER_COMPONENT(LinesController)

void LinesController::Start() {
    if (SlotControls* owner = controls.Get()) {
        engine::Ref<LinesController> self(this);
        selectionSubscription_ = owner->ChangeSelectedLinesEvent.SubscribeScoped([self](int count, bool burn) {
            if (self) self->OnChangeSelectedLines(count, burn);
        });
    } else {
        engine::Log::Error(std::string(kNoControls) + gameObject()->name());
    }

    if (createAllPossibleLines && slot) CreateAllPossibleLines();

    lines_.clear();
    for (LineBehavior* line : gameObject()->GetComponentsInChildren<LineBehavior>(false)) lines_.emplace_back(line);
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const engine::Ref<LineBehavior>& a, const engine::Ref<LineBehavior>& b) {
                         // An empty reference has no number to compare; ranking it first, and two
                         // empty ones as equal, keeps the ordering strict as the sort requires.
                         if (!a || !b) return !a && b;  // missing entries first
                         return a->number < b->number;
                     });
    for (const auto& line : lines_) {
        if (line) line->Initialize(slot.Get(), this, slotLineRendererTemplate.Get(), createAllPossibleLines);
    }

    if (selectAllLines) {
        SelectAllLines(burnLinesAtStart);
    } else if (SlotControls* owner = controls.Get()) {
        owner->SetSelectedLinesCount(1, burnLinesAtStart);
    }
}

void LinesController::SelectAllLines(bool burn) {
    SlotControls* owner = controls.Get();
    if (!owner || lines_.empty()) return;
    if (createAllPossibleLines && owner->SelectedLinesCount() > 0) return;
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
    const int n = std::min(count, LinesCount());
    for (int i = 0; i < LinesCount(); ++i) {
        LineBehavior* line = lines_[static_cast<std::size_t>(i)].Get();
        if (!line) continue;
        // Lines already in the right state are left alone, so a selected line does not burn again
        // when the count grows. Position in the sorted list decides, not number: a count of 3 with
        // 5 lines selects indices 0 to 2 and deselects 3 and 4.
        if (i < n && !line->IsSelected()) {
            line->Select(burn, burnDelay_);
        } else if (i >= n && line->IsSelected()) {
            line->DeSelect();
        }
    }
}

// Counts {2, 0, 3} start at {1, 0, 1}, go on to {1, 0, 2} and {1, 0, 3}, then carry to {2, 0, 1}
// and end at {2, 0, 3}: 6 results. An empty input gives one empty combination.
std::vector<std::vector<int>> LinesController::GetCombinations(const std::vector<int>& rayCasterCounts) {
    std::vector<std::vector<int>> result;
    std::vector<int> current;
    current.reserve(rayCasterCounts.size());
    for (int count : rayCasterCounts) current.push_back(count > 0 ? 1 : 0);
    while (true) {
        result.push_back(current);
        int reel = static_cast<int>(current.size()) - 1;
        // Looks from the right for a reel that can still go up, passing over those at their
        // maximum or fixed at 0; finding none means the last combination is stored.
        while (reel >= 0) {
            const int value = current[static_cast<std::size_t>(reel)];
            if (value > 0 && value < rayCasterCounts[static_cast<std::size_t>(reel)]) break;
            --reel;
        }
        if (reel < 0) return result;
        ++current[static_cast<std::size_t>(reel)];
        for (std::size_t later = static_cast<std::size_t>(reel) + 1; later < current.size(); ++later) {
            if (current[later] > 0) current[later] = 1;
        }
    }
}

void LinesController::CreateAllPossibleLines() {
    for (LineBehavior* line : gameObject()->GetComponentsInChildren<LineBehavior>(true)) {
        engine::Destroy(line->gameObject());
    }
    const SlotController* machine = slot.Get();
    std::vector<int> counts;
    for (const auto& reel : machine->slotGroupsBeh) {
        // A missing reel counts as 0 instead of being skipped, so index r means the same reel in
        // the counts, the combinations and slotGroupsBeh.
        counts.push_back(reel ? static_cast<int>(reel->RayCasters().size()) : 0);
    }
    const std::vector<std::vector<int>> combinations = GetCombinations(counts);
    int number = 0;
    for (const std::vector<int>& combination : combinations) {
        ++number;
        engine::GameObject* lineObject =
            engine::GameObject::Create(std::string(kGeneratedLineName) + std::to_string(number), transform());
        auto* line = lineObject->AddComponent<LineBehavior>();
        line->number = number;
        line->rayCasters.reserve(combination.size());
        for (std::size_t r = 0; r < combination.size(); ++r) {
            const int value = combination[r];
            const SlotGroupBehavior* reel = machine->slotGroupsBeh[r].Get();
            // Values are 1-based, hence the minus 1; a reel without casters gets an empty
            // reference so that the line still has one entry per reel.
            line->rayCasters.push_back(value > 0 && reel ? reel->RayCasters()[static_cast<std::size_t>(value - 1)]
                                                         : engine::Ref<RayCaster>{});
        }
    }
}
