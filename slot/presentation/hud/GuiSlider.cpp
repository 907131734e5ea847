#include "slot/presentation/hud/GuiSlider.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/SliderSlide.h"
#include "slot/presentation/tween/ParallelTween.h"

ENGINE_REGISTER_COMPONENT(GuiSlider)

void GuiSlider::Start() {
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
    slideCount = static_cast<int>(slides.size());
    if (slideCount <= 1) return;
    for (int i = 0; i < slideCount; ++i) {
        SliderSlide* slide = slides[static_cast<std::size_t>(i)].Get();
        if (!slide) continue;
        slide->SetPrev(slides[static_cast<std::size_t>(i == 0 ? slideCount - 1 : i - 1)].Get());
        slide->SetNext(slides[static_cast<std::size_t>(i == slideCount - 1 ? 0 : i + 1)].Get());
    }
    if (!current) {
        current = slides[0];
        RaiseCurrentEvents();
    }
    ShowNavi();
    LayoutSlides(current.Get(), slideCount - 1, true);
    StartCoroutine(AutoScroll());
}

float GuiSlider::OwnWidth() const {
    const engine::RectTransform* rect = rect_.Get();
    return rect ? rect->rect().width : 0.f;
}

void GuiSlider::LayoutSlides(SliderSlide* from, int n, bool forward) {
    if (!from) return;
    SliderSlide* slide = forward ? from->Next() : from->Prev();
    for (int k = 0; k < n && slide; ++k) {
        if (forward) {
            SliderSlide* prev = slide->Prev();
            const float d = useSlideWidth ? slide->GetDistToPrev() : OwnWidth();
            if (prev) slide->SetAnchoredPosition(prev->AnchoredPosition() + engine::Vector2{d, 0.f});
            slide = slide->Next();
        } else {
            SliderSlide* next = slide->Next();
            const float d = useSlideWidth ? slide->GetDistToNext() : OwnWidth();
            if (next) slide->SetAnchoredPosition(next->AnchoredPosition() - engine::Vector2{d, 0.f});
            slide = slide->Prev();
        }
    }
}

void GuiSlider::ShowNavi() {
    for (const engine::Ref<SliderSlide>& ref : slides) {
        SliderSlide* slide = ref.Get();
        if (!slide) continue;
        if (engine::GameObject* navi = slide->navi.Get()) navi->SetActive(slide == current.Get());
    }
}

void GuiSlider::RaiseCurrentEvents() {
    for (const engine::Ref<SliderSlide>& ref : slides) {
        if (SliderSlide* slide = ref.Get()) slide->SetCurrentEvent.Invoke(slide == current.Get());
    }
}

void GuiSlider::ShowNextSlide() {
    if (SliderSlide* slide = current.Get()) ShowGuiSlide(slide->Next());
}

void GuiSlider::ShowPrevSlide() {
    if (SliderSlide* slide = current.Get()) ShowGuiSlide(slide->Prev());
}

void GuiSlider::ShowGuiSlide(SliderSlide* guiSlide) {
    SliderSlide* from = current.Get();
    if (isMoving || !from || !guiSlide || guiSlide == from) return;
    int steps = 0;
    for (int dist = 1; dist <= slideCount && steps == 0; ++dist) {
        SliderSlide* ahead = from;
        SliderSlide* behind = from;
        for (int k = 0; k < dist; ++k) {
            if (ahead) ahead = ahead->Next();
            if (behind) behind = behind->Prev();
        }
        if (ahead == guiSlide) {
            steps = dist;
        } else if (behind == guiSlide) {
            steps = -dist;
        }
    }
    engine::Log::Info(std::string(kStepsLog) + std::to_string(steps == 0 ? slideCount : steps));
    if (steps == 0) return;
    SetControlActivity(false);
    engine::Ref<GuiSlider> self(this);
    Callback done = [self] {
        if (GuiSlider* slider = self.Get()) slider->SetControlActivity(true);
    };
    if (steps > 0) {
        StartCoroutine(MoveForward(steps, std::move(done)));
    } else {
        StartCoroutine(MoveBackward(-steps, std::move(done)));
    }
}

engine::Routine GuiSlider::MoveForward(int steps, Callback callback) {
    if (!isMoving && steps >= 1) {
        for (int k = 0; k < steps; ++k) co_await Step(true, k == steps - 1 ? easeSlide : EaseAnim::EaseLinear);
    }
    if (callback) callback();
}

engine::Routine GuiSlider::MoveBackward(int steps, Callback callback) {
    if (!isMoving && steps >= 1) {
        for (int k = 0; k < steps; ++k) co_await Step(false, k == steps - 1 ? easeSlide : EaseAnim::EaseLinear);
    }
    if (callback) callback();
}

engine::Routine GuiSlider::Step(bool forward, EaseAnim ease) {
    SliderSlide* from = current.Get();
    if (isMoving || !from) co_return;
    SliderSlide* to = forward ? from->Next() : from->Prev();
    if (!to) co_return;
    isMoving = true;
    LayoutSlides(from, slideCount - 1, forward);
    const engine::Vector2 delta = from->AnchoredPosition() - to->AnchoredPosition();
    const float time = std::sqrt(delta.x * delta.x + delta.y * delta.y) / speed;
    ParallelTween group;
    for (const engine::Ref<SliderSlide>& ref : slides) {
        engine::Ref<SliderSlide> slideRef = ref;
        group.Add([slideRef, delta, time, ease](TweenCallback done) {
            if (SliderSlide* slide = slideRef.Get()) {
                slide->Move(delta, time, 0.f, ease, std::move(done));
            } else {
                done();
            }
        });
    }
    engine::Ref<GuiSlider> self(this);
    engine::Ref<SliderSlide> toRef(to);
    group.Start([self, toRef] {
        GuiSlider* slider = self.Get();
        if (!slider) return;
        slider->isMoving = false;
        slider->current = toRef;
        slider->ShowNavi();
        slider->RaiseCurrentEvents();
    });
    co_await engine::WaitWhile([self] { return self && self->isMoving; });
}

engine::Routine GuiSlider::AutoScroll() {
    co_await engine::WaitForSeconds(kAutoScrollStartDelay);
    while (true) {
        if (autoScroll) {
            co_await engine::WaitForSeconds(changeTime);
            co_await MoveForward(1, nullptr);
        } else {
            co_await engine::WaitForEndOfFrame{};
        }
    }
}

void GuiSlider::SetControlActivity(bool activity) {
    engine::GameObject* root = gameObject();
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) button->interactable = activity;
    for (engine::Toggle* toggle : root->GetComponentsInChildren<engine::Toggle>(true)) toggle->interactable = activity;
    for (engine::InputField* field : root->GetComponentsInChildren<engine::InputField>(true)) {
        field->interactable = activity;
    }
}
