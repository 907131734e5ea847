/*
 * Answers which graphics of one canvas lie under a pointer position, topmost first. Raycast drives
 * the rest: it calls Rebuild when the tree's structure version or the root has changed, refreshes
 * stale screen boxes through UpdateBox, then filters the cached entries by box, by exact test and
 * by masks. Staleness is decided by comparing version counters: one for tree structure, one for
 * poses, one for each rectangle, and a camera epoch counted here. OnEnable and OnDisable keep the
 * shared list that all() hands out.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

// Built on the first call, so the list exists whatever order static objects are initialised in. It
// holds plain pointers and owns nothing.
std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(GraphicRaycaster)

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() { return Registry(); }

void GraphicRaycaster::OnEnable() { Registry().push_back(this); }

// Erasing by value keeps the others in enabling order and does nothing if this one is absent.
void GraphicRaycaster::OnDisable() { std::erase(Registry(), this); }

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

// Refills entries_ using an explicit stack instead of recursion. The entries start without a box;
// the next pass in Raycast makes them.
void GraphicRaycaster::Rebuild() {
    // Depth-first walk of this canvas's tree in draw order; nested enabled canvases are their own
    // trees (they need their own ray caster), inactive subtrees draw nothing.
    entries_.clear();
    walk_.clear();
    walk_.push_back(transform());
    int order = 0;
    while (!walk_.empty()) {
        Transform* node = walk_.back();
        walk_.pop_back();
        GameObject* go = node->gameObject();
        // Children are pushed only at the end of the loop body, so a continue here drops the whole
        // subtree.
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        // The root carries the canvas being walked, so it is exempt; otherwise the walk would end
        // at its first node.
        if (node != transform()) {
            if (Canvas* nested = go->GetComponent<Canvas>(); nested && nested->enabled()) continue;
        }
        // Counts every visited object, with or without graphics, so graphics on one object share a
        // depth. A root with children A and B, where A has one child, gives root 1, A 2, A's child
        // 3, B 4.
        ++order;
        for (const auto& component : go->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            const RectTransform* rect = graphic->rectTransform();
            if (!rect) continue;  // never hit
            Entry entry{};
            entry.graphic = graphic;
            entry.rect = rect;
            entry.depth = order;
            entries_.push_back(entry);
        }
        const auto& children = node->children();
        // Pushed in reverse because the stack pops the last one first: the first child and its
        // whole subtree come out before the second child.
        for (auto it = children.rbegin(); it != children.rend(); ++it) walk_.push_back(*it);
    }
    walk_.clear();
    builtStructure_ = Transform::structureVersion();
    builtRoot_ = transform();
    // Makes the next cast compare the boxes again although no pose may have changed, since the new
    // entries have none.
    checkedPose_ = 0;
}

// Projects the four corners and keeps their padded bounds. Each early return leaves boxUsable
// false, which sends the graphic to the exact test and never hides it.
void GraphicRaycaster::UpdateBox(Entry& entry, const Camera* camera) const {
    // Recorded before any early return, so a rectangle that can't have a box isn't tried again
    // until it or the camera changes.
    entry.boxVersion = entry.rect->version();
    entry.boxEpoch = cameraEpoch_;
    entry.boxUsable = false;
    // An axis of zero scale collapses on the way back to local space, so the exact test accepts a
    // whole line through the rectangle: no box then.
    const Vector3 scale = entry.rect->lossyScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return;
    std::array<Vector3, 4> corners;
    entry.rect->GetWorldCorners(corners);
    Vector2 lo, hi;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector3 p = corners[i];
        // Without a camera the world x and y are compared with the pointer position directly.
        if (camera) {
            p = camera->WorldToScreenPoint(p);
            // A rectangle reaching behind a perspective camera does not project to its corners' hull.
            if (!camera->orthographic && !(p.z > 1e-3f)) return;
        }
        const Vector2 q{p.x, p.y};
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
        if (i == 0) {
            lo = hi = q;
            continue;
        }
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // The exact test rounds differently: allow for it.
    const float magnitude = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    // With a largest coordinate of 1920 the margin is 0.01 + 0.192, about 0.2 pixels on each side.
    const float pad = 1e-2f + magnitude * 1e-4f;
    entry.boxMin = lo - Vector2{pad, pad};
    entry.boxMax = hi + Vector2{pad, pad};
    entry.boxUsable = true;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Camera* camera = own->eventCamera();
    const Vector2 point = eventData.position;

    if (builtStructure_ != Transform::structureVersion() || builtRoot_ != transform()) Rebuild();
    // Stays at its defaults without a camera, so repeated casts on an overlay canvas compare equal
    // and keep their boxes.
    CameraState state;
    if (camera) {
        state = CameraState{camera,
                            camera->transform()->version(),
                            camera->orthographic,
                            camera->orthographicSize,
                            camera->fieldOfView,
                            camera->nearClipPlane,
                            camera->pixelWidth(),
                            camera->pixelHeight()};
    }
    if (!(state == cameraState_)) {
        cameraState_ = state;
        // The epoch starts at 1 while a new entry holds 0, so a new entry always counts as stale.
        ++cameraEpoch_;
    }
    // Nothing moved since the last cast: every box still holds.
    const bool checkBoxes = checkedPose_ != Transform::poseVersion() || checkedEpoch_ != cameraEpoch_;
    hits_.clear();
    for (Entry& entry : entries_) {
        // Has to come before the continues below: after the loop all entries are marked as
        // checked, including those that were not hit.
        if (checkBoxes && (entry.boxVersion != entry.rect->version() || entry.boxEpoch != cameraEpoch_))
            UpdateBox(entry, camera);
        // The cheapest test goes first. Points exactly on the edge of the box still go on to the
        // exact test.
        if (entry.boxUsable && (point.x < entry.boxMin.x || point.x > entry.boxMax.x || point.y < entry.boxMin.y ||
                                point.y > entry.boxMax.y))
            continue;
        Graphic* graphic = entry.graphic;
        if (!graphic->raycastTarget) continue;
        if (!graphic->IsRaycastHit(point, camera)) continue;
        if (!IsPointVisibleThroughMasks(*graphic, point, camera)) continue;
        hits_.push_back(Pending{graphic, entry.depth});
    }
    checkedPose_ = Transform::poseVersion();
    checkedEpoch_ = cameraEpoch_;
    const int layer = own->effectiveSortingLayerID();
    const int sortingOrder = own->effectiveSortingOrder();
    // The walk found them bottom first: emit from the end, graphics of one object in component order.
    std::size_t end = hits_.size();
    // Hits with depths 2, 3, 3, 5 come out as 5, then both 3s in their found order, then 2. The
    // inner loop moves begin back to the start of a run of equal depth.
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && hits_[begin - 1].depth == hits_[end - 1].depth) --begin;
        for (std::size_t i = begin; i < end; ++i) {
            const Pending& hit = hits_[i];
            RaycastResult result;
            result.gameObject = hit.graphic->gameObject();
            result.graphic = hit.graphic;
            result.module = this;
            result.worldPosition = hit.graphic->transform()->position();
            result.screenPosition = point;
            result.sortingLayer = layer;
            result.sortingOrder = sortingOrder;
            result.depth = hit.depth;
            // The position in the caller's list, which may already hold results, so numbering
            // continues from them.
            result.index = static_cast<int>(resultAppendList.size());
            resultAppendList.push_back(result);
        }
        end = begin;
    }
    hits_.clear();
}

}  // namespace engine
