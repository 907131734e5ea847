/*
 * Sets a rect's width or height to the min or preferred size that LayoutUtility reports for it.
 * While enabled it is registered as a layout, and the registry fits the widths of all layouts
 * before any height, so a height may depend on the width fitted first.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter)

RectTransform* ContentSizeFitter::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void ContentSizeFitter::Awake() { EnsureRectTransform(*this); }
void ContentSizeFitter::OnEnable() { CanvasUpdateRegistry::AddLayout(this); }
void ContentSizeFitter::OnDisable() { CanvasUpdateRegistry::RemoveLayout(this); }

void ContentSizeFitter::SetLayoutHorizontal() { FitAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { FitAlongAxis(1); }

void ContentSizeFitter::FitAlongAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    const auto rectAxis = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const Rect r = rt->rect();
    // Once the rect fits, later frames leave it alone instead of setting the same size again.
    if ((axis == 0 ? r.width : r.height) != size) rt->SetSizeWithCurrentAnchors(rectAxis, size);
}

}  // namespace engine
