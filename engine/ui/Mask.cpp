/*
 * Decides whether a screen point gets through the masks and canvas groups above a graphic. Mask
 * and RectMask2D each answer for their own rectangle, and IsPointVisibleThroughMasks asks them in
 * order from the graphic's object up towards the root. The components met on that walk are kept in
 * a list on the graphic, which is rebuilt when the transform structure version differs. Enabled
 * states, padding and group flags are read on each call, so changing them needs no rebuild.
 */
#include "engine/ui/Mask.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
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
    // Without a RectTransform there is no rectangle to clip to, so the point passes.
    return !rt || rt->ContainsScreenPoint(screenPoint, eventCamera);
}

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    if (!rt) return true;
    Vector2 local;
    // A point whose ray misses the rectangle's plane counts as clipped, unlike the missing
    // rectangle above.
    if (!rt->ScreenPointToLocalPoint(screenPoint, eventCamera, local)) return false;
    const Rect r = rt->rect();
    // A rectangle at (-50, -50) sized 100 x 100 with padding (10, 5, 20, 15) leaves one at (-40,
    // -45) sized 70 x 80.
    const Rect inner{r.x + padding.x, r.y + padding.y, r.width - padding.x - padding.z,
                     r.height - padding.y - padding.w};
    return inner.Contains(local);
}

bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint) {
    const Canvas* canvas = graphic.canvas();
    return IsPointVisibleThroughMasks(graphic, screenPoint, canvas ? canvas->eventCamera() : nullptr);
}

namespace {
enum MaskKind : std::uint8_t { kLevelEnd, kCanvas, kMask, kRectMask, kGroup };
}  // namespace

bool IsPointVisibleThroughMasks(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera) {
    // Which components take part changes only with the tree; their states are read each time.
    auto& chain = graphic.maskChain_;
    // The list holds plain pointers, so it relies on the structure version changing whenever
    // components come or go.
    if (graphic.maskChainStructure_ != Transform::structureVersion()) {
        chain.clear();
        for (const Transform* t = graphic.transform(); t; t = t->parent()) {
            for (const auto& component : t->gameObject()->components()) {
                const Component* c = component.get();
                if (c->IsDestroyed()) continue;
                // The kind stored here decides the static_cast in the walk below, so the two must
                // stay in step.
                if (dynamic_cast<const Canvas*>(c)) {
                    chain.push_back({c, kCanvas});
                } else if (dynamic_cast<const Mask*>(c)) {
                    chain.push_back({c, kMask});
                } else if (dynamic_cast<const RectMask2D*>(c)) {
                    chain.push_back({c, kRectMask});
                } else if (dynamic_cast<const CanvasGroup*>(c)) {
                    chain.push_back({c, kGroup});
                }
            }
            // Closes one object's entries; its component is null and must not be read.
            chain.push_back({nullptr, kLevelEnd});
        }
        graphic.maskChainStructure_ = Transform::structureVersion();
    }
    bool groupsDone = false;  // a group that ignores its parents was passed
    bool lastLevel = false;   // an enabled canvas that overrides sorting on this level ends the walk
    for (const Graphic::MaskLink& link : chain) {
        switch (link.kind) {
            case kLevelEnd:
                // Tested only at the end of a level, so a mask listed after the overriding canvas
                // on the same object still counts, while objects above do not.
                if (lastLevel) return true;
                break;
            case kCanvas: {
                const auto* canvas = static_cast<const Canvas*>(link.component);
                if (canvas->isActiveAndEnabled()) lastLevel = lastLevel || canvas->overrideSorting;
                break;
            }
            case kMask:
                if (!static_cast<const Mask*>(link.component)->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
                break;
            case kRectMask:
                if (!static_cast<const RectMask2D*>(link.component)->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
                break;
            case kGroup: {
                const auto* group = static_cast<const CanvasGroup*>(link.component);
                // Once a group has ignored its parents, later groups are skipped but masks further
                // up still clip. A disabled group neither blocks nor cuts off its parents.
                if (groupsDone || !group->isActiveAndEnabled()) break;
                if (!group->blocksRaycasts) return false;
                groupsDone = group->ignoreParentGroups;
                break;
            }
        }
    }
    return true;
}

}  // namespace engine
