/*
 * Builds small grids of pooled cells and checks the scroll view a grid makes for itself, the
 * return of its cells to the pool, and snapping when there is only one cell. Both tests get their
 * grid from Make, choosing just the axis and whether it snaps.
 */
#include "shell/blocks/PooledGridView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/data/TemplatePool.h"
#include "shell/ShellTestUtil.h"

namespace {

class PooledGridViewTest : public shelltest::ShellTest {
protected:
    PooledGridView* Make(int axis, bool snap) {
        engine::GameObject* cell = UiChild(host->gameObject(), "Cell");
        cell->SetActive(false);
        engine::GameObject* go = UiChild(host->gameObject(), "Grid");
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({600.f, 400.f});
        // Inactive until the fields are set, so that the component is first enabled with its cell,
        // sizes, axis and snap already in place.
        go->SetActive(false);
        auto* grid = go->AddComponent<PooledGridView>();
        grid->contentPrefap = cell;
        grid->cellSize = {100.f, 100.f};
        grid->Spacing = {20.f, 20.f};
        grid->GridViewaxis = axis;
        grid->snap = snap;
        go->SetActive(true);
        return grid;
    }
};

TEST_F(PooledGridViewTest, BuildsItsScrollViewPerAxisAndPoolsItsCells) {
    PooledGridView* columns = Make(1, false);
    ASSERT_NE(columns->scroll(), nullptr);
    EXPECT_TRUE(columns->scroll()->vertical);
    EXPECT_FALSE(columns->scroll()->horizontal);
    // Five columns of 120 across 600, less one spacing.
    EXPECT_FLOAT_EQ(columns->content()->sizeDelta().x, 580.f);
    engine::GameObject* a = columns->AddContent();
    engine::GameObject* b = columns->AddContent();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), columns->content());
    EXPECT_EQ(columns->listContentObject.size(), 2u);
    // One cell goes back through RemoveContent and the other through ClearAllContent; a cell lost
    // or returned twice would make the stack count below differ from kPreloadCells.
    columns->RemoveContent(a);
    EXPECT_FALSE(a->activeSelf());
    columns->ClearAllContent();
    EXPECT_TRUE(columns->listContentObject.empty());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(TemplatePool::GetStackCount(columns->contentPrefap.Get()), PooledGridView::kPreloadCells)
        << "every cell is back in the pool";

    PooledGridView* row = Make(0, false);
    EXPECT_TRUE(row->scroll()->horizontal);
    EXPECT_FALSE(row->scroll()->vertical);
}

TEST_F(PooledGridViewTest, SnappingWithASingleCellScrollsToTheStartInsteadOfDividingByZero) {
    PooledGridView* grid = Make(0, true);
    grid->AddContent();
    Step(30);
    // In floats 0/0 gives NaN and does not stop the program, so both axes are tested for it after
    // 30 frames of snapping.
    const engine::Vector2 at = grid->scroll()->normalizedPosition();
    EXPECT_FALSE(std::isnan(at.x));
    EXPECT_FALSE(std::isnan(at.y));
    EXPECT_EQ(grid->centeredIndex, 0);
}

}  // namespace
