#pragma once
// The flash routine shared by the sprite lamps (LampsController) and the interface lamps
// (LampsControllerGUI): a set of glows, each lit by a tween of this object that fades it in over the
// first tenth of its time and out over the last, and a frame-resumed routine that lights them by the
// requested LampsFlash mode. Mode changes are requests: the routine applies them at its next step,
// turning every glow off first; a running Sequence pass finishes before a new mode is applied.
// Cancelling this object's tweens with their completions is how every glow is reset.
#include <functional>

#include "engine/Component.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/presentation/effects/LampsFlash.h"

class LampsBase : public engine::Behaviour {
    ENGINE_COMPONENT(LampsBase, engine::Behaviour)
public:
    // Wait between steps of every mode but All (seconds of game time).
    static constexpr float kStepWait = 0.05f;
    // Wait of the All mode; each glow is lit for 1.2 s of it.
    static constexpr float kAllWait = 1.5f;
    static constexpr float kAllFlashTime = 1.f;
    // Pause after turning the glows off for a mode change.
    static constexpr float kModeChangeWait = 0.02f;
    static constexpr float kSequenceFlashTime = 0.3f;
    // A flash of time t lasts t x this; it fades over a tenth at each end.
    static constexpr float kFlashLengthFactor = 1.2f;
    static constexpr float kFadeFraction = 0.1f;
    // Random mode: at most this many glows lit before another is started (so five at once).
    static constexpr int kMaxLitBeforeFlash = 4;
    // Random mode: flash times of 1, 2 or 3 s.
    static constexpr int kRandomTimeMin = 1;
    static constexpr int kRandomTimeMaxExclusive = 4;

    // Requested mode; read by the routine at its next step.
    LampsFlash lampFlash = LampsFlash::Random;
    ENGINE_FIELDS(lampFlash)

    int LitCount() const { return litCount; }
    bool IsStopped() const { return isStopped; }
    LampsFlash ShownFlash() const { return shownFlash; }

    // Cancels every flash (running their completions), then every glow off and inactive.
    void AllLampsOff();
    // Cancels every flash the same way, then every glow full and active.
    void AllLampsOn();
    // Lights one glow for about time seconds; completeCallBack at once for an index outside the
    // glows or a glow already lit.
    void FlashLamp(int index, float time, std::function<void()> completeCallBack = nullptr);
    // For good: cancels every flash (with completions); the routine ends at its next step.
    void StopFlashing();

    void OnDestroy() override;

protected:
    // The glows, in lamp order.
    virtual int GlowCount() const { return 0; }
    // False for a missing glow.
    virtual bool GlowExists(int /*index*/) const { return false; }
    virtual bool GlowLit(int /*index*/) const { return false; }
    // Alpha 0..1 of the glow's colour, and whether its object is active.
    virtual void SetGlow(int /*index*/, float /*alpha*/, bool /*active*/) {}
    virtual void SetGlowAlpha(int /*index*/, float /*alpha*/) {}

    // Resets the count, turns every glow off and starts the routine; subclasses call it at start.
    void StartFlashing();

    int litCount = 0;
    bool isStopped = false;
    LampsFlash shownFlash = LampsFlash::Random;

private:
    engine::Routine LampsRoutine();
    void SetAllGlows(float alpha, bool active);
};
