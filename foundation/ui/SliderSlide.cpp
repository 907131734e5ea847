/*
 * Measurements and moves all go through SlideRT, which finds the rectangle on first need and
 * remembers it. Without a rectangle, widths, distances and positions come back as zero and setting
 * a position does nothing. Move hands the slide to SimpleTween under this game object, and
 * OnDestroy cancels it by the same object.
 */
#include "foundation/ui/SliderSlide.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(SliderSlide)

engine::RectTransform* SliderSlide::SlideRT() {
    if (!slideRect_) slideRect_ = dynamic_cast<engine::RectTransform*>(transform());
    return slideRect_.Get();
}

float SliderSlide::Width() {
    engine::RectTransform* rt = SlideRT();
    return rt ? rt->rect().width : 0.f;
}

float SliderSlide::GetDistToPrev() {
    SliderSlide* prev = Prev();
    if (!SlideRT() || !prev) return 0.f;
    // Half of each width separates the centres: pages 300 and 200 wide stand 250 apart.
    return (Width() + prev->Width()) * 0.5f;
}

float SliderSlide::GetDistToNext() {
    SliderSlide* next = Next();
    if (!SlideRT() || !next) return 0.f;
    return (Width() + next->Width()) * 0.5f;
}

void SliderSlide::Move(engine::Vector2 dPosition, float time, float delay, EaseAnim ease,
                       std::function<void()> completeCallBack) {
    engine::RectTransform* rt = SlideRT();
    // The callback still runs, so a caller waiting for the end of the slide is not left hanging.
    if (!rt) {
        if (completeCallBack) completeCallBack();
        return;
    }
    // Both ends are fixed at the call, before any delay: from x 40 with a dPosition of 100 the
    // slide ends at 140.
    const engine::Vector2 start = rt->anchoredPosition();
    // The rectangle may go away during the tween, so each update tests this reference first.
    engine::Ref<engine::RectTransform> ref = rt;
    SimpleTween::Value(rt->gameObject(), engine::Vector3(start), engine::Vector3(start + dPosition), time)
        .SetOnUpdate([ref](engine::Vector3 value) {
            if (engine::RectTransform* target = ref.Get()) target->SetAnchoredPosition({value.x, value.y});
        })
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack(std::move(completeCallBack));
}

engine::Vector2 SliderSlide::AnchoredPosition() {
    engine::RectTransform* rt = SlideRT();
    return rt ? rt->anchoredPosition() : engine::Vector2::zero();
}

void SliderSlide::SetAnchoredPosition(engine::Vector2 aPosition) {
    if (engine::RectTransform* rt = SlideRT()) rt->SetAnchoredPosition(aPosition);
}

void SliderSlide::OnDestroy() {
    // SlideRT may have to ask for the transform, so the object must still be alive.
    if (!engine::IsAlive(gameObject())) return;
    if (engine::RectTransform* rt = SlideRT()) SimpleTween::Cancel(rt->gameObject(), false);
}
