/*
 * Plays a chest's appearance and its one-time opening. A click runs a chain of tween steps
 * (squash, optional lift, bounce back), each starting when the one before calls done; the last
 * step calls Open, which shows the open sprite, the light, the coins and the amount. Click does
 * nothing while opening_ or opened_ is set. The tweens belong to this object, so OnDestroy can
 * cancel them in one call.
 */
#include "slot/presentation/features/ChestBehavior.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/NumberFormatter.h"
#include "slot/presentation/effects/CoinProcAnim.h"
#include "slot/presentation/tween/SimpleTween.h"
#include "slot/presentation/tween/TweenSequence.h"

ENGINE_REGISTER_COMPONENT(ChestBehavior)

namespace {
using Scale = std::function<void(engine::Vector3)>;

// Holds the transform by a checked reference, so an update after its destruction does nothing.
Scale ScaleOf(engine::Ref<engine::Transform> t) {
    return [t](engine::Vector3 s) {
        if (engine::Transform* live = t.Get()) live->SetLocalScale(s);
    };
}
}  // namespace

void ChestBehavior::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        engine::Ref<ChestBehavior> self(this);
        button->onClick.AddListener([self] {
            if (ChestBehavior* chest = self.Get()) chest->Click();
        });
    }
}

// Without completions, done is not called, so an interrupted chain never reaches Open.
void ChestBehavior::OnDestroy() { SimpleTween::Cancel(gameObject(), false); }

void ChestBehavior::ScaleOut(std::function<void()> completeCallBack, float delay) {
    // Set at once, so the chest stays unseen during the delay.
    transform()->SetLocalScale(engine::Vector3::zero());
    SimpleTween::Value(gameObject(), engine::Vector3::zero(), engine::Vector3::one(), kScaleOutTime)
        .SetDelay(delay)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetOnUpdate(ScaleOf(engine::Ref<engine::Transform>(transform())))
        .AddCompleteCallBack(std::move(completeCallBack));
}

void ChestBehavior::Click() {
    if (opening_ || opened_) return;
    opening_ = true;
    engine::GameObject* owner = gameObject();
    const engine::Ref<engine::Transform> t(transform());
    const engine::Ref<ChestBehavior> self(this);
    // Nothing is seen until the first squash update writes a scale near 1.
    t->SetLocalScale(engine::Vector3::zero());

    TweenSequence sequence;
    sequence.Add([owner = engine::Ref<engine::GameObject>(owner), t](TweenCallback done) {
        SimpleTween::Value(owner.Get(), engine::Vector3::one(), engine::Vector3{1.5f, 0.5f, 1.f}, kSquashTime)
            .SetOnUpdate(ScaleOf(t))
            .AddCompleteCallBack(std::move(done));
    });
    // Without lift the squash is followed straight by the bounce.
    if (lift) {
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        // On a plain transform the reference is null: the step moves nothing but still takes
        // kLiftTime.
        const engine::Ref<engine::RectTransform> rectRef(rect);
        sequence.Add([owner = engine::Ref<engine::GameObject>(owner), rectRef](TweenCallback done) {
            SimpleTween::Value(owner.Get(), 0.f, kLiftHeight, kLiftTime)
                .SetOnUpdate([rectRef](float v) {
                    engine::RectTransform* live = rectRef.Get();
                    if (!live) return;
                    const engine::Vector2 p = live->anchoredPosition();
                    live->SetAnchoredPosition({p.x, p.y + v});
                })
                .AddCompleteCallBack(std::move(done));
        });
    }
    sequence.Add([owner = engine::Ref<engine::GameObject>(owner), t](TweenCallback done) {
        SimpleTween::Value(owner.Get(), engine::Vector3{1.55f, 0.5f, 1.f}, engine::Vector3::one(), kBounceTime)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetOnUpdate(ScaleOf(t))
            .AddCompleteCallBack(std::move(done));
    });
    sequence.Add([self](TweenCallback done) {
        // done is called even if the chest is gone, so that the sequence can finish.
        if (ChestBehavior* chest = self.Get()) chest->Open();
        done();
    });
    sequence.Start();
}

void ChestBehavior::Open() {
    opening_ = false;
    opened_ = true;
    engine::Image* image = GetComponent<engine::Image>();
    if (image && openedChest) image->sprite = openedChest;
    if (engine::Image* light = chestLight.Get()) {
        light->gameObject()->SetActive(true);
        const engine::Ref<engine::Image> lightRef(light);
        // The alpha is the cosine of v: about 0.71 at either end and 1 in the middle. Both ends
        // give the same value, so the cycle repeats without a jump.
        SimpleTween::Value(gameObject(), -SimpleTween::kPi / 4.f, SimpleTween::kPi / 4.f, kLightPulseTime)
            .SetCycled()
            .SetOnUpdate([lightRef](float v) {
                if (engine::Image* live = lightRef.Get()) {
                    live->color = engine::Color::white();
                    live->color.a = std::cos(v);
                }
            });
    }
    if (CoinProcAnim* fountain = coinsFountain_.Get()) {
        // Moved before the jump, because the coins appear around the fountain.
        if (engine::Transform* at = coinsFountainPosition.Get()) fountain->transform()->SetPosition(at->position());
        fountain->Jump();
    }
    if (engine::Text* text = coinsText.Get()) {
        // coins_ is read now, so the amount must be set before the chest opens.
        text->SetText(NumberFormatter::Format(coins_, coinsFormat));
        text->gameObject()->SetActive(true);
    }
}
