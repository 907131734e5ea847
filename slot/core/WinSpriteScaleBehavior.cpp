/*
 * Pulses the symbol above by queued scale tweens and then restores its saved scale. The tweens
 * belong to the animation's own object and only write to the symbol, so Stop can cancel them by
 * that object.
 */
#include "slot/core/WinSpriteScaleBehavior.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(WinSpriteScaleBehavior)

void WinSpriteScaleBehavior::Play() {
    SlotSymbol* symbol = Symbol();
    if (!symbol) return;
    startScale = symbol->transform()->localScale();
    // Tells Stop that startScale holds a real value; without it, a Stop before Play would
    // overwrite the symbol's scale with an unsaved one.
    played_ = true;
    if (count < 2) count = 1;

    scaleSequence.emplace();
    const engine::Ref<SlotSymbol> symbolRef(symbol);
    const engine::Ref<WinSpriteScaleBehavior> self(this);
    auto pulse = [self, symbolRef](float from, float to) {
        return [self, symbolRef, from, to](TweenCallback next) {
            WinSpriteScaleBehavior* scale = self.Get();
            if (!scale) return;
            SimpleTween::Value(scale->gameObject(), from, to, kPulseTime)
                .SetEase(EaseAnim::EaseInSine)
                .SetOnUpdate([symbolRef](float v) {
                    if (SlotSymbol* target = symbolRef.Get()) target->transform()->SetLocalScale({v, v, 1.f});
                })
                .AddCompleteCallBack(std::move(next));
        };
    };
    // The pulses use x for both x and y and set z to 1: a start of 2 goes to 2.2 and back.
    const float from = startScale.x;
    const float to = startScale.x * kPulseFactor;
    for (int i = 0; i < count; ++i) {
        scaleSequence->Add(pulse(from, to));
        scaleSequence->Add(pulse(to, from));
    }
    // Puts back the full saved vector, since the pulses may have changed y and z.
    scaleSequence->Add([self, symbolRef](TweenCallback next) {
        WinSpriteScaleBehavior* scale = self.Get();
        SlotSymbol* target = symbolRef.Get();
        if (scale && target) target->transform()->SetLocalScale(scale->startScale);
        next();
    });
    scaleSequence->Start();
}

void WinSpriteScaleBehavior::Stop() {
    if (scaleSequence) scaleSequence->Break();
    // Cancelled before the restore, so no later update overwrites it.
    SimpleTween::Cancel(gameObject(), false);
    if (SlotSymbol* symbol = Symbol(); symbol && played_) symbol->transform()->SetLocalScale(startScale);
}
