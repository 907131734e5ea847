/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a local
 * position, and maps screen points onto that rectangle. The setters store their fields and end in
 * Apply, which recomputes both results and hands a changed rectangle down to child RectTransforms.
 * The opposite direction runs through OnPoseChanged and OnParentChanged, which derive the anchored
 * position from a local position written elsewhere. applying_ and appliedLocal_ keep the two
 * directions apart.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

float& Along(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
float Get(Vector2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
bool SameXY(Vector3 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

ENGINE_REGISTER_COMPONENT(RectTransform)

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect_ : Rect{};
}

// Finds the point in the parent's space from which the anchored position is measured, by taking
// the pivot's fraction of the way between the anchors. In a parent at (-100, -50) sized 200 x 100,
// anchors (0, 0) and (0.5, 1) with pivot (0, 0.5) give (-100, 0).
Vector2 RectTransform::AnchorReference(Rect parent) const {
    Vector2 size = parent.size();
    Vector2 low = parent.position() + Mul(anchorMin_, size);
    Vector2 high = parent.position() + Mul(anchorMax_, size);
    return low + Mul(high - low, pivot_);
}

void RectTransform::Apply() { ApplyFrom(parentRect()); }

void RectTransform::ApplyFrom(Rect parent) {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; pivot 0.5
    // then puts the left side at -90.
    Vector2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    Rect next{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const bool rectChanged = !(next == rect_);
    rect_ = next;
    if (rectChanged) NoteShapeChanged();
    const Vector2 local = AnchorReference(parent) + anchoredPosition_;
    const Vector3 current = localPosition();
    // Recorded even when the position already matches, because both callbacks below compare
    // against it.
    appliedLocal_ = local;
    if (!SameXY(current, local)) {
        // While the flag is set OnPoseChanged returns at once, so this write is not taken for an
        // outside move.
        applying_ = true;
        SetLocalPosition({local.x, local.y, current.z});
        applying_ = false;
    }
    // Children depend on this rectangle's values, not on where it sits, so a pure move ends here.
    if (!rectChanged) return;
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ApplyFrom(rect_);
    }
}

void RectTransform::OnPoseChanged() {
    if (applying_) return;
    const Vector3 current = localPosition();
    // A rotation, scale or z change leaves x and y as applied and must not touch the anchored
    // position.
    if (SameXY(current, appliedLocal_)) return;
    // Someone moved the local position: the anchored position follows it.
    anchoredPosition_ = Vector2{current.x, current.y} - AnchorReference(parentRect());
    appliedLocal_ = {current.x, current.y};
}

void RectTransform::OnParentChanged() {
    const Vector3 current = localPosition();
    if (!SameXY(current, appliedLocal_)) {
        // The move kept the world position: take the anchored position from where it landed.
        anchoredPosition_ = Vector2{current.x, current.y} - AnchorReference(parentRect());
    }
    // Otherwise the local values were kept: the anchored position stays, the new parent places it.
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Apply();
}

// The anchored position is kept, so the rectangle shifts around its pivot: going from pivot 0.5 to
// 0 at width 100 changes its x range from -50..50 to 0..100.
void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    Apply();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    anchoredPosition_ = {value.x, value.y};
    Vector3 local = localPosition();
    if (local.z != value.z) {
        // Only z changes here, so the flag keeps OnPoseChanged out; Apply then places x and y and
        // carries the new z along.
        applying_ = true;
        SetLocalPosition({local.x, local.y, value.z});
        applying_ = false;
    }
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Apply();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left corner and holds the upper-right one. With size delta 100, pivot 0.5 and
// position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // In a parent 200 wide, anchors 0.25 and 0.75 already span 100, so a size of 150 needs a size
    // delta of 50.
    Along(sizeDelta_, axis) = size - Get(parentRect().size(), axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis));
    Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.f : 0.f;
    Along(anchorMin_, axis) = anchor;
    Along(anchorMax_, axis) = anchor;
    Along(sizeDelta_, axis) = size;
    const float pivot = Get(pivot_, axis);
    // Insets count inwards, hence negative from the top or right. Right edge, inset 10, size 50
    // and pivot 0.5 give -35, covering -60 to -10 from that edge.
    Along(anchoredPosition_, axis) = fromEnd ? -inset - size * (1.f - pivot) : inset + size * pivot;
    Apply();
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    corners[0] = {rect_.xMin(), rect_.yMin(), 0.f};
    corners[1] = {rect_.xMin(), rect_.yMax(), 0.f};
    corners[2] = {rect_.xMax(), rect_.yMax(), 0.f};
    corners[3] = {rect_.xMax(), rect_.yMin(), 0.f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    // Relies on version() moving with the rectangle as well as with the pose.
    if (cornersVersion_ != version()) {
        GetLocalCorners(worldCorners_);
        const Affine3& toWorld = localToWorld();
        for (Vector3& corner : worldCorners_) corner = toWorld.MultiplyPoint(corner);
        cornersVersion_ = version();
    }
    corners = worldCorners_;
}

void RectTransform::GetScreenCorners(std::array<Vector2, 4>& corners, const Camera* eventCamera) const {
    std::array<Vector3, 4> world;
    GetWorldCorners(world);
    for (std::size_t i = 0; i < world.size(); ++i) {
        Vector3 p = eventCamera ? eventCamera->WorldToScreenPoint(world[i]) : world[i];
        corners[i] = {p.x, p.y};
    }
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* eventCamera, Vector3& worldPoint) const {
    Vector3 origin{screenPoint.x, screenPoint.y, 0.f};
    Vector3 direction = Vector3::forward();
    if (eventCamera) {
        Ray ray = eventCamera->ScreenPointToRay(origin);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rotation() * Vector3::forward();
    const float facing = Vector3::Dot(normal, direction);
    // A ray almost parallel to the plane would divide by nearly zero below. On failure worldPoint
    // is left as it was.
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(position() - origin, normal) / facing;
    // Screen overlays have no viewer position: the plane counts wherever it lies.
    if (eventCamera && distance < 0.f) return false;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* eventCamera, Vector2& localPoint) const {
    Vector3 world;
    if (!ScreenPointToWorldPoint(screenPoint, eventCamera, world)) return false;
    Vector3 local = InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, eventCamera, local)) return false;
    return rect_.Contains(local);
}

}  // namespace engine
