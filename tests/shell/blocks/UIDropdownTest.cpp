/*
 * Opens and closes a dropdown built from a JSON template and checks its locked options, its toggle
 * node and its show and hide callbacks. Options can be disabled before the list is open or while
 * it is showing, and both must end in the same locked look. The order matters: options are added
 * first, then one is disabled, and Show creates the items from that state.
 */
#include "shell/blocks/UIDropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "shell/ShellTestUtil.h"

namespace {

class UIDropdownTest : public shelltest::ShellTest {};

TEST_F(UIDropdownTest, DisabledOptionsAreLockedInTheOpenListAndTheToggleNodesFlip) {
    // The paths in the UIDropdown entry leave out the root Canvas and start at its child Bet. The
    // item's child must be called Lock, since the test looks it up by that name.
    auto doc = engine::Template::Parse(R"({
        "name": "Canvas", "transformType": "RectTransform", "components": [{"type": "Canvas"}],
        "children": [{"name": "Bet", "transformType": "RectTransform", "transform": {"sizeDelta": [300, 60]},
            "components": [{"type": "Image"},
                {"type": "UIDropdown", "template": "Bet/Template", "toggleNode": "Bet/Arrow",
                 "itemText": "Bet/Template/Content/Item/ItemLabel"}],
            "children": [
                {"name": "Arrow"},
                {"name": "Template", "active": false, "transformType": "RectTransform",
                 "transform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]},
                 "components": [{"type": "Image"}],
                 "children": [{"name": "Content", "transformType": "RectTransform",
                     "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 56]},
                     "children": [{"name": "Item", "transformType": "RectTransform",
                         "transform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 40]},
                         "components": [{"type": "Image"}, {"type": "Toggle"}],
                         "children": [{"name": "Lock"},
                             {"name": "ItemLabel", "transformType": "RectTransform",
                              "components": [{"type": "Text"}]}]}]}]}]}]})",
                                       "test/bet");
    ASSERT_TRUE(doc);
    engine::GameObject* canvas = doc->Instantiate(nullptr);
    Step(1);
    auto* dropdown = canvas->GetComponentInChildren<UIDropdown>();
    ASSERT_NE(dropdown, nullptr);
    dropdown->AddOptions(std::vector<std::string>{"a", "b", "c"});
    std::vector<std::string> heard;
    dropdown->OnShow([&] { heard.push_back("show"); });
    dropdown->OnHide([&] { heard.push_back("hide"); });
    // No items exist yet, so the dropdown has to remember this until Show creates them. Options 0
    // and 2 must be left as they were.
    dropdown->EnableItem(1, false);
    EXPECT_TRUE(dropdown->IsItemEnabled(0));
    EXPECT_TRUE(dropdown->IsItemEnabled(2));

    dropdown->Show();
    ASSERT_TRUE(dropdown->IsOpen());
    ASSERT_EQ(dropdown->CreatedItems().size(), 3u);
    // Locked takes both signs: the toggle refuses input and the Lock child is visible. The item is
    // fetched again on each call, so a change to the open list is seen.
    auto locked = [&](int i) {
        engine::DropdownItem* item = dropdown->CreatedItems()[static_cast<std::size_t>(i)].Get();
        return !item->toggle->interactable && item->transform()->Find("Lock")->gameObject()->activeSelf();
    };
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(locked(1));
    // The node is the Arrow: hidden while the list is open, shown again by Hide.
    EXPECT_FALSE(dropdown->toggleNode->activeSelf());
    dropdown->EnableItem(2, false);  // applies to the open list at once
    EXPECT_TRUE(locked(2));

    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_TRUE(dropdown->toggleNode->activeSelf());
    // Comparing the whole list also proves that each callback ran just once and in this order.
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "hide"}));
}

}  // namespace
