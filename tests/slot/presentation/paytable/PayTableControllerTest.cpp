/*
 * Checks the pay table window: paging through its tabs, and the small pictures that show which
 * cells a line crosses. A picture is made by copying the helper template and calling Create with a
 * line and the reels; Picture then turns the coloured cells into text that can be compared. For
 * the window tests, WindowTemplate also creates the popup manager that Open uses, so it has to run
 * first. The slot machine must be booted before the window opens, because the window looks up the
 * current machine and its lines at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotController.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/lines/LinesController.h"
#include "slot/presentation/paytable/PayLineHelper.h"
#include "slot/presentation/paytable/PayTableController.h"
#include "slot/presentation/popups/GuiController.h"

namespace {

const engine::Color kLine = engine::Color::white();
const engine::Color kBackground{0.f, 0.f, 1.f, 1.f};

// Creating the object with a RectTransform is what makes the static casts of transform() to
// RectTransform elsewhere in these tests valid.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// One text per picture, a row a line: 'x' for a line cell, '.' for a background cell.
std::string Picture(const engine::Transform* picture) {
    std::string out;
    for (int r = 0; r < picture->childCount(); ++r) {
        const engine::Transform* row = picture->GetChild(r);
        if (!out.empty()) out += '|';
        for (int c = 0; c < row->childCount(); ++c) {
            const engine::Color color = row->GetChild(c)->gameObject()->GetComponent<engine::Image>()->color;
            // Colours are compared exactly, and only with the two defaults. Any other colour gives
            // '?', so a line with its own colours has to be checked on the Image components
            // instead.
            out += color == kLine ? 'x' : color == kBackground ? '.' : '?';
        }
    }
    return out;
}

class PayTableTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        templates = Make("Templates");
        // The parent is switched off so that the templates beneath it are not live objects in the
        // scene. Copies made at the root are not under it.
        templates->SetActive(false);
        engine::GameObject* row = UiObject("Row", templates->transform());
        engine::GameObject* cell = UiObject("Cell", templates->transform());
        cell->AddComponent<engine::Image>();
        helper = UiObject("Picture", templates->transform())->AddComponent<PayLineHelper>();
        helper->Line = static_cast<engine::RectTransform*>(row->transform());
        helper->imagePanel = cell->GetComponent<engine::Image>();
    }

    // A line of the machine m over the reels' casters at the given rows (-1: none for that reel).
    static LineBehavior* MakeLine(const slottest::Machine& m, const std::string& name, std::vector<int> rows) {
        auto* line = engine::GameObject::Create(name)->AddComponent<LineBehavior>();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A negative row, or a reel the machine lacks, still adds an empty entry. That keeps
            // the index in rayCasters equal to the reel number: with rows {1, 1, -1, 1, 1} the
            // fourth entry still belongs to reel 3.
            const bool has = rows[r] >= 0 && r < m.reels.size();
            line->rayCasters.push_back(has ? m.reels[r]->rayCasters[static_cast<std::size_t>(rows[r])]
                                           : engine::Ref<RayCaster>());
        }
        return line;
    }

    // A picture made from the template, at the root.
    engine::Transform* Draw(const LineBehavior* line, const std::vector<engine::Ref<SlotGroupBehavior>>& reels) {
        PayLineHelper* copy = engine::Instantiate(helper);
        copy->Create(line, reels);
        return copy->transform();
    }

    // A window template of n pages with a grid, and the popup manager that opens it.
    PayTableController* WindowTemplate(int pages) {
        // Each call replaces gui. In Open(WindowTemplate(n)) the argument is evaluated before the
        // body of Open runs, so the new manager is in place when Open uses it.
        gui = UiObject("Gui", nullptr)->AddComponent<GuiController>();
        engine::GameObject* root = UiObject("PayTable", templates->transform());
        auto* window = root->AddComponent<PayTableController>();
        window->description = "paytable";
        for (int i = 0; i < pages; ++i)
            window->tabs.emplace_back(UiObject("Tab" + std::to_string(i), root->transform()));
        window->payLinesGridParent =
            static_cast<engine::RectTransform*>(UiObject("Grid", root->transform())->transform());
        window->payLineTemplate = helper;
        return window;
    }

    PayTableController* Open(PayTableController* tmpl) {
        // The cast gives null when no window was opened or it has another type, so callers assert
        // on the result before using it. One frame then passes, so the checks see the window after
        // its first update.
        auto* window = dynamic_cast<PayTableController*>(gui->ShowPopUp(tmpl));
        Frames(1);
        return window;
    }

    // Returning the indices instead of a count catches both a wrong page and two pages left on
    // together.
    static std::vector<int> ActiveTabs(const PayTableController* window) {
        std::vector<int> out;
        for (std::size_t i = 0; i < window->tabs.size(); ++i)
            if (window->tabs[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    static engine::Transform* Grid(const PayTableController* window) { return window->payLinesGridParent.Get(); }

    engine::GameObject* templates = nullptr;
    PayLineHelper* helper = nullptr;
    GuiController* gui = nullptr;
};

TEST_F(PayTableTest, TabsWrapRoundWithAFlooredModulo) {
    struct Case {
        long long index;
        int count, wrapped;
    };
    // C++ keeps the sign of the dividend, so -4 % 3 is -1 and has to be raised by 3 to give page
    // 2. A count of 0 must return 0 before any division, since a modulo by zero is undefined.
    for (const Case c : {Case{3, 3, 0}, Case{-1, 3, 2}, Case{-4, 3, 2}, Case{7, 3, 1}, Case{0, 1, 0}, Case{-1, 1, 0},
                         Case{5, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(PayTableController::WrapTab(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
    }

    PayTableController* window = Open(WindowTemplate(3));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ActiveTabs(window), std::vector<int>{0}) << "a new window starts on the first page";
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        window->NextTab_Click();
        seen.push_back(window->CurrentTab());
        EXPECT_EQ(ActiveTabs(window), std::vector<int>{window->CurrentTab()});
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0})) << "next from the last page shows the first";
    window->PrevTab_Click();
    EXPECT_EQ(window->CurrentTab(), 2) << "previous from the first page shows the last";
    EXPECT_EQ(ActiveTabs(window), std::vector<int>{2});
}

TEST_F(PayTableTest, WithoutPagesTheButtonsDoNothing) {
    PayTableController* window = Open(WindowTemplate(0));
    ASSERT_NE(window, nullptr);
    // With no tabs there is nothing to index, so both clicks must leave the current page at 0.
    window->NextTab_Click();
    window->PrevTab_Click();
    EXPECT_EQ(window->CurrentTab(), 0);
}

TEST_F(PayTableTest, CellsOnTheLineTakeItsColourAndTheOthersTheBackground) {
    slottest::Machine m = slottest::Machine::Make();
    const auto& reels = m.slot->slotGroupsBeh;
    struct Case {
        const char* what;
        std::vector<int> rows;
        std::string picture;
    };
    // Rows of the picture run from the top and columns follow the reels. For the V, reel 0 uses
    // row 0, reel 1 row 1 and reel 2 row 2, which puts one 'x' in each column. The picture is as
    // wide as the line's caster list, so three casters give three columns.
    for (const Case& c : {
             Case{"middle row", {1, 1, 1, 1, 1}, ".....|xxxxx|....."},
             Case{"a V", {0, 1, 2, 1, 0}, "x...x|.x.x.|..x.."},
             Case{"no caster for reel 2", {1, 1, -1, 1, 1}, ".....|xx.xx|....."},
             Case{"shorter than the machine", {0, 0, 0}, "xxx|...|..."},
         }) {
        EXPECT_EQ(Picture(Draw(MakeLine(m, "Line", c.rows), reels)), c.picture) << c.what;
    }
    LineBehavior* line = MakeLine(m, "Line", {1, 1, 1, 1, 1});
    line->lineInfoColor = engine::Color{1.f, 0.f, 0.f, 1.f};
    line->lineInfoBGColor = engine::Color::black();
    const engine::Transform* picture = Draw(line, reels);
    EXPECT_EQ(picture->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color,
              line->lineInfoColor);
    EXPECT_EQ(picture->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color,
              line->lineInfoBGColor);
}

TEST_F(PayTableTest, MissingCastersNeverMatchAndOddShapesStayInRange) {
    slottest::Machine m = slottest::Machine::Make();
    // Reel 2 has lost its top caster, and the line has none there either: no match.
    LineBehavior* line = MakeLine(m, "Line", {0, 0, -1, 0, 0});
    // Both sides are now empty at reel 2, row 0. Comparing the two references alone would call
    // them equal and paint an 'x' there, so an empty caster has to be ruled out first.
    m.reels[2]->rayCasters[0] = engine::Ref<RayCaster>();
    EXPECT_EQ(Picture(Draw(line, m.slot->slotGroupsBeh)), "xx.xx|.....|.....");
    // More casters than reels: the extra column is background in every row.
    std::vector<engine::Ref<SlotGroupBehavior>> fourReels(m.slot->slotGroupsBeh.begin(),
                                                          m.slot->slotGroupsBeh.begin() + 4);
    // The line has five casters, so the picture keeps five columns. The last has no reel to look
    // into and must be filled without reading past the end of the reel list.
    EXPECT_EQ(Picture(Draw(MakeLine(m, "Line", {1, 1, 1, 1, 1}), fourReels)), ".....|xxxx.|.....");

    // Nothing to draw: no line, no reels, a line without casters, reels without casters.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<LineBehavior>();
    EXPECT_EQ(Draw(nullptr, m.slot->slotGroupsBeh)->childCount(), 0);
    EXPECT_EQ(Draw(MakeLine(m, "Line", {1}), {})->childCount(), 0);
    EXPECT_EQ(Draw(bare, m.slot->slotGroupsBeh)->childCount(), 0);
    // This has to come last, since the cases above still need the casters of these same reels.
    for (SlotGroupBehavior* reel : m.reels) reel->rayCasters.clear();
    EXPECT_EQ(Draw(line, m.slot->slotGroupsBeh)->childCount(), 0);
}

TEST_F(PayTableTest, OpeningPicturesEveryActiveLineOfTheMachineInTextOrder) {
    slottest::PlayMachine p = slottest::PlayMachine::Make(10);
    // Line10 runs along the bottom: in number order the second picture would be Line2's top row.
    auto* line10 = p.lines->transform()->Find("Line10")->gameObject()->GetComponent<LineBehavior>();
    // Putting Line10 on the bottom row makes the sort order visible: as text, "Line10" comes
    // straight after "Line1" and before "Line2".
    for (std::size_t r = 0; r < p.m.reels.size(); ++r) line10->rayCasters[r] = p.m.reels[r]->rayCasters[2];
    // As text "Line0" would sort before the others, so if inactive lines were included it would
    // shift every picture and add a twelfth child to the grid.
    engine::GameObject* hidden = engine::GameObject::Create("Line0");
    hidden->AddComponent<LineBehavior>()->rayCasters = line10->rayCasters;
    hidden->SetActive(false);
    p.Boot();
    ASSERT_EQ(SlotController::CurrentSlot(), p.slot);

    PayTableController* tmpl = WindowTemplate(2);
    // The object is put into the template's grid, so each window opened from it starts with one
    // child that the pictures must follow and not replace.
    UiObject("Scene content", Grid(tmpl));
    tmpl->createPayLinesAuto = false;
    PayTableController* plain = Open(tmpl);
    EXPECT_EQ(Grid(plain)->childCount(), 1) << "the grid keeps what the scene put there";
    EXPECT_EQ(plain->Machine(), nullptr);
    plain->CloseWindow();
    Frames(60);

    tmpl->createPayLinesAuto = true;
    PayTableController* window = Open(tmpl);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Machine(), p.slot);
    engine::Transform* grid = Grid(window);
    ASSERT_EQ(grid->childCount(), 11);  // the scene's content, then the ten pictures
    const std::string top = "xxxxx|.....|.....", middle = ".....|xxxxx|.....", bottom = ".....|.....|xxxxx";
    // These follow the names in text order: Line1, Line10, Line2, Line3 and so on up to Line9. The
    // second entry is therefore the bottom row given to Line10 above.
    const std::vector<std::string> expected{middle, bottom, top, bottom, middle, top, bottom, middle, top, bottom};
    for (int i = 0; i < 10; ++i) {
        // Index 0 is the scene's own content, so picture i is child i + 1.
        const engine::Transform* picture = grid->GetChild(i + 1);
        EXPECT_EQ(Picture(picture), expected[static_cast<std::size_t>(i)]) << "picture " << i;
        EXPECT_EQ(picture->localPosition(), engine::Vector3::zero());
        EXPECT_TRUE(picture->gameObject()->GetComponent<PayLineHelper>());
    }
    EXPECT_EQ(ActiveTabs(window), std::vector<int>{0});
}

TEST_F(PayTableTest, AMachineWith243GeneratedLinesGets243Pictures) {
    slottest::PlayMachine p = slottest::PlayMachine::Make(1);
    p.lines->createAllPossibleLines = true;
    p.Boot();
    // Three rows on each of five reels give 3 * 3 * 3 * 3 * 3 = 243 lines. The flag is set before
    // Boot, and the line the machine was made with does not raise the count to 244.
    ASSERT_EQ(p.lines->LinesCount(), 243);
    PayTableController* window = Open(WindowTemplate(1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Grid(window)->childCount(), 243);
}

TEST_F(PayTableTest, WithoutAMachineOrATemplateThereAreNoPicturesButThePagesWork) {
    // Capturing has to start before the window opens, because the message about the absent machine
    // is logged during opening.
    engine::LogCapture log;
    PayTableController* window = Open(WindowTemplate(2));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log.Contains(PayTableController::kNoMachineLog));
    EXPECT_EQ(Grid(window)->childCount(), 0);
    EXPECT_EQ(ActiveTabs(window), std::vector<int>{0});
    // Going back from page 0 of 2 wraps to page 1, which shows that paging does not depend on a
    // machine.
    window->PrevTab_Click();
    EXPECT_EQ(ActiveTabs(window), std::vector<int>{1});
}

}  // namespace
