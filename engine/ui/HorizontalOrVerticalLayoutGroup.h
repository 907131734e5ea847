#pragma once
// Shared arrangement of the horizontal and vertical layout groups: children in a row or column.
#include "engine/Reflect.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Defaults: spacing 0 (canvas units), children's sizes controlled and force-expanded on both
// axes, normal order. Children's scale is not taken into account.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    ENGINE_FIELDS(spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                  reverseArrangement)

protected:
    // Sizes along axis from the children's sizes; isVertical says which axis children stack on.
    void CalcAlongAxis(int axis, bool isVertical);
    // Places and sizes the children along axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
