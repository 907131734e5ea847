/*
 * Checks how a LinesController gathers the lines below it, sorts them by number and selects the
 * first n of them, with n held by SlotControls. Line buttons, SelectAllLines and direct calls on
 * the controls can change that count, and the lines whose state differs then follow. With
 * createAllPossibleLines set, the controller instead replaces its scene lines by one line for each
 * combination of the reels' ray casters. The fixtures wire the objects below an inactive panel,
 * activate it and run two frames.
 */
#include "slot/presentation/lines/LinesController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world/SpriteRenderer.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/LineRendererBase.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/input/TouchPadEventArgs.h"
#include "slot/presentation/lines/LineButtonBehavior.h"

namespace {

// Seven lines with buttons below a lines controller of a control panel.
class LinesControllerTest : public slottest::SlotTest {
protected:
    void Make(bool selectAll) {
        engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();
        engine::GameObject* linesObject = engine::GameObject::Create("Lines", panel->transform());
        lines = linesObject->AddComponent<LinesController>();
        lines->controls = controls;
        lines->selectAllLines = selectAll;
        controls->linesController = lines;
        pressed = slottest::MakeSprite("pressed");
        // The numbers are out of order, so finding 1 to 7 in sequence later proves that the
        // controller sorts.
        for (int n : {3, 1, 7, 2, 6, 4, 5}) {
            engine::GameObject* lineObject =
                engine::GameObject::Create("Line" + std::to_string(n), linesObject->transform());
            lineObject->AddComponent<LineBehavior>()->number = n;
            engine::GameObject* buttonObject = engine::GameObject::Create("Button", lineObject->transform());
            buttonObject->AddComponent<engine::SpriteRenderer>();
            buttonObject->AddComponent<LineButtonBehavior>()->pressedSprite = pressed;
        }
        panel->SetActive(true);
        Frames(2);
        // Subscribed after the start frames, so changes leaves out the selections made at start.
        for (const auto& line : lines->Lines()) {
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
        // Finds the line by its place in the list, which works because Lines() is sorted and the
        // numbers run from 1 without gaps.
        lines->Lines()[static_cast<std::size_t>(number - 1)]->LineButton()->PointerDown(args);
    }

    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
    std::shared_ptr<engine::Sprite> pressed;
    std::vector<int> changes;  // +n selected, -n deselected
    // Keeps the handlers subscribed during the test. Being declared after changes, it is destroyed
    // before the list they write to.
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
    // The button of an unselected line sets the count to the line's number, here 4. Pressed again,
    // with the line now selected, it sets one less, 3.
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

namespace {

// Digits count from 1, and the last reel turns fastest. The number of lines is the product of the
// counts, with an empty reel taken as one choice written 0: {3, 0, 3} gives 3 * 1 * 3 = 9. Without
// reels there is one empty combination.
TEST(LinesControllerCombinations, TheOdometerCoversEveryCasterOfEveryReel) {
    struct Case {
        std::vector<int> counts;
        std::size_t lines;
        std::vector<int> first, second, last;
    };
    const Case cases[] = {
        {{3, 3, 3, 3, 3}, 243, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, {3, 3, 3, 3, 3}},
        {{3, 0, 3}, 9, {1, 0, 1}, {1, 0, 2}, {3, 0, 3}},
        {{0, 0}, 1, {0, 0}, {}, {0, 0}},
        {{}, 1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto combos = LinesController::GetCombinations(c.counts);
        ASSERT_EQ(combos.size(), c.lines);
        EXPECT_EQ(combos.front(), c.first);
        // Two of the cases have a single combination and so no second one to compare.
        if (combos.size() > 1) {
            EXPECT_EQ(combos[1], c.second);
        }
        EXPECT_EQ(combos.back(), c.last);
    }
    // After 1, 2, 3 on the last reel, that digit goes back to 1 and the fourth moves on to 2.
    EXPECT_EQ(LinesController::GetCombinations({3, 3, 3, 3, 3})[3], (std::vector<int>{1, 1, 1, 2, 1}));
}

// A lines controller that replaces two scene lines by every line of a machine's casters.
class GeneratedLinesTest : public slottest::SlotTest {
protected:
    void Make(int reelCount, std::function<void(slottest::Machine&)> adjust = {}) {
        m = slottest::Machine::Make(slottest::Machine::kStrip, reelCount);
        // Has to run before the panel is activated, as the combinations are taken from the reels'
        // casters when the controller starts.
        if (adjust) adjust(m);
        engine::GameObject::Create("Player")->AddComponent<SlotPlayer>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        panel->SetActive(false);
        controls = panel->AddComponent<SlotControls>();
        lines = engine::GameObject::Create("Lines", panel->transform())->AddComponent<LinesController>();
        lines->controls = controls;
        lines->slot = m.slot;
        lines->createAllPossibleLines = true;
        controls->linesController = lines;
        for (int n : {1, 2}) {
            engine::GameObject::Create("Scene" + std::to_string(n), lines->transform())
                ->AddComponent<LineBehavior>()
                ->number = n;
        }
        engine::GameObject* templateObject = engine::GameObject::Create("Renderer");
        templateObject->SetActive(false);
        lines->slotLineRendererTemplate = templateObject->AddComponent<LineRendererBase>();
        panel->SetActive(true);
        Frames(2);
    }
    slottest::Machine m;
    SlotControls* controls = nullptr;
    LinesController* lines = nullptr;
};

TEST_F(GeneratedLinesTest, FiveReelsOfThreeGive243NumberedLines) {
    Make(5);
    ASSERT_EQ(lines->LinesCount(), 243);
    for (int i = 0; i < 243; ++i) {
        const LineBehavior* line = lines->Lines()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(line->number, i + 1);
        EXPECT_TRUE(line->lineRenderer());
    }
    EXPECT_EQ(lines->gameObject()->GetComponentsInChildren<LineBehavior>(true).size(),
              243u);  // the scene's lines are gone
    const LineBehavior* second = lines->Lines()[1].Get();
    EXPECT_EQ(second->gameObject()->name(), std::string(LinesController::kGeneratedLineName) + "2");
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(second->rayCasters[static_cast<std::size_t>(r)], m.reels[static_cast<std::size_t>(r)]->rayCasters[0]);
    EXPECT_EQ(second->rayCasters[4], m.reels[4]->rayCasters[1]);
    EXPECT_EQ(controls->SelectedLinesCount(), 243);

    // With generated lines a count already set is kept.
    controls->SetSelectedLinesCount(20, false);
    // With scene lines the same call selects all of them; here the 20 has to survive it.
    lines->SelectAllLines(true);
    EXPECT_EQ(controls->SelectedLinesCount(), 20);
}

TEST_F(GeneratedLinesTest, AReelWithoutCastersGivesNoneInEveryLine) {
    Make(3, [](slottest::Machine& machine) { machine.reels[1]->rayCasters.clear(); });
    // That is 3 * 1 * 3 lines. The middle reel keeps its place in rayCasters as a null entry, so
    // an index still matches its reel.
    ASSERT_EQ(lines->LinesCount(), 9);
    for (const auto& line : lines->Lines()) {
        ASSERT_EQ(line->rayCasters.size(), 3u);
        EXPECT_FALSE(line->rayCasters[1]);
        EXPECT_TRUE(line->rayCasters[0] && line->rayCasters[2]);
    }
}

}  // namespace
