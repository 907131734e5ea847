#pragma once
// The bet drop-down: a drop-down whose options can be disabled one by one (a disabled item cannot
// be chosen and shows its lock mark) and that tells when its list opens and closes. Two optional
// objects flip their active state while the list is open.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Dropdown.h"

class UIDropdown : public engine::Dropdown {
    ENGINE_COMPONENT(UIDropdown, engine::Dropdown)
public:
    using Callback = std::function<void()>;

    // Child of a list item shown while the item is disabled.
    static constexpr std::string_view kLockMarkName = "Lock";

    engine::Ref<engine::GameObject> toggleNode;
    engine::Ref<engine::GameObject> toggleNode2;

    ENGINE_FIELDS(toggleNode, toggleNode2)

    // Missing flags below i are filled with enabled. Applies at once to an open list's item i.
    void EnableItem(int i, bool enable);
    // Options without a flag are enabled.
    bool IsItemEnabled(int i) const;
    void OnShow(Callback callback) { onShow_.push_back(std::move(callback)); }
    void OnHide(Callback callback) { onHide_.push_back(std::move(callback)); }
    bool IsOpen() const { return isOpen_; }
    // The items of the list made last, in order.
    const std::vector<engine::Ref<engine::DropdownItem>>& CreatedItems() const { return createdItems_; }

    void Awake() override;

protected:
    engine::GameObject* CreateDropdownList(engine::GameObject* templateObject) override;
    engine::DropdownItem* CreateItem(engine::DropdownItem* itemTemplate) override;
    // Made last when a list opens: every item exists by then.
    engine::GameObject* CreateBlocker(engine::Canvas* rootCanvas) override;
    void DestroyDropdownList(engine::GameObject* list) override;

private:
    static void ApplyFlag(engine::DropdownItem* item, bool enable);
    void SetToggleNodes(bool open);
    static void Run(const std::vector<Callback>& callbacks);

    bool toggleStart_ = false;
    bool toggleStart2_ = false;
    std::vector<Callback> onShow_;
    std::vector<Callback> onHide_;
    std::vector<engine::Ref<engine::DropdownItem>> createdItems_;
    std::vector<bool> enabled_;
    bool isOpen_ = false;
};
