/*
 * Turns pointer positions and code-set values into one clamped number and shows it through the
 * anchors of the fill and handle. The public value setters and drags end in Set, which clamps,
 * stores, redraws and then notifies. Drags work on a 0..1 fraction of the parent rectangle, which
 * is mapped to the range, while UpdateVisuals goes the other way from value to fraction. Direction
 * only affects those two mappings, through axis and reverseValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a reference so that one component can be assigned by axis: 0 is x, 1 is y.
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

RectTransform* ParentRect(RectTransform* rect) { return rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr; }

}  // namespace

ENGINE_REGISTER_COMPONENT(Slider)

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value itself stays put, yet its fraction has changed: 5 in 0..10
    // is 0.5, and in 0..20 it is 0.25. The explicit redraw covers that case.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

// Rounds on reading too, because the field visitor exposes value_ directly and so bypasses
// ClampValue.
float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
    // An empty range would otherwise mean dividing by zero.
    if (math::Approximately(minValue_, maxValue_)) return 0.f;
    return math::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(math::Lerp(minValue_, maxValue_, value)); }

float Slider::ClampValue(float input) const {
    // A reversed range (min above max) still clamps between the two.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = math::Clamp(input, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float input, bool sendCallback) {
    if (std::isnan(input)) return;  // a NaN would stick and poison every later value
    const float clamped = ClampValue(input);
    // Setting the same value again neither redraws nor notifies, which also ends the recursion
    // when a listener writes the value back.
    if (value_ == clamped) return;
    value_ = clamped;
    UpdateVisuals();
    // Comes last, so listeners see the new value and the moved rectangles.
    if (sendCallback) onValueChanged.Invoke(clamped);
}

void Slider::OnEnable() {
    // Brings a value filled in through the field visitor into range, without raising the event.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        auto* fillImage = fill->gameObject()->GetComponent<Image>();
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        // A Filled image is cut by its fill amount, so its rectangle keeps the full 0..1 anchors.
        if (fillImage && fillImage->type == Image::Type::Filled) {
            fillImage->fillAmount = nv;
            fillImage->SetVerticesDirty();
        } else if (reverseValue()) {
            // Reversed, the fill grows from the far end: at 0.25 the anchors run from 0.75 to 1.
            Along(anchorMin, a) = 1.f - nv;
        } else {
            Along(anchorMax, a) = nv;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        // Both anchors meet at one point along the axis and still span the parent across it.
        Along(anchorMin, a) = Along(anchorMax, a) = reverseValue() ? 1.f - nv : nv;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = ParentRect(handleRect.Get());
    if (!clickRect) clickRect = ParentRect(fillRect.Get());
    if (!clickRect) return;
    const int a = axis();
    const Rect area = clickRect->rect();
    const float size = Along(area.size(), a);
    if (size <= 0.f) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, eventData.pressEventCamera(), local))
        return;
    local -= area.position();
    // The grab offset is removed before scaling. In a 200-wide area, a pointer 60 from the left
    // with offset 10 gives 0.25, or 0.75 when reversed.
    const float v = math::Clamp01((Along(local, a) - Along(offset_, a)) / size);
    SetNormalizedValue(reverseValue() ? 1.f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, since a press outside the handle must not reuse the last
    // grab point.
    offset_ = Vector2{};
    RectTransform* handle = handleRect.Get();
    if (handle && ParentRect(handle) && handle->ContainsScreenPoint(eventData.position, eventData.pressEventCamera())) {
        // Grabbing the handle keeps it under the pointer instead of jumping to it.
        Vector2 local;
        if (ScreenPointToLocalPointInRectangle(*handle, eventData.position, eventData.pressEventCamera(), local)) {
            offset_ = local - handle->rect().center();
        }
        // The value stays as it is until the first drag event.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

// Lets a drag begin at once, so small value changes are not lost to the threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
