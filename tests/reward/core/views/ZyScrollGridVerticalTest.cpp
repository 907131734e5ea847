#include "reward/core/views/ZyScrollGridVertical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTestUtil.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationTestUtil.h"

namespace {

class ZyScrollGridVerticalTest : public foundationtest::FoundationTest {
protected:
    // A 500 x 600 list of 240 x 100 cells with 20 between rows: 2 columns, 5 rows in view.
    void SetUp() override {
        FoundationTest::SetUp();
        pointertest::MakeEventSystem();
        canvas = pointertest::MakeHitCanvas();
        auto* rect = uitest::MakeCentered("List", canvas->transform(), {500, 600});
        list = rect->gameObject();
        list->AddComponent<engine::Image>();
        scroll = list->AddComponent<engine::ScrollRect>();
        grid = list->AddComponent<ZyScrollGridVertical>();
        grid->tempCell = uitest::MakeCentered("Cell", rect, {240, 100})->gameObject();
        grid->spacing = 20;
    }
    engine::RectTransform* Content() const { return scroll->content.Get(); }
    // Moves the content's top up by delta and lets the scroll view tell the grid.
    void ScrollBy(float delta) const {
        engine::Vector2 at = Content()->anchoredPosition();
        at.y += delta;
        Content()->SetAnchoredPosition(at);
        Frames(1);
    }
    // Item index of each active cell, by the cell's creation index.
    std::map<int, int> Shown() const {
        std::map<int, int> shown;
        for (const auto& cell : grid->cellList())
            if (cell->activeSelf())
                shown[cell->GetComponent<ZyScrollGridCell>()->objIndex()] =
                    cell->GetComponent<ZyScrollGridCell>()->index();
        return shown;
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ZyScrollGridVertical* grid = nullptr;
};

TEST_F(ZyScrollGridVerticalTest, TheGridMakesTheRowsInViewPlusOneAndPlacesThem) {
    std::vector<int> filled;
    grid->SetCellCount(20);
    grid->AddCellListener([&](ZyScrollGridCell& cell) { filled.push_back(cell.index()); });
    EXPECT_FLOAT_EQ(grid->cellWidth(), 240.f);
    EXPECT_FLOAT_EQ(grid->cellHeight(), 120.f);
    EXPECT_EQ(grid->col(), 2);  // the last 20 units stay empty
    EXPECT_EQ(grid->row(), 5);
    EXPECT_EQ(grid->allRow(), 10);
    ASSERT_EQ(grid->cellList().size(), 12u);  // six rows of two
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    auto* cell7 = static_cast<engine::RectTransform*>(grid->cellList()[7]->transform());
    EXPECT_EQ(cell7->anchoredPosition(), (engine::Vector2{360, -420}));
    EXPECT_FALSE(grid->tempCell->activeSelf());
    EXPECT_FALSE(scroll->horizontal);
    // The content is as tall as the rows, its top where it was.
    EXPECT_FLOAT_EQ(Content()->rect().height, 1200.f);
    EXPECT_FLOAT_EQ(Content()->offsetMax().y, 0.f);

    // A smaller count hides the surplus; no cell is made or destroyed.
    grid->SetCellCount(7);
    EXPECT_EQ(grid->allRow(), 4);
    EXPECT_EQ(grid->cellList().size(), 12u);
    EXPECT_EQ(Shown().size(), 7u);
    EXPECT_FALSE(grid->cellList()[7]->activeSelf());  // row 3, column 1
    EXPECT_TRUE(grid->cellList()[6]->activeSelf());
    grid->bottom = 700;
    grid->SetCellCount(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(Content()->rect().height, 700.f);
    grid->bottom = 0;
    grid->SetCellCount(-3);
    EXPECT_EQ(grid->cellCount(), 0);
    EXPECT_FLOAT_EQ(Content()->rect().height, 600.f);  // never shorter than the view
}

TEST_F(ZyScrollGridVerticalTest, ScrolledCellsMoveToTheOtherEndAndShowTheItemsThere) {
    grid->SetCellCount(40);  // 20 rows: the content is 2400 high
    std::vector<int> filled;
    grid->AddCellListener([&](ZyScrollGridCell& cell) { filled.push_back(cell.index()); });
    filled.clear();
    // Part of a row, then exactly one row: the top row's centres have not left the view yet.
    ScrollBy(50);
    ScrollBy(70);
    EXPECT_TRUE(filled.empty());
    // More than one row: the top row goes six rows down and shows the items twelve further on.
    ScrollBy(10);
    EXPECT_EQ(filled, (std::vector<int>{12, 13}));
    EXPECT_EQ(Shown().at(0), 12);
    EXPECT_EQ(Shown().at(1), 13);
    EXPECT_EQ(grid->cellList()[0]->GetComponent<ZyScrollGridCell>()->y(), 6);
    // A jump of more rows than the window: each cell moves once per change...
    filled.clear();
    ScrollBy(1000);
    EXPECT_EQ(filled, (std::vector<int>{24, 25, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    // ...and the cells still above the view move again at the next change.
    filled.clear();
    ScrollBy(1);
    EXPECT_EQ(filled, (std::vector<int>{26, 27, 28, 29}));
    // Back to the top in one jump: two changes bring every first item back.
    ScrollBy(-1131);
    ScrollBy(1);
    std::vector<int> items;
    for (const auto& [made, item] : Shown()) items.push_back(item);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(ZyScrollGridVerticalTest, CellsOfSizesWithoutAnExactFloatKeepTheirPlaces) {
    // 100.1 has no exact float: the centre of column 2 divides to a hair above 2.
    auto* rect = uitest::MakeCentered("Odd", canvas->transform(), {500, 600});
    rect->gameObject()->AddComponent<engine::ScrollRect>();
    auto* odd = rect->gameObject()->AddComponent<ZyScrollGridVertical>();
    odd->tempCell = uitest::MakeCentered("OddCell", rect, {100.1f, 100.1f})->gameObject();
    odd->SetCellCount(30);
    ASSERT_EQ(odd->col(), 4);
    ASSERT_EQ(odd->cellList().size(), 28u);
    for (const auto& cell : odd->cellList()) {
        const auto* place = cell->GetComponent<ZyScrollGridCell>();
        EXPECT_EQ(place->index(), place->objIndex());
        EXPECT_TRUE(cell->activeSelf());
    }
}

TEST_F(ZyScrollGridVerticalTest, CallbacksAreRemovedByTokenAndAGridWithoutATemplateShowsNothing) {
    grid->SetCellCount(3);
    int calls = 0;
    const std::size_t token = grid->AddCellListener([&](ZyScrollGridCell&) { ++calls; });
    EXPECT_EQ(calls, 3);
    grid->RemoveCellListener(token);
    grid->RefreshAllCells();
    EXPECT_EQ(calls, 3);
    // A scroll that reaches a destroyed grid does nothing.
    engine::Destroy(grid);
    Frames(1);
    ScrollBy(300);

    auto* bare = uitest::MakeCentered("Bare", canvas->transform(), {500, 600})->gameObject();
    bare->AddComponent<engine::ScrollRect>();
    auto* empty = bare->AddComponent<ZyScrollGridVertical>();
    engine::LogCapture log;
    empty->SetCellCount(5);
    EXPECT_TRUE(log.Contains(ZyScrollGridVertical::kNoTemplateLog, engine::LogLevel::Error));
    EXPECT_FALSE(empty->inited());
    EXPECT_TRUE(empty->cellList().empty());
}

TEST_F(ZyScrollGridVerticalTest, TheBottomIsToldOnlyWhenADragEndsThere) {
    grid->SetCellCount(20);
    auto* control = list->AddComponent<ZyScrollRectControl>();
    int bottoms = 0;
    control->OnBottom = [&] { ++bottoms; };
    Frames(1);
    // A drag that ends half way, even if the list then coasts on: nothing.
    pointertest::Drag(pointertest::At(0, -250), pointertest::At(0, 50), 2);
    Frames(120);
    EXPECT_EQ(bottoms, 0);
    // A drag that ends at the bottom.
    pointertest::Drag(pointertest::At(0, -250), pointertest::At(0, 250));
    EXPECT_LT(scroll->verticalNormalizedPosition(), ZyScrollRectControl::kBottomPosition);
    EXPECT_EQ(bottoms, 1);
}

}  // namespace
