#pragma once
// One page of the slot kit's carousel: its neighbours (set by the carousel), its width, how far it
// stands from them centre to centre, and a tweened slide of its own rectangle.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class SliderSlide : public engine::Behaviour {
    ENGINE_COMPONENT(SliderSlide, engine::Behaviour)
public:
    // Navigation marker; the carousel shows it only for the current page.
    engine::Ref<engine::GameObject> navi;
    // Raised by the carousel with whether this page is now the current one.
    engine::UiEvent<bool> SetCurrentEvent;

    ENGINE_FIELDS(navi)

    SliderSlide* Prev() const { return prev_.Get(); }
    void SetPrev(SliderSlide* value) { prev_ = value; }
    SliderSlide* Next() const { return next_.Get(); }
    void SetNext(SliderSlide* value) { next_ = value; }

    // This object's rectangle transform, or null.
    engine::RectTransform* SlideRT();
    // Width of SlideRT's rectangle; 0 without one.
    float Width();
    // Centre-to-centre distance to the neighbour; 0 without SlideRT or neighbour.
    float GetDistToPrev();
    float GetDistToNext();

    // Slides the anchored position by dPosition over time seconds after delay seconds; without a
    // rectangle completeCallBack runs at once.
    void Move(engine::Vector2 dPosition, float time, float delay, EaseAnim ease,
              std::function<void()> completeCallBack);
    engine::Vector2 AnchoredPosition();
    void SetAnchoredPosition(engine::Vector2 aPosition);

    void OnDestroy() override;

private:
    engine::Ref<SliderSlide> prev_;
    engine::Ref<SliderSlide> next_;
    engine::Ref<engine::RectTransform> slideRect_;
};
