/*
 * Shows one page of a pay table at a time and fills a grid with pictures of pay lines.
 * RefreshWindow builds the pictures if asked, shows the stored page and then hands on to the base
 * class. The next and previous buttons step currentTab_ through WrapTab, and ShowTab then switches
 * the page objects to match.
 */
#include "slot/presentation/paytable/PayTableController.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotController.h"
#include "slot/presentation/paytable/PayLineHelper.h"

ENGINE_REGISTER_COMPONENT(PayTableController)

int PayTableController::WrapTab(long long index, int count) {
    if (count < 1) return 0;
    const long long n = count;
    // The % operator keeps the sign of the dividend, so the sum lifts negative results: index -1
    // of 3 pages gives -1, then 2, and stays 2, while index 3 gives 0.
    return static_cast<int>((index % n + n) % n);
}

void PayTableController::RefreshWindow() {
    if (createPayLinesAuto) CreatePayLines();
    ShowTab(currentTab_);
    PopUpsController::RefreshWindow();
}

void PayTableController::NextTab_Click() {
    currentTab_ = WrapTab(static_cast<long long>(currentTab_) + 1, static_cast<int>(tabs.size()));
    ShowTab(currentTab_);
}

void PayTableController::PrevTab_Click() {
    currentTab_ = WrapTab(static_cast<long long>(currentTab_) - 1, static_cast<int>(tabs.size()));
    ShowTab(currentTab_);
}

void PayTableController::ShowTab(int index) {
    if (tabs.empty()) return;
    // An index past the end shows the last page: 5 with 3 pages becomes 2.
    const std::size_t shown = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(tabs.size()) - 1));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (engine::GameObject* tab = tabs[i].Get()) tab->SetActive(i == shown);
    }
}

void PayTableController::CreatePayLines() {
    // Stored before the null check, so a call without a running machine also empties what
    // Machine() returns.
    machine_ = SlotController::CurrentSlot();
    SlotController* machine = machine_.Get();
    if (!machine) {
        engine::Log::Warning(kNoMachineLog);
        return;
    }
    PayLineHelper* pictureTemplate = payLineTemplate.Get();
    engine::RectTransform* grid = payLinesGridParent.Get();
    if (!pictureTemplate || !grid) {
        engine::Log::Warning(kNoTemplateLog);
        return;
    }

    // Every machine's active lines, by name in text order ("Line10" before "Line2").
    std::vector<LineBehavior*> lines = engine::GameObject::FindObjectsOfType<LineBehavior>();
    // Lines with equal names keep the order in which they were found.
    std::stable_sort(lines.begin(), lines.end(), [](const LineBehavior* a, const LineBehavior* b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    for (const LineBehavior* line : lines) {
        PayLineHelper* picture = engine::Instantiate(pictureTemplate);
        if (!picture) continue;
        picture->Create(line, machine->slotGroupsBeh);
        engine::Transform* t = picture->transform();
        t->SetLocalScale(grid->lossyScale());
        t->SetParent(grid, true);
        // Set after the parenting, so that zero is the grid's own origin.
        t->SetLocalPosition(engine::Vector3::zero());
    }
}
