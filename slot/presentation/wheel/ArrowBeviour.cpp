/*
 * Blinks a sprite by queuing pairs of alpha fades in a TweenSequence, each fade being a tween
 * owned by this game object. The callbacks hold the component through a Ref and look it up again
 * on each call, so they do nothing once it is gone.
 */
#include "slot/presentation/wheel/ArrowBeviour.h"

#include "engine/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/presentation/tween/SimpleTween.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(ArrowBeviour)

void ArrowBeviour::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* arrow = renderer_.Get()) arrow->color.a = alpha;
}

void ArrowBeviour::Show(int count, float delay) {
    if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
    // The sequence is kept after its last fade, so it blocks another Show until CancelTween resets
    // it.
    if (!showArrow || sequence_ || !renderer_) return;
    SetAlpha(0.f);
    sequence_ = std::make_unique<TweenSequence>();
    engine::Ref<ArrowBeviour> self(this);
    auto fade = [self](float from, float to, float wait) {
        return [self, from, to, wait](TweenCallback done) {
            ArrowBeviour* arrow = self.Get();
            if (!arrow) return;
            SimpleTween::Value(arrow->gameObject(), from, to, kFadeTime)
                .SetDelay(wait)
                .SetEase(arrow->ease)
                .SetOnUpdate([self](float a) {
                    if (ArrowBeviour* live = self.Get()) live->SetAlpha(a);
                })
                .AddCompleteCallBack(std::move(done));
        };
    };
    for (int i = 0; i < count; ++i) {
        // The delay precedes each fade in: with a delay of 1 s, one blink takes 1 + 0.25 + 0.8 +
        // 0.25 = 2.3 s.
        sequence_->Add(fade(0.f, 1.f, delay));
        sequence_->Add(fade(1.f, 0.f, kVisibleTime));
    }
    sequence_->OnComplete([self] {
        if (ArrowBeviour* arrow = self.Get()) arrow->SetAlpha(0.f);
    });
    sequence_->Start();
}

void ArrowBeviour::CancelTween() {
    if (sequence_) sequence_->Break();
    sequence_.reset();
    // Cancels every tween of this game object, without running completions.
    SimpleTween::Cancel(gameObject(), false);
    if (!renderer_) renderer_ = GetComponent<engine::SpriteRenderer>();
    SetAlpha(0.f);
}

void ArrowBeviour::OnDestroy() { CancelTween(); }

}  // namespace VantorFW
