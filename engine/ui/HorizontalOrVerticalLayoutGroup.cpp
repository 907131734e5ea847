/*
 * Stacks children in a row or a column with one shared algorithm; the two concrete groups differ
 * only in the isVertical flag they pass. CalcAlongAxis first adds up the children's minimum,
 * preferred and flexible sizes and stores the totals. SetChildrenAlongAxis later reads those
 * totals to divide the actual size, so calculation must come before placement on the same axis.
 * GetChildSizes serves both steps, which keeps the totals consistent with the sizes handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

float Size(const RectTransform* rt, int axis) { return axis == 0 ? rt->rect().width : rt->rect().height; }
// Differs from Size when a child's anchors are apart: the delta is then relative to the anchor
// span and is not the full size.
float SizeDelta(const RectTransform* rt, int axis) { return axis == 0 ? rt->sizeDelta().x : rt->sizeDelta().y; }

}  // namespace

ENGINE_REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroup)
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup)
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup)

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with the size it has, as both minimum and
    // preferred, and doesn't stretch by itself.
    if (!controlSize) {
        min = SizeDelta(child, axis);
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1, so children without one of their own share spare room
    // equally, while a weight of 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.f;
    // True when axis runs across the stacking direction: the width of a column or the height of a
    // row.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren_) {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides: heights of 30 and 50 with a combined
            // padding of 10 give 60.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, one too many. Three children of 100 with spacing
    // 10 and padding 20 give 350 - 10 = 340. An empty group added none, so nothing is taken off.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred at or above minimum, which the interpolation in SetChildrenAlongAxis relies
    // on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = Size(self, axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const std::size_t count = rectChildren_.size();

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren_) {
            float min = 0.f, preferred = 0.f, flexible = 0.f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A child takes the inner size within its own limits. With inner size 180, minimum 20
            // and preferred 50 it gets 50 if it isn't flexible, and 180 if it is. Taking the
            // maximum with min keeps the upper limit from falling below the lower one, as
            // std::clamp requires.
            const float required =
                std::clamp(innerSize, min, flexible > 0.f ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is only shifted within its slot: a slot of 100, a
                // child of 40 and alignment 0.5 give an offset of 30.
                const float offsetInCell = (required - SizeDelta(child, axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.f) {
        if (GetTotalFlexibleSize(axis) == 0.f) {
            // Nobody wants the spare room, so the whole stack is aligned as a block. The padding
            // is taken off because the stored total includes it, while the offset is asked for the
            // content alone.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.f) {
            // Spare room per unit of weight: 100 left over with a total weight of 4 gives 25, so a
            // child of weight 3 grows by 75.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.f;
    // Tells how far the group is between its minimum and preferred totals: 200 between 100 and 300
    // gives 0.5. Equal totals are skipped to avoid dividing by zero. Below the minimum the value
    // is 0, so children keep their minimum sizes and run past the end.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            math::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (std::size_t k = 0; k < count; ++k) {
        // Reversing changes only which child is taken next; positions still advance from the left
        // or top.
        RectTransform* child = rectChildren_[reverseArrangement ? count - 1 - k : k];
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Either part can be active, not both: spare room needs a size above the preferred total,
        // where the interpolation no longer reduces anything.
        const float childSize = math::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - SizeDelta(child, axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot size, even when an uncontrolled child is smaller or larger than its
        // slot.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

// Same steps as the row, but with isVertical true the horizontal axis becomes the cross axis.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
