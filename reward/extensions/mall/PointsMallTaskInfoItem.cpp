/*
 * Fills one condition line from a Tasks record: Init finds the named children, writes the text and
 * sets up the button. A missing child or component is skipped, and without the button nothing
 * after it is set.
 */
#include "reward/extensions/mall/PointsMallTaskInfoItem.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(PointsMallTaskInfoItem)

namespace {

engine::GameObject* Child(engine::Transform* root, std::string_view name) {
    engine::Transform* child = root ? root->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string PointsMallTaskInfoItem::LineText(const Tasks& task) {
    // At level 7 of 5 the advert count reads "7/5", while the other kinds are capped and read
    // "5/5".
    const int progress = task.gameCode == MallTaskCodes::kAdNum ? task.currentLevel
                                                                 : std::min(task.currentLevel, task.levels);
    return task.title + std::string(kTitleSeparator) + std::to_string(progress) + std::string(kProgressSeparator) +
           std::to_string(task.levels);
}

void PointsMallTaskInfoItem::Init(const Tasks& task, bool sign, std::function<void()> action) {
    if (engine::GameObject* text = Child(transform(), kTextName)) {
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(LineText(task));
    }
    engine::GameObject* buttonObject = Child(transform(), kButtonName);
    if (!buttonObject) return;
    // A condition that has reached its target needs no button.
    buttonObject->SetActive(task.currentLevel < task.levels);
    auto* button = buttonObject->GetComponent<engine::Button>();
    if (!button) return;
    // Init may run again on the same line; without this, one press would also run the earlier
    // actions.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    const bool clockIn = task.gameCode == MallTaskCodes::kClockIn;
    // sign matters for the clock-in condition alone; other kinds stay pressable.
    button->interactable = !clockIn || !sign;
    engine::Transform* marks = buttonObject->transform();
    // The three conditions exclude one another, so exactly one mark is chosen.
    Show(Child(marks, kGoName), !clockIn);
    Show(Child(marks, kClockInName), clockIn && !sign);
    Show(Child(marks, kDoneName), clockIn && sign);
}
