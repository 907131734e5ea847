/*
 * Hooks into the steps by which the base drop-down builds and removes its list. CreateDropdownList
 * empties createdItems_, CreateItem fills it, and CreateBlocker then applies the stored flags,
 * flips the toggle nodes and runs the show callbacks. DestroyDropdownList undoes the open state
 * before the base removes the list.
 */
#include "shell/blocks/UIDropdown.h"

#include "engine/Transform.h"
#include "engine/ui/Toggle.h"

ENGINE_REGISTER_COMPONENT(UIDropdown)

void UIDropdown::Awake() {
    Dropdown::Awake();
    // The starting states are remembered because opening shows their opposite and closing restores
    // them.
    if (engine::GameObject* node = toggleNode.Get()) toggleStart_ = node->activeSelf();
    if (engine::GameObject* node = toggleNode2.Get()) toggleStart2_ = node->activeSelf();
}

void UIDropdown::EnableItem(int i, bool enable) {
    if (i < 0) return;
    const auto index = static_cast<std::size_t>(i);
    // On an empty list, disabling item 3 makes four flags: 0 to 2 enabled, 3 disabled.
    if (enabled_.size() <= index) enabled_.resize(index + 1, true);
    enabled_[index] = enable;
    // With the list closed only the flag is stored; CreateBlocker applies it at the next opening.
    if (isOpen_ && index < createdItems_.size()) ApplyFlag(createdItems_[index].Get(), enable);
}

bool UIDropdown::IsItemEnabled(int i) const {
    return i < 0 || static_cast<std::size_t>(i) >= enabled_.size() || enabled_[static_cast<std::size_t>(i)];
}

void UIDropdown::ApplyFlag(engine::DropdownItem* item, bool enable) {
    if (!item) return;
    if (engine::Toggle* toggle = item->toggle.Get()) toggle->interactable = enable;
    if (engine::Transform* lock = item->transform()->Find(kLockMarkName)) lock->gameObject()->SetActive(!enable);
}

void UIDropdown::SetToggleNodes(bool open) {
    if (engine::GameObject* node = toggleNode.Get()) node->SetActive(open ? !toggleStart_ : toggleStart_);
    if (engine::GameObject* node = toggleNode2.Get()) node->SetActive(open ? !toggleStart2_ : toggleStart2_);
}

void UIDropdown::Run(const std::vector<Callback>& callbacks) {
    // A callback may register another one, which could reallocate the member vector during the
    // loop.
    const std::vector<Callback> snapshot = callbacks;
    for (const Callback& callback : snapshot)
        if (callback) callback();
}

engine::GameObject* UIDropdown::CreateDropdownList(engine::GameObject* templateObject) {
    createdItems_.clear();
    return Dropdown::CreateDropdownList(templateObject);
}

engine::DropdownItem* UIDropdown::CreateItem(engine::DropdownItem* itemTemplate) {
    engine::DropdownItem* item = Dropdown::CreateItem(itemTemplate);
    // The position in this vector is the option index used for the flags.
    if (item) createdItems_.emplace_back(item);
    return item;
}

engine::GameObject* UIDropdown::CreateBlocker(engine::Canvas* rootCanvas) {
    engine::GameObject* blocker = Dropdown::CreateBlocker(rootCanvas);
    for (std::size_t i = 0; i < createdItems_.size(); ++i)
        ApplyFlag(createdItems_[i].Get(), IsItemEnabled(static_cast<int>(i)));
    SetToggleNodes(true);
    Run(onShow_);
    isOpen_ = true;
    return blocker;
}

void UIDropdown::DestroyDropdownList(engine::GameObject* list) {
    SetToggleNodes(false);
    Run(onHide_);
    isOpen_ = false;
    Dropdown::DestroyDropdownList(list);
}
