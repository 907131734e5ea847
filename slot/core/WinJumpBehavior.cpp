/*
 * Animates a separate copy of the picture in three queued steps, grow, rise and fall, so the
 * symbol itself is neither moved nor scaled. Play builds the copy and the queue; each step starts
 * its tweens and calls next only when its main tween completes, about 1.2 seconds in all. Steps
 * and callbacks hold engine references and look the objects up again when they run. The copy and
 * the tween ids stay in members, which Stop uses to end everything early.
 */
#include "slot/core/WinJumpBehavior.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/SlotController.h"
#include "slot/core/SpriteFactory.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(WinJumpBehavior)

namespace {

void SetUniformScale(engine::GameObject* go, float v) { go->transform()->SetLocalScale({v, v, v}); }

}  // namespace

void WinJumpBehavior::Play() {
    const SlotController* slot = Slot();
    if (!slot || !slot->topJumpTarget || !slot->bottomJumpTarget || !IconSprite()) return;

    jumpSequence.emplace();
    // With a symbol order of 10 and a counter value of 3 the copy is drawn at order 13.
    engine::SpriteRenderer* renderer = SpriteFactory::CreateSpriteRenderer(
        transform(), IconSprite(), transform()->position(), kCopySortingLayerID, SortingOrder() + NextWinOrder());
    if (!renderer) return;
    jumpCopy.Reset(renderer->gameObject());

    // Every step checks the animation and its copy: once the animation's object is destroyed (the
    // copy with it) a step neither moves the copy nor goes on.
    const engine::Ref<WinJumpBehavior> self(this);
    // Only x is read, and the tween applies it to all three axes: a scale of 1 grows to 2 over 0.2
    // seconds.
    const float startScale = transform()->localScale().x;
    jumpSequence->Add([self, startScale](TweenCallback next) {
        WinJumpBehavior* jump = self.Get();
        engine::GameObject* copy = jump ? jump->jumpCopy.Get() : nullptr;
        if (!copy) return;
        const engine::Ref<engine::GameObject> copyRef(copy);
        const TweenHandle grow = SimpleTween::Value(copy, startScale, startScale * kGrowFactor, kGrowTime)
                                     .SetOnUpdate([copyRef](float v) {
                                         engine::GameObject* target = copyRef.Get();
                                         if (!target) return;
                                         if (!target->activeSelf()) target->SetActive(true);
                                         SetUniformScale(target, v);
                                     })
                                     .AddCompleteCallBack([self, copyRef, next] {
                                         if (self && copyRef) next();
                                     });
        jump->copyTweens_.push_back(grow.ID());
    });
    jumpSequence->Add([self](TweenCallback next) {
        WinJumpBehavior* jump = self.Get();
        engine::GameObject* copy = jump ? jump->jumpCopy.Get() : nullptr;
        const SlotController* machine = jump ? jump->Slot() : nullptr;
        if (!copy || !machine || !machine->topJumpTarget) return;
        const engine::Ref<engine::GameObject> copyRef(copy);
        // Both ends are read when the step begins, not in Play, so the rise starts from wherever
        // the copy then is.
        const TweenHandle up =
            SimpleTween::Move(copy, copy->transform()->position(), machine->topJumpTarget->position(), kUpTime)
                .SetEase(EaseAnim::EaseOutBounce)
                .AddCompleteCallBack([self, copyRef, next] {
                    if (self && copyRef) next();
                });
        jump->copyTweens_.push_back(up.ID());
    });
    jumpSequence->Add([self](TweenCallback next) {
        WinJumpBehavior* jump = self.Get();
        engine::GameObject* copy = jump ? jump->jumpCopy.Get() : nullptr;
        const SlotController* machine = jump ? jump->Slot() : nullptr;
        if (!copy || !machine || !machine->bottomJumpTarget) return;
        const engine::Ref<engine::GameObject> copyRef(copy);
        const TweenHandle down =
            SimpleTween::Move(copy, copy->transform()->position(), machine->bottomJumpTarget->position(), kDownTime)
                .SetEase(EaseAnim::EaseInCirc)
                .AddCompleteCallBack([self, copyRef, next] {
                    if (self && copyRef) next();
                });
        // The shrink runs beside the fall: it starts 0.26 seconds in and lasts 0.25, so it ends at
        // 0.51, just after the fall's 0.5. Its completion can therefore destroy the copy without
        // cutting the fall short.
        const TweenHandle shrink = SimpleTween::Value(copy, copy->transform()->localScale().x, 0.f, kShrinkTime)
                                       .SetDelay(kShrinkDelay)
                                       .SetOnUpdate([copyRef](float v) {
                                           if (engine::GameObject* target = copyRef.Get()) SetUniformScale(target, v);
                                       })
                                       .AddCompleteCallBack([copyRef] {
                                           if (engine::GameObject* target = copyRef.Get()) engine::Destroy(target);
                                       });
        jump->copyTweens_.push_back(down.ID());
        jump->copyTweens_.push_back(shrink.ID());
    });
    jumpSequence->Start();
}

// Copes with a Play that never ran or returned early: then there is no sequence, no id or no copy
// to act on. The steps and tweens end before the copy they work on is destroyed.
void WinJumpBehavior::Stop() {
    if (jumpSequence) jumpSequence->Break();
    for (const int id : copyTweens_) SimpleTween::Cancel(id, false);
    copyTweens_.clear();
    if (engine::GameObject* copy = jumpCopy.Get()) engine::Destroy(copy);
    jumpCopy.Reset();
}
