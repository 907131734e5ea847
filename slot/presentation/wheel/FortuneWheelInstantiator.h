#pragma once
// Opens the fortune wheel for the slot machine's scatter wins and the daily spin: makes the wheel
// from its template with every sector's coins scaled by the bet level, grows it in from scale zero,
// spins it by itself 0.5 s after creation began, relays its result, and on Close (after
// autoCloseTime) or ForceClose shrinks it away and destroys it. Without automatic start it opens the
// shell's bonus panel instead of a wheel. Create while a wheel is live, creating or closing does
// nothing; closing while creating does nothing. The automatic first spin belongs to the wheel: it
// never runs on a wheel that is closing or gone.
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/tween/EaseAnim.h"

namespace VantorFW {

class WheelController;

class FortuneWheelInstantiator : public engine::Behaviour {
    ENGINE_COMPONENT(FortuneWheelInstantiator, engine::Behaviour)
public:
    static constexpr std::string_view kOpenPanelSound = "wheel_open";
    static constexpr std::string_view kBonusPanelName = "Scatter";
    // Notified through the event center after a wheel has closed.
    static constexpr std::string_view kWheelClosedEvent = "FortuneWheelClosed";
    static constexpr float kScaleTime = 0.25f;
    static constexpr float kAutoSpinDelay = 0.5f;

    engine::Ref<WheelController> fortuneWheelTemplate;
    EaseAnim ease = EaseAnim::EaseOutBack;
    bool autoClose = false;
    float autoCloseTime = 5.f;  // seconds before Close starts the scale-out
    ENGINE_FIELDS(fortuneWheelTemplate, ease, autoClose, autoCloseTime)

    // The live wheel, or null.
    engine::Ref<WheelController> fortuneWheel;

    engine::Event<int, bool> SpinResultEvent;
    engine::Event<WheelController*> CreateEvent;
    engine::Event<> CloseEvent;

    void Create(float betLevel) { Create(betLevel, false); }
    void Create(float betLevel, bool autoStart);
    // Closes the wheel after autoCloseTime seconds / at once.
    void Close();
    void ForceClose();

    WheelController* MiniGame() const { return fortuneWheel.Get(); }
    bool IsCreating() const { return creating; }
    bool IsClosing() const { return closing; }

    void OnDestroy() override;

private:
    void Closing(float delay, std::function<void()> callback);
    void OnWheelResult(int coins, bool isBigWin);
    void Unsubscribe();

    bool closing = false;
    bool creating = false;
    engine::Vector3 scale_{1.f, 1.f, 1.f};
    engine::EventToken relayToken_ = 0;
};

}  // namespace VantorFW
