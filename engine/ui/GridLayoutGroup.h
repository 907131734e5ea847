#pragma once
// Arranges the children in a grid of equal cells.
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// GridLayoutGroup. Defaults: cells 100 x 100 canvas units, no spacing, filled from the upper
// left corner along rows, as many columns as fit (constraint Flexible), constraint count 2.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_FIELDS(cellSize, spacing, startCorner, startAxis, constraint, constraintCount)

private:
    void SetCellsAlongAxis(int axis);
    int Count() const { return static_cast<int>(rectChildren_.size()); }
    int ConstraintCount() const { return constraintCount > 0 ? constraintCount : 1; }
};

}  // namespace engine
