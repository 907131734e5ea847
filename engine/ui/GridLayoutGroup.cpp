/*
 * Lays children out in equal cells, wrapping along rows or columns. The two CalculateLayoutInput
 * methods turn the child count and the constraint into sizes to report; the SetLayout methods then
 * write to the children. Both directions go through SetCellsAlongAxis, where the horizontal pass
 * sets only anchors and sizes and the vertical pass places the cells on both axes. The vertical
 * steps read the rectangle's current width, so the width must be settled before them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup)

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        // Children divided by rows, rounded up: 7 children in 3 rows need 3 columns. Subtracting
        // 0.001 stops a rounding error in an exact division, such as 6 / 3, from adding a column.
        minColumns = preferredColumns =
            math::CeilToInt(static_cast<float>(Count()) / static_cast<float>(ConstraintCount()) - 0.001f);
    } else {
        // A flexible grid can shrink to one column and prefers a roughly square shape: 10 children
        // give a root of 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = math::CeilToInt(std::sqrt(static_cast<float>(Count())));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each column is counted with a gap and the surplus last gap is taken off: 3 columns of 100
    // with spacing 10 take 330 - 10 = 320, plus padding. The flexible size of -1 means no opinion.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = math::CeilToInt(static_cast<float>(Count()) / static_cast<float>(ConstraintCount()) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = ConstraintCount();
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.f;
        const float step = cellSize.x + spacing.x;
        int cellCountX = 1;
        if (step > 0.f) {
            // One spacing is added because the last cell needs no gap after it. Width 350 without
            // padding, cells of 100 and spacing 10 give 360 / 110, so 3 columns. The 0.001 keeps
            // an exact fit from being rounded down.
            cellCountX = std::max(
                1, math::FloorToInt((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / step));
        }
        minRows = math::CeilToInt(static_cast<float>(Count()) / static_cast<float>(cellCountX));
    }
    const float space =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are the same, because the number of rows is already fixed by
    // the width.
    SetLayoutInputForAxis(space, space, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const int count = Count();
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : rectChildren_) {
            // Both anchors sit on the parent's upper left corner, so the size delta is the child's
            // full size, whatever the parent's size.
            child->SetAnchorMin({0.f, 1.f});
            child->SetAnchorMax({0.f, 1.f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // An empty group must stop here: the clamps below would otherwise get an upper bound of 0
    // under a lower bound of 1, which std::clamp does not allow.
    if (count == 0) return;
    const float width = rt->rect().width;
    const float height = rt->rect().height;
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = ConstraintCount();
        // Whole-number division rounded up: 7 children in 3 columns make 2 full rows and 1 partial
        // one.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = ConstraintCount();
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        auto fit = [](float available, float cell, float gap) {
            // Cells that don't advance would all fit, so the count is unlimited here; the clamps
            // below bring it down to the number of children.
            if (cell + gap <= 0.f) return INT_MAX;
            return std::max(1, math::FloorToInt((available + gap + 0.001f) / (cell + gap)));
        };
        cellCountX = fit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = fit(height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // Splits the corner into two flags: UpperRight (1) gives x 1, y 0; LowerLeft (2) gives x 0, y
    // 1; LowerRight (3) sets both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only cells in use, so the block is aligned by its real extent: 5 children where
        // 10 columns fit count as 5 columns.
        actualCellCountX = std::clamp(cellCountX, 1, count);
        actualCellCountY = std::clamp(
            cellCountY, 1, math::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, count);
        actualCellCountX = std::clamp(
            cellCountX, 1, math::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
    const Vector2 required{
        static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
        static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX = 0;
        int posY = 0;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 5 lands in column 2 of row 1, counting from 0. The
            // vertical start axis swaps the two results.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, so filling starts at the right: of 3 columns, 0 becomes
        // 2.
        if (cornerX == 1) posX = actualCellCountX - 1 - posX;
        if (cornerY == 1) posY = actualCellCountY - 1 - posY;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

}  // namespace engine
