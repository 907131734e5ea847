/*
 * Takes a wheel through its life with tweens and two flags: creating holds until the grow-in ends,
 * closing from the close request until the wheel is destroyed. Create clones and prepares the
 * wheel, subscribes to its result and schedules the spin; the result comes back through
 * OnWheelResult, which may lead straight into Closing. Deferred callbacks reach the wheel and this
 * component through Refs and check them, because either may be gone by then.
 */
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"

#include <cstdint>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "foundation/audio/AuManager.h"
#include "foundation/effects/TweenHelpers.h"
#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelManager.h"
#include "slot/core/CoinMath.h"
#include "slot/presentation/tween/SimpleTween.h"
#include "slot/presentation/wheel/Sector.h"
#include "slot/presentation/wheel/WheelController.h"

namespace VantorFW {

ENGINE_REGISTER_COMPONENT(FortuneWheelInstantiator)

namespace {
void SetUniformScale(const engine::Ref<WheelController>& wheel, float s) {
    if (WheelController* live = wheel.Get()) live->transform()->SetLocalScale({s, s, s});
}
}  // namespace

void FortuneWheelInstantiator::Create(float betLevel, bool autoStart) {
    if (!autoStart) {
        AuManager::PlaySound(kOpenPanelSound);
        PanelManager::ShowPanel(kBonusPanelName);
        return;
    }
    WheelController* tmpl = fortuneWheelTemplate.Get();
    if (!tmpl || fortuneWheel || closing || creating) return;
    WheelController* wheel = engine::Instantiate(tmpl, transform());
    if (!wheel) return;
    creating = true;
    // The prizes are scaled on the clone, so the template keeps its base values: 200 coins at bet
    // level 2.5 become 500.
    for (Sector* sector : wheel->gameObject()->GetComponentsInChildren<Sector>(true)) {
        // Clamped: a huge bet level must not wrap a sector's prize.
        const float scaled = static_cast<float>(sector->Coins()) * betLevel;
        sector->SetCoins(CoinMath::ClampToInt(CoinMath::ToInt64(static_cast<double>(scaled))));
    }
    fortuneWheel = wheel;
    engine::Transform* t = wheel->transform();
    // Read before the scale is zeroed, as the grow-in needs it for its end value. Only x is used,
    // so the wheel ends uniformly scaled.
    scale_ = t->localScale();
    t->SetLocalScale(engine::Vector3::zero());
    wheel->gameObject()->SetActive(true);
    engine::Ref<FortuneWheelInstantiator> self(this);
    relayToken_ = wheel->SpinResultEvent.Subscribe([self](int coins, bool isBigWin) {
        if (FortuneWheelInstantiator* instantiator = self.Get()) instantiator->OnWheelResult(coins, isBigWin);
    });
    wheel->SetBlocked(true, true);

    const engine::Ref<WheelController> wheelRef(wheel);
    SimpleTween::Value(gameObject(), 0.f, scale_.x, kScaleTime)
        .SetEase(ease)
        .SetOnUpdate([wheelRef](float s) { SetUniformScale(wheelRef, s); })
        .AddCompleteCallBack([self, wheelRef] {
            FortuneWheelInstantiator* instantiator = self.Get();
            if (!instantiator) return;
            // Cleared before CreateEvent, so a listener may already close the wheel.
            instantiator->creating = false;
            if (WheelController* live = wheelRef.Get()) instantiator->CreateEvent.Invoke(live);
        });
    // On the wheel's object, and only for a wheel that is still the live one and not closing.
    TweenHelpers::DelayAction(wheel->gameObject(), kAutoSpinDelay, [self, wheelRef] {
        FortuneWheelInstantiator* instantiator = self.Get();
        WheelController* live = wheelRef.Get();
        if (!instantiator || !live || instantiator->closing || instantiator->fortuneWheel.Get() != live) return;
        live->StartSpin([wheelRef] {
            if (WheelController* spun = wheelRef.Get()) spun->SetBlocked(true, true);
        });
    });
}

void FortuneWheelInstantiator::OnWheelResult(int coins, bool isBigWin) {
    // Listeners get the result before any automatic close begins.
    SpinResultEvent.Invoke(coins, isBigWin);
    if (autoClose) Close();
}

void FortuneWheelInstantiator::Close() { Closing(autoCloseTime, nullptr); }

void FortuneWheelInstantiator::ForceClose() { Closing(0.f, nullptr); }

void FortuneWheelInstantiator::Unsubscribe() {
    if (WheelController* wheel = fortuneWheel.Get()) wheel->SpinResultEvent.Unsubscribe(relayToken_);
    relayToken_ = 0;
}

void FortuneWheelInstantiator::Closing(float delay, std::function<void()> callback) {
    // During a creation or a running close the request is dropped and its callback is not called;
    // with no wheel the callback runs at once.
    if (closing || creating) return;
    WheelController* wheel = fortuneWheel.Get();
    if (!wheel) {
        if (callback) callback();
        return;
    }
    // Set before the delay starts, so a ForceClose during a pending Close does not shorten the
    // wait.
    closing = true;
    wheel->SetBlocked(true, true);
    // From here on no result of this wheel is relayed, even while the delay is still running.
    Unsubscribe();
    engine::Ref<FortuneWheelInstantiator> self(this);
    const engine::Ref<WheelController> wheelRef(wheel);
    SimpleTween::Value(gameObject(), 1.f, 0.f, kScaleTime)
        .SetDelay(delay)
        .SetOnUpdate([wheelRef](float s) { SetUniformScale(wheelRef, s); })
        .AddCompleteCallBack([self, wheelRef, callback = std::move(callback)] {
            if (WheelController* live = wheelRef.Get()) engine::Destroy(live->gameObject());
            FortuneWheelInstantiator* instantiator = self.Get();
            if (instantiator) {
                // The reference and the flag are reset before CloseEvent, so a listener can call
                // Create for a new wheel right away.
                instantiator->fortuneWheel = nullptr;
                instantiator->closing = false;
                instantiator->CloseEvent.Invoke();
            }
            if (callback) callback();
            EventCenter::Notify(kWheelClosedEvent);
        });
}

void FortuneWheelInstantiator::OnDestroy() {
    if (engine::IsAlive(gameObject())) Unsubscribe();
    // Completions are skipped, so a close cut short here raises neither CloseEvent nor
    // kWheelClosedEvent.
    SimpleTween::Cancel(gameObject(), false);
}

}  // namespace VantorFW
