/*
 * Opens, uses and closes drop-downs with simulated clicks and checks the list, the value, the
 * caption and the change notifications. The fixture builds the drop-down in code with an inactive
 * template; a click on it shows a separate list with one item per option, plus a blocker that
 * catches clicks outside the list. Choosing an item sets the value, notifies and closes. The last
 * test builds the same structure from a template document, so its layout numbers have to match
 * those of the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerTestUtil.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using pointertest::At;
using pointertest::Frame;

namespace {

// Opens and closes, like the bet drop-down: records the list's items as they are made and the
// closing of the list.
class RecordingDropdown : public Dropdown {
public:
    // Not owned, and may stay null, in which case nothing is recorded. It is assigned after the
    // component is created, so it must outlive the list's use of it.
    std::vector<std::string>* journal = nullptr;

protected:
    // The base class does the real work; the override only notes that an item was made and passes
    // the item on unchanged.
    DropdownItem* CreateItem(DropdownItem* itemTemplate) override {
        DropdownItem* item = Dropdown::CreateItem(itemTemplate);
        if (journal) journal->push_back("item");
        return item;
    }
    void DestroyDropdownList(GameObject* listObject) override {
        // Noted before the base class takes the list down.
        if (journal) journal->push_back("closed");
        Dropdown::DestroyDropdownList(listObject);
    }
};

// A 300 x 60 drop-down at the screen centre whose template hangs below it; items are 40 high.
class DropdownTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
    }

    // T must be Dropdown or derive from it. Without an item, the template lacks its toggle and
    // itemText stays null, which is the invalid setup that one test needs.
    template <class T = Dropdown>
    T* MakeDropdown(bool withItem = true) {
        Image* box = pointertest::MakeImage("Bet", canvas->transform(), {300, 60});
        auto* dropdown = box->gameObject()->AddComponent<T>();
        auto* caption = uitest::MakeCentered("Label", box->transform(), {300, 60})->gameObject()->AddComponent<Text>();
        // The label covers the whole box, so it is kept from being the target of raycasts.
        caption->raycastTarget = false;
        // Anchored along the box's bottom edge with the pivot at its own top, so the list hangs
        // from y = -30 relative to the screen centre and is as wide as the box.
        RectTransform* templ = uitest::MakeRect("Template", box->transform(), {0, 0}, {1, 0}, {0.5f, 1}, {}, {0, 300});
        templ->gameObject()->AddComponent<Image>();
        // The content is 56 high around a 40 high item, which leaves 8 above and below. The first
        // item's centre is therefore 28 below the top of the list.
        RectTransform* content = uitest::MakeRect("Content", templ, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 56});
        Text* itemLabel = nullptr;
        if (withItem) {
            RectTransform* item = uitest::MakeRect("Item", content, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 40});
            item->gameObject()->AddComponent<Image>();
            item->gameObject()->AddComponent<Toggle>();
            itemLabel = uitest::MakeCentered("ItemLabel", item, {200, 40})->gameObject()->AddComponent<Text>();
            itemLabel->raycastTarget = false;
        }
        // The template is only a pattern and stays inactive even while a list is open.
        templ->gameObject()->SetActive(false);
        dropdown->templateRect = templ;
        dropdown->captionText = caption;
        dropdown->itemText = itemLabel;
        dropdown->AddOptions(std::vector<std::string>{"1000000", "10000", "1000"});
        // Added after the options, so values records only what happens once the setup is done.
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
        return dropdown;
    }

    Canvas* canvas = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ClickOpensAListWithOneItemPerOption) {
    Dropdown* dropdown = MakeDropdown();
    // Picks the middle option quietly: the caption changes, but values must still be empty at the
    // end.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->captionText->text(), "10000");
    pointertest::Click(At(0, 0));
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* listObject = dropdown->list();
    EXPECT_EQ(listObject->name(), Dropdown::kListName);
    EXPECT_TRUE(listObject->activeInHierarchy());
    EXPECT_FALSE(dropdown->templateRect->gameObject()->activeSelf());
    ASSERT_EQ(dropdown->items().size(), 3u);
    const std::vector<std::string> names{"Item 0: 1000000", "Item 1: 10000", "Item 2: 1000"};
    for (std::size_t i = 0; i < 3; ++i) {
        DropdownItem* item = dropdown->items()[i].Get();
        EXPECT_EQ(item->gameObject()->name(), names[i]);
        EXPECT_EQ(item->text->text(), dropdown->options[i].text);
        // Just the item at the current value, index 1, starts switched on.
        EXPECT_EQ(item->toggle->isOn(), i == 1);
        EXPECT_TRUE(item->transform()->IsChildOf(listObject->transform()));
    }
    // Items stack downwards from the top of the list, 40 apart.
    auto* first = dynamic_cast<RectTransform*>(dropdown->items()[0]->transform());
    auto* second = dynamic_cast<RectTransform*>(dropdown->items()[1]->transform());
    // From the screen centre at 960, go down 30 to the box's bottom edge and 28 to the item's
    // centre, which gives 902. The second item is at 862.
    EXPECT_NEAR(first->position().y, 960 - 30 - 28, 1e-3);
    EXPECT_NEAR(first->position().y - second->position().y, 40, 1e-3);
    // The blocker exists only while the list is open; a later test checks that it goes away.
    EXPECT_NE(GameObject::Find(Dropdown::kBlockerName), nullptr);
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndCloses) {
    std::vector<std::string> journal;
    auto* dropdown = MakeDropdown<RecordingDropdown>();
    dropdown->journal = &journal;
    pointertest::Click(At(0, 0));
    // The same 30 and 28 as for the first item, plus two steps of 40, gives 138 below the centre.
    pointertest::Click(At(0, -30 - 28 - 80));  // the third item
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text(), "1000");
    // The state and the item list are already reset when the click returns.
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->items().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"item", "item", "item", "closed"}));
    // One more frame runs before the lookups, so the objects of the list and the blocker need not
    // be gone as soon as the click returns.
    Frame();
    EXPECT_EQ(GameObject::Find(Dropdown::kListName), nullptr);
    EXPECT_EQ(GameObject::Find(Dropdown::kBlockerName), nullptr);
    // Choosing the chosen item again changes nothing.
    pointertest::Click(At(0, 0));
    pointertest::Click(At(0, -30 - 28 - 80));
    // The list still closes, but setting an unchanged value sends no second notification.
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ClickOutsideClosesWithoutChoosing) {
    Dropdown* dropdown = MakeDropdown();
    pointertest::Click(At(0, 0));
    ASSERT_TRUE(dropdown->IsExpanded());
    // Away from both box and list but within the screen's half size of 540 x 960, so the blocker
    // receives the click.
    pointertest::Click(At(400, 700));
    EXPECT_FALSE(dropdown->IsExpanded());
    pointertest::Click(At(0, 0));
    // The first click opens the list; the second lands on the blocker over the box and closes it.
    pointertest::Click(At(0, 0));  // the drop-down itself is under the blocker too
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, InvalidTemplateIsReportedAndNothingOpens) {
    Dropdown* dropdown = MakeDropdown(false);
    LogCapture capture;
    // The setup is checked on opening, so the error is logged by this click and not while the
    // drop-down is built.
    pointertest::Click(At(0, 0));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(capture.Contains(Dropdown::kNoItem, LogLevel::Error));
    dropdown->templateRect = nullptr;
    // With no template at all a different message is logged, so the two mistakes can be told
    // apart.
    dropdown->Show();
    EXPECT_TRUE(capture.Contains(Dropdown::kNoTemplate, LogLevel::Error));
}

TEST_F(DropdownTest, OptionsAndValue) {
    Dropdown* dropdown = MakeDropdown();
    dropdown->SetValue(9);
    // 9 is limited to the last index, 2, and the listener receives that limited value.
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(dropdown->captionText->text(), "1000000");
    dropdown->ClearOptions();
    // Clearing the options also resets the value to 0 and empties the caption.
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text(), "");
    dropdown->SetValue(1);  // no options: ignored
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->AddOptions(std::vector<Dropdown::OptionData>{{"x", nullptr}, {"y", nullptr}});
    // Adding options refreshes the caption at once, here from index 0.
    EXPECT_EQ(dropdown->captionText->text(), "x");
    // Only the first SetValue notified. The quiet set, the clearing, the ignored set and the
    // adding of options left no entry.
    EXPECT_EQ(values, (std::vector<int>{2}));
    dropdown->interactable = false;
    // Calling Show directly does not get round interactable being off.
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, BuiltFromATemplateDocument) {
    // The paths start at the document's root object, even for the toggle deep inside: its graphic
    // is given as "Template/Content/Item/Check", not "Check". The value of 2 makes "c" the initial
    // caption.
    auto doc = Template::Parse(R"({
        "name": "Bet", "transformType": "RectTransform", "transform": {"sizeDelta": [300, 60]},
        "components": [{"type": "Image"},
                       {"type": "Dropdown", "template": "Template", "captionText": "Label", "value": 2,
                        "itemText": "Template/Content/Item/ItemLabel",
                        "options": [{"text": "a"}, {"text": "b"}, {"text": "c"}]}],
        "children": [
            {"name": "Label", "transformType": "RectTransform", "transform": {"sizeDelta": [300, 60]},
             "components": [{"type": "Text", "raycastTarget": false}]},
            {"name": "Template", "active": false, "transformType": "RectTransform",
             "transform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]},
             "components": [{"type": "Image"}],
             "children": [{"name": "Content", "transformType": "RectTransform",
                 "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 56]},
                 "children": [{"name": "Item", "transformType": "RectTransform",
                     "transform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 40]},
                     "components": [{"type": "Image"},
                                    {"type": "Toggle", "isOn": false, "graphic": "Template/Content/Item/Check"}],
                     "children": [
                         {"name": "Check", "transformType": "RectTransform",
                          "components": [{"type": "Image", "raycastTarget": false}]},
                         {"name": "ItemLabel", "transformType": "RectTransform",
                          "components": [{"type": "Text", "raycastTarget": false}]}]}]}]}]})",
                               "test/dropdown");
    ASSERT_TRUE(doc);
    // Starts before the instantiation, so problems reported while building the objects or during
    // the first frame are caught.
    LogCapture capture;
    GameObject* built = doc->Instantiate(canvas->transform());
    Frame();
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0u);
    auto* dropdown = built->GetComponent<Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->captionText->text(), "c");
    pointertest::Click(At(0, 0));
    ASSERT_EQ(dropdown->items().size(), 3u);
    // The result differs between items, so each item's toggle must point to the check in its own
    // copy and not to the one in the template.
    auto checkShown = [dropdown](std::size_t i) { return dropdown->items()[i]->toggle->graphic->enabled(); };
    EXPECT_TRUE(checkShown(2));
    EXPECT_FALSE(checkShown(0));
    EXPECT_EQ(dropdown->items()[1]->text->text(), "b");
    // The first item's centre is 58 below the screen centre, as in the fixture's layout, so the
    // value goes from 2 to 0.
    pointertest::Click(At(0, -30 - 28));
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text(), "a");
}

}  // namespace
