/*
 * Blinks by queuing pairs of alpha fades, 1 to 0 and back, on the object's own sprite renderer.
 * Play builds and starts the queue, and each fade's completion starts the next one; Stop breaks
 * the queue and cancels the running fade.
 */
#include "slot/core/WinSpriteBlinkBehavior.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(WinSpriteBlinkBehavior)

void WinSpriteBlinkBehavior::Play() {
    engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->sortingOrder = SortingOrder() + NextWinOrder();
    // Red, green and blue are kept from this moment; the fades replace alpha, which ends at 1
    // after a full run.
    const engine::Color color = renderer->color;
    if (count < 2) count = 1;

    blinkSequence.emplace();
    const engine::Ref<engine::SpriteRenderer> rendererRef(renderer);
    const engine::Ref<WinSpriteBlinkBehavior> self(this);
    auto fade = [self, rendererRef, color](float from, float to) {
        return [self, rendererRef, color, from, to](TweenCallback next) {
            WinSpriteBlinkBehavior* blink = self.Get();
            if (!blink) return;
            SimpleTween::Value(blink->gameObject(), from, to, kFadeTime)
                .SetEase(EaseAnim::EaseInSine)
                .SetOnUpdate([rendererRef, color](float v) {
                    if (engine::SpriteRenderer* target = rendererRef.Get()) {
                        target->color = engine::Color{color.r, color.g, color.b, v};
                    }
                })
                .AddCompleteCallBack(std::move(next));
        };
    };
    // A count of 3 queues six fades of 0.25 seconds, 1.5 seconds in all.
    for (int i = 0; i < count; ++i) {
        blinkSequence->Add(fade(1.f, 0.f));
        blinkSequence->Add(fade(0.f, 1.f));
    }
    blinkSequence->Add([](TweenCallback next) { next(); });
    blinkSequence->Start();
}

void WinSpriteBlinkBehavior::Stop() {
    if (blinkSequence) blinkSequence->Break();
    // The fades are tweens of this object, so cancelling by object needs no stored ids.
    SimpleTween::Cancel(gameObject(), false);
}
