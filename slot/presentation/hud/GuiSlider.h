#pragma once
// A carousel of interface pages (SliderSlide) in a ring, one of them current. The next and previous
// buttons, a call naming a page, or an automatic timer slide the whole row sideways by whole pages,
// every step but the last linear and the last with easeSlide. A request while a step runs is
// ignored, and the controls under the carousel are off during a requested move. With fewer than two
// pages the carousel does nothing at all.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/presentation/tween/EaseAnim.h"

class SliderSlide;

namespace engine {
class RectTransform;
}

class GuiSlider : public engine::Behaviour {
    ENGINE_COMPONENT(GuiSlider, engine::Behaviour)
public:
    static constexpr std::string_view kStepsLog = "GuiSlider: steps to the page: ";
    // The timer waits this long after start before its first wait of changeTime.
    static constexpr float kAutoScrollStartDelay = 0.5f;

    std::vector<engine::Ref<SliderSlide>> slides;  // in ring order
    engine::Ref<SliderSlide> current;              // the first page when not set
    // Neighbours stand half the sum of their widths apart; otherwise the carousel's own width.
    bool useSlideWidth = true;
    bool autoScroll = false;
    float changeTime = 3.f;  // seconds between automatic steps
    float speed = 1000.f;    // units per second
    EaseAnim easeSlide = EaseAnim::EaseLinear;
    ENGINE_FIELDS(slides, current, useSlideWidth, autoScroll, changeTime, speed, easeSlide)

    bool IsMoving() const { return isMoving; }

    // Moves until guiSlide is current, the shorter way round (forward on a tie).
    void ShowGuiSlide(SliderSlide* guiSlide);
    void ShowNextSlide();
    void ShowPrevSlide();
    // Interactable state of every button, toggle and input field under the carousel.
    void SetControlActivity(bool activity);

    void Start() override;

private:
    using Callback = std::function<void()>;

    void LayoutSlides(SliderSlide* from, int n, bool forward);
    void ShowNavi();
    void RaiseCurrentEvents();
    engine::Routine MoveForward(int steps, Callback callback);
    engine::Routine MoveBackward(int steps, Callback callback);
    engine::Routine Step(bool forward, EaseAnim ease);
    engine::Routine AutoScroll();
    float OwnWidth() const;

    engine::Ref<engine::RectTransform> rect_;
    int slideCount = 0;
    bool isMoving = false;
};
