#include "engine/ui/Mask.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask)
ENGINE_REGISTER_COMPONENT(RectMask2D)

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::MaskEnabled() const {
    const Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    return !rt || rt->ContainsScreenPoint(screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    if (!rt) return true;
    Vector2 local;
    if (!rt->ScreenPointToLocalPoint(screenPoint, eventCamera, local)) return false;
    const Rect r = rt->rect();
    const Rect inner{r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z,
                     r.height - padding.y - padding.w};
    return inner.Contains(local);
}

bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint) {
    const Canvas* canvas = graphic.canvas();
    return IsPointVisibleThroughMasks(graphic, screenPoint, canvas ? canvas->eventCamera() : nullptr);
}

bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera) {
    bool groupsDone = false;  // a group that ignores its parents was passed
    for (const Transform* t = graphic.transform(); t; t = t->parent()) {
        bool lastLevel = false;
        for (const auto& component : t->gameObject()->components()) {
            const Component* c = component.get();
            if (c->IsDestroyed()) continue;
            if (const auto* canvas = dynamic_cast<const Canvas*>(c); canvas && canvas->isActiveAndEnabled()) {
                lastLevel = lastLevel || canvas->overrideSorting;
            } else if (const auto* mask = dynamic_cast<const Mask*>(c)) {
                if (!mask->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            } else if (const auto* rectMask = dynamic_cast<const RectMask2D*>(c)) {
                if (!rectMask->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                if (groupsDone || !group->isActiveAndEnabled()) continue;
                if (!group->blocksRaycasts) return false;
                groupsDone = group->ignoreParentGroups;
            }
        }
        if (lastLevel) break;
    }
    return true;
}

}  // namespace engine
