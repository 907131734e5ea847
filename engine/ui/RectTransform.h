#pragma once
// The UI transform: a rectangle placed by anchors in its parent's rectangle.
#include <array>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"

namespace engine {

class Camera;

// Rectangle transform. Anchors and pivot are fractions (0..1) of the parent's rectangle and of the
// own rectangle; anchoredPosition is the pivot's offset from the anchor reference point and
// sizeDelta what the size adds to the anchors' span, both in local units (canvas pixels).
// Defaults: anchors and pivot (0.5, 0.5), anchored position zero, size delta (100, 100).
// Under a plain Transform (or at the root) the parent rectangle is zero-size at its origin.
// The local position's x and y always follow the anchored position; setting the local position
// moves the anchored position.
class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value);
    // Anchored position with the local z.
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z}; }
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const { return rect_; }
    // Corners in order bottom-left, top-left, top-right, bottom-right; the world ones are cached
    // until the transform or the rectangle changes.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // Keeps the anchors; sets the size along axis to size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge and places the rectangle inset from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Rectangle of the parent, zero-size at its origin when the parent is not a RectTransform.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;
    // True when screenPoint lies inside this rectangle as drawn; eventCamera is null for overlay
    // canvases (screen pixels are world units) or the camera that projects this rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const;
    // Screen positions (pixels) of the world corners, through eventCamera when given.
    void GetScreenCorners(std::array<Vector2, 4>& corners, const Camera* eventCamera) const;
    // Where the screen point's ray meets this rectangle's plane, in world and in local space;
    // false when the ray runs along the plane or the plane lies behind the camera.
    bool ScreenPointToWorldPoint(Vector2 screenPoint, const Camera* eventCamera, Vector3& worldPoint) const;
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* eventCamera, Vector2& localPoint) const;

    // Serialised fields; after a template or a copy writes them the local position is re-derived.
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
        Apply();
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

protected:
    void OnPoseChanged() override;
    void OnParentChanged() override;

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("anchorMin", self.anchorMin_);
        engineVisitor("anchorMax", self.anchorMax_);
        engineVisitor("anchoredPosition", self.anchoredPosition_);
        engineVisitor("sizeDelta", self.sizeDelta_);
        engineVisitor("pivot", self.pivot_);
    }
    // Recomputes the rectangle and the local position from the fields; children follow when the
    // rectangle changed.
    void Apply();
    void ApplyFrom(Rect parent);
    Vector2 AnchorReference(Rect parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 pivot_{0.5f, 0.5f};
    Rect rect_{-50.f, -50.f, 100.f, 100.f};
    Vector2 appliedLocal_{};  // the local x, y last written, to tell our writes from others'
    bool applying_ = false;
    // World corners as of the transform's version cornersVersion_ (the rectangle is part of it).
    mutable std::array<Vector3, 4> worldCorners_{};
    mutable std::uint64_t cornersVersion_ = 0;
};

}  // namespace engine
