/*
 * Both helpers run a 0-to-1 value tween on the given object; one uses only its completion, the
 * other turns its progress into a colour.
 */
#include "foundation/effects/TweenHelpers.h"

#include <utility>

#include "slot/presentation/tween/SimpleTween.h"

void TweenHelpers::DelayAction(engine::GameObject* g, float delay, std::function<void()> completeCallBack) {
    SimpleTween::Value(g, 0.f, 1.f, delay).AddCompleteCallBack(std::move(completeCallBack));
}

void TweenHelpers::TweenColor(engine::GameObject* g, engine::Color start, engine::Color end, float tweenTime,
                              float delayTime, std::function<void(engine::Color)> onUpdate,
                              std::function<void()> completeCallBack) {
    SimpleTween::Value(g, 0.f, 1.f, tweenTime)
        .SetOnUpdate([start, end, onUpdate = std::move(onUpdate)](float t) {
            // t is the blend factor: from black to white, t = 0.25 gives a quarter grey.
            if (onUpdate) onUpdate(engine::Color::Lerp(start, end, t));
        })
        .AddCompleteCallBack(std::move(completeCallBack))
        .SetDelay(delayTime);
}
