/*
 * Grows its object from nothing to its authored scale, then follows the win events of the symbols
 * in the reel above it. A win show swaps the sprite for a copy of the win template, and a cancel
 * swaps it back. The object must be parented below the reel before Start runs, since the reel is
 * found through the parents.
 */
#include "slot/core/ExpandingWild.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/world/SpriteRenderer.h"
#include "slot/core/RayCaster.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotSymbol.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(ExpandingWild)

void ExpandingWild::Awake() {
    // The authored scale is saved before it is zeroed, because both the grow and the shrink tween
    // use it. In the other order the target would be zero and the object would stay invisible.
    targetScale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3::zero());
}

void ExpandingWild::Start() {
    engine::Ref<engine::Transform> target(transform());
    SimpleTween::Value(gameObject(), engine::Vector3::zero(), targetScale, kGrowTime)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetOnUpdate([target](engine::Vector3 scale) {
            if (target) target->SetLocalScale(scale);
        });
    reel.Reset(GetComponentInParent<SlotGroupBehavior>());
    spriteRenderer.Reset(GetComponent<engine::SpriteRenderer>());
    SlotGroupBehavior* owner = reel.Get();
    // Without a reel above it the object still grows, but reacts to no wins.
    if (!owner) return;
    engine::Ref<ExpandingWild> self(this);
    // Takes the symbols the casters report at this moment; symbols that reach the reel later are
    // not followed.
    for (const auto& caster : owner->RayCasters()) {
        SlotSymbol* symbol = caster ? caster->Symbol() : nullptr;
        if (!symbol) continue;
        reelSymbols.emplace_back(symbol);
        symbolSubscriptions_.push_back(symbol->WinShowEvent.SubscribeScoped([self](SlotSymbol*) {
            if (self) self->OnWinShow();
        }));
        symbolSubscriptions_.push_back(symbol->WinShowCancelEvent.SubscribeScoped([self](SlotSymbol*) {
            if (self) self->OnWinShowCancel();
        }));
    }
}

void ExpandingWild::OnWinShow() {
    // A second show without a cancel in between replaces the earlier celebration instead of
    // stacking another on it.
    if (engine::GameObject* old = winObject.Get()) engine::Destroy(old);
    winObject.Reset();
    if (engine::GameObject* original = winObjectTemplate.Get()) {
        if (engine::GameObject* copy = engine::Instantiate(original, transform())) {
            copy->SetActive(true);  // templates are kept inactive
            winObject.Reset(copy);
        }
    }
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(false);
}

void ExpandingWild::OnWinShowCancel() {
    if (engine::GameObject* old = winObject.Get()) engine::Destroy(old);
    winObject.Reset();
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(true);
}

void ExpandingWild::CloseAndDestroy() {
    engine::Ref<engine::Transform> target(transform());
    engine::Ref<engine::GameObject> self(gameObject());
    // The call returns at once and the object goes when the tween completes, 0.3 seconds later, so
    // a caller may drop its reference straight away.
    SimpleTween::Value(gameObject(), targetScale, engine::Vector3::zero(), kShrinkTime)
        .SetOnUpdate([target](engine::Vector3 scale) {
            if (target) target->SetLocalScale(scale);
        })
        .AddCompleteCallBack([self] {
            if (self) engine::Destroy(self.Get());
        });
}

void ExpandingWild::OnDestroy() {
    symbolSubscriptions_.clear();
    SimpleTween::Cancel(gameObject(), false);
}
