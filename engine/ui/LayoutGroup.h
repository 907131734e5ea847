#pragma once
// Base of the layout groups: padding, child alignment, the children it arranges and its sizes.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Padding in canvas units (whole numbers, as the engine keeps them).
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    ENGINE_FIELDS(left, right, top, bottom)
};

// LayoutGroup. Defaults: no padding, children aligned upper left. Arranges its active children
// that have a RectTransform and do not ignore layout, in sibling order, and reports its own
// min / preferred / flexible sizes to the layout above.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
    ENGINE_COMPONENT(LayoutGroup, Behaviour)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // The children arranged by the last layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // Collects the children; derived groups then compute their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(padding, childAlignment)

protected:
    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Offset from the start edge (left or top) that aligns content of the given size, padding
    // not included, inside this rectangle.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1 along the axis (vertical counts downwards from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the left / top edge, with the given size or its own.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    std::vector<RectTransform*> rectChildren_;

private:
    Vector2 totalMin_{};
    Vector2 totalPreferred_{};
    Vector2 totalFlexible_{};
};

}  // namespace engine
