/*
 * Checks how the selected-line count held by the slot controls, the selection state of the lines
 * and their touch buttons stay in step. Make builds and starts the whole panel, then subscribes to
 * the selection event of each line, so the recorded changes begin after the initial selection. The
 * tests then change the count through the controls, through simulated touches or through the lines
 * controller, and read back both the count and the selected numbers.
 */
#include "slot/presentation/LinesController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/LineButtonBehavior.h"
#include "slot/presentation/TouchPadEventArgs.h"
#include "slot/SlotTestUtil.h"

namespace {

// Seven lines with buttons below a lines controller of a control panel.
class LinesControllerTest : public slottest::SlotTest {
protected:
    void Make(bool selectAll) {
        engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // The panel is inactive while it is wired, so its components start with the cross
        // references, line numbers and sprites already in place.
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();
        engine::GameObject* linesObject = engine::GameObject::Create("Lines", panel->transform());
        lines = linesObject->AddComponent<LinesController>();
        lines->controls = controls;
        lines->selectAllLines = selectAll;
        controls->linesController = lines;
        pressed = slottest::MakeSprite("pressed");
        // The numbers are out of order on purpose of the sorting check: creation order alone would
        // not give 1 to 7.
        for (int n : {3, 1, 7, 2, 6, 4, 5}) {
            engine::GameObject* lineObject = engine::GameObject::Create("Line" + std::to_string(n), linesObject->transform());
            lineObject->AddComponent<LineBehavior>()->number = n;
            engine::GameObject* buttonObject = engine::GameObject::Create("Button", lineObject->transform());
            buttonObject->AddComponent<engine::SpriteRenderer>();
            buttonObject->AddComponent<LineButtonBehavior>()->pressedSprite = pressed;
        }
        panel->SetActive(true);
        Frames(2);
        for (const auto& line : lines->Lines()) {
            // The number is captured by value, so a callback does not depend on the loop variable
            // after the loop.
            subscriptions.push_back(line->ChangeSelectionEvent.SubscribeScoped(
                [this, n = line->number](bool on) { changes.push_back(on ? n : -n); }));
        }
    }
    std::vector<int> Selected() const {
        std::vector<int> numbers;
        for (const auto& line : lines->Lines()) {
            if (line->IsSelected()) numbers.push_back(line->number);
        }
        return numbers;
    }
    void Touch(int number) {
        TouchPadEventArgs args;
        lines->Lines()[static_cast<std::size_t>(number - 1)]->LineButton()->PointerDown(args);
    }

    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
    std::shared_ptr<engine::Sprite> pressed;
    std::vector<int> changes;  // +n selected, -n deselected
    // Declared after changes, so it is destroyed before the vector that the callbacks write to.
    std::vector<engine::EventSubscription> subscriptions;
};

TEST_F(LinesControllerTest, LinesAreSortedAndAllSelectedAtStart) {
    Make(true);
    ASSERT_EQ(lines->LinesCount(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(lines->Lines()[static_cast<std::size_t>(i)]->number, i + 1);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(controls->SelectedLinesCount(), 7);
    // A selected line's button shows its pressed sprite.
    EXPECT_EQ(lines->Lines()[0]->LineButton()->GetComponent<engine::SpriteRenderer>()->sprite, pressed);
}

TEST_F(LinesControllerTest, OnlyLinesThatChangeAreTouched) {
    Make(false);
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    controls->SetSelectedLinesCount(3, true);
    controls->SetSelectedLinesCount(7, false);
    controls->SetSelectedLinesCount(5, false);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(changes, (std::vector<int>{2, 3, 4, 5, 6, 7, -6, -7}));
}

TEST_F(LinesControllerTest, LineButtonsChooseTheCount) {
    Make(false);
    Touch(1);  // line 1 is selected: one less is 0, kept at 1
    EXPECT_EQ(controls->SelectedLinesCount(), 1);
    Touch(4);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
    Touch(4);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3}));
    lines->SetControlActivity(false);
    EXPECT_FALSE(lines->ControlActivity());
    EXPECT_FALSE(lines->Lines()[5]->LineButton()->interactable);
    Touch(6);  // not interactable: ignored
    EXPECT_EQ(controls->SelectedLinesCount(), 3);
    lines->SetControlActivity(true);
    lines->SelectAllLines(true);
    EXPECT_EQ(controls->SelectedLinesCount(), 7);
    lines->HideAllLines();  // no drawings: the selection stays
    EXPECT_EQ(controls->SelectedLinesCount(), 7);
}

}  // namespace
