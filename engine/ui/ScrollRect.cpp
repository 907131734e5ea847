/*
 * Moves a content rectangle within a view by dragging, inertia, an elastic spring or a normalised
 * position. The drag handlers place the content during the event; LateUpdate applies spring or
 * inertia while no drag runs, blends drag speed into velocity_ and reports changes. Limits are
 * worked out from bounds in the view's local space, so UpdateBounds must run before
 * CalculateOffset whenever something may have moved.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Offsets smaller than this count as inside (rounding of the corner transforms).
constexpr float kInsideTolerance = 0.001f;
// Velocities below this (units per second) stop.
constexpr float kStopSpeed = 1.f;
// Weight per second of the newest drag speed in the smoothed velocity.
constexpr float kVelocitySmoothing = 10.f;
// How far an overstretched elastic drag follows the pointer.
constexpr float kRubberFactor = 0.55f;
// Changes of a normalised position below this (units) are ignored.
constexpr float kPositionEpsilon = 0.01f;

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Along(Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// Damped spring towards target (critically damped), as the engine's smooth damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        // The output already equals the target, so the velocity becomes zero. deltaTime must be
        // above zero, which LateUpdate checks before calling.
        velocity = (output - target) / deltaTime;
    }
    return output;
}

// Shrinks an overstretch so that it approaches the view size without reaching it, keeping its
// sign. With a view of 100, a stretch of 100 gives 100 * (1 - 1 / 1.55), about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    const float sign = overStretching < 0 ? -1.f : 1.f;
    return (1.f - (1.f / ((std::fabs(overStretching) * kRubberFactor / viewSize) + 1.f))) * viewSize * sign;
}

bool IsZero(Vector2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

ENGINE_REGISTER_COMPONENT(ScrollRect)

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport, this object's own rectangle is the view.
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Writes only to its arguments, so NormalizedPosition can measure afresh without disturbing the
// stored bounds.
void ScrollRect::ComputeBounds(Bounds2& view, Bounds2& contentBounds) const {
    view = Bounds2{};
    contentBounds = Bounds2{};
    RectTransform* vr = viewRect();
    if (!vr) return;
    const Rect r = vr->rect();
    view = Bounds2{r.position(), Vector2(r.xMax(), r.yMax())};
    RectTransform* c = content.Get();
    if (!c) return;
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : corners) {
        // Going through world corners covers content that is scaled or rotated against the view;
        // the result is the box around all four.
        const Vector3 local = vr->InverseTransformPoint(corner);
        lo = Vector2(std::min(lo.x, local.x), std::min(lo.y, local.y));
        hi = Vector2(std::max(hi.x, local.x), std::max(hi.y, local.y));
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = Along(view.size(), a) - Along(size, a);
        if (excess > 0.f) {
            // The pivot decides which side stays put. Content spanning 60..100 in a view of 0..100
            // with pivot 1 has excess 60; its centre goes from 80 to 50, so the box becomes 0..100
            // with its top unmoved.
            Along(center, a) -= excess * (Along(pivot, a) - 0.5f);
            Along(size, a) = Along(view.size(), a);
        }
    }
    contentBounds = Bounds2{center - size * 0.5f, center + size * 0.5f};
}

void ScrollRect::UpdateBounds() { ComputeBounds(viewBounds_, contentBounds_); }

// Returns the shift that would close the gap between view and content edges once the content has
// moved by delta, or zero if there is none. With the view at 0..100 and content at 0..300, a delta
// of 20 leaves a gap on the left and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 lo = contentBounds_.min + delta;
    const Vector2 hi = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - lo.x;
        const float maxOffset = viewBounds_.max.x - hi.x;
        if (minOffset < -kInsideTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kInsideTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = viewBounds_.min.y - lo.y;
        const float maxOffset = viewBounds_.max.y - hi.y;
        // The content bounds were widened to at least the view size, so apart from rounding only
        // one side can show a gap.
        if (maxOffset > kInsideTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kInsideTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2 view, bounds;
    ComputeBounds(view, bounds);
    const float contentSize = Along(bounds.size(), axis), viewSize = Along(view.size(), axis);
    // Nothing is hidden on this axis, so the ratio below would divide by zero or nearly so; the
    // answer is just one end or the other.
    if (contentSize <= viewSize || math::Approximately(contentSize, viewSize)) {
        return Along(view.min, axis) > Along(bounds.min, axis) ? 1.f : 0.f;
    }
    // A view of 0..100 over content of -50..250 gives 50 / 200 = 0.25.
    return (Along(view.min, axis) - Along(bounds.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    // A NaN must not reach the content's position. Values outside 0..1 are accepted and scroll
    // past the ends.
    if (!c || std::isnan(value)) return;
    UpdateBounds();
    const float hidden = Along(contentBounds_.size(), axis) - Along(viewBounds_.size(), axis);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden and the view starting at 0 puts the
    // content's start at -50.
    const float contentMin = Along(viewBounds_.min, axis) - value * hidden;
    Vector3 local = c->localPosition();
    const float target = Along(local, axis) + contentMin - Along(contentBounds_.min, axis);
    if (std::fabs(Along(local, axis) - target) > kPositionEpsilon) {
        Along(local, axis) = target;
        c->SetLocalPosition(local);
        // Leftover speed would carry the content away from the position just set.
        Along(velocity_, axis) = 0.f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = Vector2{};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* vr = viewRect();
    RectTransform* c = content.Get();
    if (!vr || !c) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2{};
    ScreenPointToLocalPointInRectangle(*vr, eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag works from this start and the total pointer travel, so rounding does not add up over
    // a long drag.
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* vr = viewRect();
    RectTransform* c = content.Get();
    if (!vr || !c) return;
    Vector2 localCursor;
    if (!ScreenPointToLocalPointInRectangle(*vr, eventData.position, eventData.pressEventCamera(), localCursor)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The stored bounds belong to the current position, so the offset is asked for the difference
    // only.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // This first puts the content exactly at its limit; elastic movement then gives back a damped
    // part. An offset of -100 in a view of 100 ends about 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the end the content follows the pointer less and less.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // velocity_ is kept, so LateUpdate can let the content glide on.
    dragging_ = false;
}

void ScrollRect::OnEnable() { UpdateBounds(); }

void ScrollRect::OnDisable() {
    // A drag cut short by disabling does not resume; OnDrag ignores events until the next
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2{};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2{});
    if (dt > 0.f) {
        if (!dragging_ && (!IsZero(offset) || !IsZero(velocity_))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // Chosen per axis: one axis may spring back while the other still glides.
                if (movementType == MovementType::Elastic && Along(offset, a) != 0.f) {
                    float speed = Along(velocity_, a);
                    const float from = Along(c->anchoredPosition(), a);
                    Along(position, a) = SmoothDamp(from, from + Along(offset, a), speed, elasticity, dt);
                    if (std::fabs(speed) < kStopSpeed) speed = 0.f;
                    Along(velocity_, a) = speed;
                } else if (inertia) {
                    float& v = Along(velocity_, a);
                    // The power makes the slowdown independent of frame rate: at a rate of 0.25,
                    // one step of 1 s and two steps of 0.5 s both leave a quarter of the speed.
                    v *= std::pow(decelerationRate, dt);
                    if (std::fabs(v) < kStopSpeed) v = 0.f;
                    Along(position, a) += v * dt;
                } else {
                    Along(velocity_, a) = 0.f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Corrects the new position before it is applied, so clamped content does not show
                // a gap for a frame.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ must still hold the last recorded position, so this comes before
            // UpdatePrevData.
            const Vector2 dragVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // The blend evens out jerky pointer moves: a frame of 0.02 s gives the newest speed a
            // weight of 0.2.
            velocity_ = Vector2::Lerp(velocity_, dragVelocity, dt * kVelocitySmoothing);
        }
    }
    const Vector2 now = c->anchoredPosition();
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        now.x != prevPosition_.x || now.y != prevPosition_.y) {
        // Saved before the listeners run, so content moved by a listener is noticed in the next
        // LateUpdate.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content.Get();
    prevPosition_ = c ? c->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

}  // namespace engine
