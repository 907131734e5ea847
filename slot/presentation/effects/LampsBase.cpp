/*
 * Lights and fades glows that subclasses supply by index through the virtual methods. LampsRoutine
 * compares the requested lampFlash with shownFlash, clears the glows when they differ, then runs
 * one step of the mode and waits. FlashLamp lights a glow with a tween whose completion hides it
 * and lowers litCount, so cancelling with completions keeps the count in step with the glows.
 */
#include "slot/presentation/effects/LampsBase.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(LampsBase)

void LampsBase::SetAllGlows(float alpha, bool active) {
    const int count = GlowCount();
    for (int i = 0; i < count; ++i) SetGlow(i, alpha, active);
}

void LampsBase::AllLampsOff() {
    SimpleTween::Cancel(gameObject(), true);
    SetAllGlows(0.f, false);
}

void LampsBase::AllLampsOn() {
    // Cancelling comes first: the completions switch their glows off and would undo the lighting.
    SimpleTween::Cancel(gameObject(), true);
    SetAllGlows(1.f, true);
}

void LampsBase::FlashLamp(int index, float time, std::function<void()> completeCallBack) {
    // A refused flash still calls back, so a caller waiting for it is not left hanging.
    if (index < 0 || index >= GlowCount() || !GlowExists(index) || GlowLit(index)) {
        if (completeCallBack) completeCallBack();
        return;
    }
    SetGlow(index, 0.f, true);
    ++litCount;
    engine::Ref<LampsBase> self(this);
    SimpleTween::Value(gameObject(), 0.f, 1.f, kFlashLengthFactor * time)
        .SetOnUpdate([self, index](float v) {
            LampsBase* lamps = self.Get();
            if (!lamps) return;
            // With a fraction of 0.1, v = 0.05 gives 0.5, v = 0.5 gives 5, clamped to 1 below, and
            // v = 0.95 gives 0.5.
            const float alpha = v <= kFadeFraction ? v / kFadeFraction : (1.f - v) / kFadeFraction;
            lamps->SetGlowAlpha(index, std::clamp(alpha, 0.f, 1.f));
        })
        .AddCompleteCallBack([self, index, completeCallBack = std::move(completeCallBack)] {
            if (LampsBase* lamps = self.Get()) {
                lamps->SetGlow(index, 0.f, false);
                --lamps->litCount;
            }
            if (completeCallBack) completeCallBack();
        });
}

void LampsBase::StopFlashing() {
    // Nothing in this class clears the flag, so a routine started later would end at once.
    isStopped = true;
    SimpleTween::Cancel(gameObject(), true);
}

void LampsBase::OnDestroy() { StopFlashing(); }

void LampsBase::StartFlashing() {
    litCount = 0;
    AllLampsOff();
    StartCoroutine(LampsRoutine());
}

engine::Routine LampsBase::LampsRoutine() {
    while (!isStopped) {
        if (lampFlash != shownFlash) {
            AllLampsOff();
            co_await engine::WaitForSeconds(kModeChangeWait);
        }
        switch (lampFlash) {
            case LampsFlash::Random: {
                shownFlash = LampsFlash::Random;
                // The last glow is never picked (kept as the lamps always were).
                const int index = engine::Random::Range(0, GlowCount() - 1);
                const float time = static_cast<float>(engine::Random::Range(kRandomTimeMin, kRandomTimeMaxExclusive));
                // Four lit glows allow a fifth; with five this step lights nothing. A pick that is
                // already lit is refused by FlashLamp and not counted.
                if (litCount <= kMaxLitBeforeFlash) FlashLamp(index, time);
                co_await engine::WaitForSeconds(kStepWait);
                break;
            }
            case LampsFlash::All: {
                shownFlash = LampsFlash::All;
                const int count = GlowCount();
                for (int i = 0; i < count; ++i) FlashLamp(i, kAllFlashTime);
                co_await engine::WaitForSeconds(kAllWait);
                break;
            }
            case LampsFlash::Sequence: {
                shownFlash = LampsFlash::Sequence;
                for (int i = 0; i < GlowCount(); ++i) {
                    // Flashes last 0.36 s and start 0.05 s apart, so about seven glows overlap.
                    FlashLamp(i, kSequenceFlashTime);
                    co_await engine::WaitForSeconds(kStepWait);
                }
                co_await engine::WaitForSeconds(kStepWait);
                break;
            }
            case LampsFlash::NoneEnabled:
                // Tested before shownFlash is updated, so the glows are lit once on entry and not
                // at each step.
                if (shownFlash != LampsFlash::NoneEnabled) AllLampsOn();
                shownFlash = LampsFlash::NoneEnabled;
                co_await engine::WaitForSeconds(kStepWait);
                break;
            case LampsFlash::NoneDisabled:
                shownFlash = LampsFlash::NoneDisabled;
                co_await engine::WaitForSeconds(kStepWait);
                break;
            default:
                co_await engine::WaitForSeconds(kStepWait);
                break;
        }
    }
}
