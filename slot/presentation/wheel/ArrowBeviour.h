#pragma once
// The blinking "spin" arrow of the fortune wheel: Show fades the arrow sprite in and out count
// times and leaves it transparent. One blink sequence exists from a Show until the next CancelTween
// (also after it has finished), so a second Show in between does nothing.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/tween/EaseAnim.h"
#include "slot/presentation/tween/TweenSequence.h"

namespace engine {
class SpriteRenderer;
}

namespace VantorFW {

class ArrowBeviour : public engine::Behaviour {
    ENGINE_COMPONENT(ArrowBeviour, engine::Behaviour)
public:
    static constexpr float kFadeTime = 0.25f;
    static constexpr float kVisibleTime = 0.8f;

    bool showArrow = true;
    EaseAnim ease = EaseAnim::EaseInElastic;
    ENGINE_FIELDS(showArrow, ease)

    // count blinks, the first after delay seconds.
    void Show(int count, float delay);
    // Breaks the blinks, cancels the arrow's tweens and makes it transparent.
    void CancelTween();
    bool HasSequence() const { return sequence_ != nullptr; }

    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> renderer_;
    std::unique_ptr<TweenSequence> sequence_;
};

}  // namespace VantorFW
