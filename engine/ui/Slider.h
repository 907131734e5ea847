#pragma once
// A value between a minimum and a maximum, set by dragging along the slider or from code; the
// fill and handle rectangles follow the value.
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Slider. Defaults: left to right, range 0..1, value 0, not whole numbers, no fill or handle.
// The fill rectangle stretches from the start to the value (a Filled image gets the fill amount
// instead); the handle's anchors sit at the value. Pointer presses and drags set the value from
// the pointer's place in the handle's (or else the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    class SliderEvent : public UiEvent<float> {};

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Raised with the new value when it changes (not by the WithoutNotify setters).
    SliderEvent onValueChanged;

    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Changing the range clamps the value again (raising onValueChanged when it moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const;
    // Clamped to the range (rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;

    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }
    template <class EngineVisitor>
    void EngineVisitFields(EngineVisitor&& engineVisitor) const {
        ::engine::reflect::VisitBaseFields(*this, engineVisitor);
        VisitOwnFields(*this, engineVisitor);
    }

private:
    template <class Self, class EngineVisitor>
    static void VisitOwnFields(Self& self, EngineVisitor& engineVisitor) {
        engineVisitor("fillRect", self.fillRect);
        engineVisitor("handleRect", self.handleRect);
        engineVisitor("direction", self.direction_);
        engineVisitor("minValue", self.minValue_);
        engineVisitor("maxValue", self.maxValue_);
        engineVisitor("wholeNumbers", self.wholeNumbers_);
        engineVisitor("value", self.value_);
    }
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const;
    bool reverseValue() const;

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    Vector2 offset_;  // where in the handle the press grabbed it
};

}  // namespace engine
