#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport; after the drag the
// content coasts (inertia) and, depending on the movement type, is held inside or springs back.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// ScrollRect. Defaults: both directions, elastic (elasticity 0.1 s), inertia with deceleration
// rate 0.135 (the fraction of speed left after one second), no content, viewport = own rectangle.
// Positions are in the viewport's local units; velocity in those units per second. Movement runs
// in LateUpdate on unscaled time. Normalised positions are 0 at the left / bottom and 1 at the
// right / top end of the content.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect, Behaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    class ScrollRectEvent : public UiEvent<Vector2> {};

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<RectTransform> viewport;
    // Raised with normalizedPosition in the LateUpdate after the content or the bounds moved.
    ScrollRectEvent onValueChanged;

    ENGINE_FIELDS(content, horizontal, vertical, movementType, elasticity, inertia, decelerationRate, viewport)

    RectTransform* viewRect() const;
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    // Stops the coasting (not a drag in progress).
    void StopMovement() { velocity_ = Vector2{}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        friend bool operator==(const Bounds2& a, const Bounds2& b) { return a.min == b.min && a.max == b.max; }
    };
    // View and content rectangles in the view's local space; content at least as large as the view.
    void ComputeBounds(Bounds2& view, Bounds2& contentBounds) const;
    void UpdateBounds();
    // How far the content, moved by delta, must move back to sit inside the view (zero when unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdatePrevData();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds2 viewBounds_, contentBounds_;
    Bounds2 prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
