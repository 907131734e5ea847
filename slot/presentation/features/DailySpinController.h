#pragma once
// One free fortune-wheel spin per period (24 hours by default). The period counts down with a
// persisted GlobalTimer on the device clock, so it goes on across restarts; its remaining time is
// shown in the timer texts. When it ends a spin becomes available (stored until it is taken) and
// TimePassEvent is raised. OpenSpinGame opens a wheel of its own through the shared instantiator;
// only that wheel's result is paid into the wallet and starts the next period (the machine's
// scatter wheels are the machine's); without a wallet to pay into, the spin stays available. One instance: the first
// that wakes; a later one destroys its own object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/UiEvent.h"

class GlobalTimer;
class PopUpsController;

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace VantorFW {
class FortuneWheelInstantiator;
class WheelController;
}  // namespace VantorFW

class DailySpinController : public engine::Behaviour {
    ENGINE_COMPONENT(DailySpinController, engine::Behaviour)
public:
    static constexpr std::string_view kTimerName = "DailySpinTimer";
    // 1 while a spin is available and not yet taken.
    static constexpr std::string_view kSpinReadyKey = "DailySpinController.SpinReady";
    static constexpr std::string_view kIdleText = "--:--:--";
    static constexpr std::string_view kAwakeLog = "DailySpinController: awake on ";
    static constexpr std::string_view kNewTimerLog = "DailySpinController: new period";
    static constexpr std::string_view kTimePassedLog = "DailySpinController: daily spin available";
    static constexpr std::string_view kNoGuiLog = "DailySpinController: no GuiController for the spin screen";
    static constexpr std::string_view kNoInstantiatorLog = "DailySpinController: no fortune wheel instantiator";
    static constexpr std::string_view kNoWalletLog = "DailySpinController: no wallet, coins not paid:";

    int hours = 24;
    int minutes = 0;
    // Shown while the wheel is open.
    engine::Ref<PopUpsController> screenTemplate;
    engine::Ref<engine::TextMesh> timerTextMesh;
    engine::Ref<engine::Text> timerText;
    engine::Ref<VantorFW::FortuneWheelInstantiator> fwInstantiator;
    ENGINE_FIELDS(hours, minutes, screenTemplate, timerTextMesh, timerText, fwInstantiator)

    engine::UiEvent<> TimePassEvent;
    // Logs the start of every new period.
    bool debug = false;

    static DailySpinController* Instance() { return instance_.Get(); }
    static bool HaveDailySpin() { return haveDailySpin_; }

    float RestDays() const { return restDays_; }
    float RestHours() const { return restHours_; }
    float RestMinutes() const { return restMinutes_; }
    float RestSeconds() const { return restSeconds_; }
    bool IsWork() const { return isWork_; }

    // Opens a wheel of the daily spin when a spin is available (bound to a button).
    void OpenSpinGame();
    void CloseSpinGame();
    // Deletes the stored countdown and the stored available spin.
    void ResetData();

    // The remaining time as the timer texts show it, hours:minutes:seconds; days count into the
    // hours.
    static std::string FormatRest(int days, int hours, int minutes, float seconds);

    DailySpinController();
    ~DailySpinController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartNewTimer();
    void ResumeTimer();
    void WatchTimer();
    void SetTexts(std::string_view text);
    void OnTick(int days, int hours, int minutes, float seconds);
    void OnTimePassed();
    void OnWheelCreated(VantorFW::WheelController* wheel);
    void OnSpinResult(int coins, bool isBigWin);
    void OnWheelClosed();
    // The instantiator's live wheel is the one OpenSpinGame made.
    bool OwnsLiveWheel() const;
    void SetHaveDailySpin(bool have);

    static inline engine::Ref<DailySpinController> instance_;
    static inline bool haveDailySpin_ = false;

    std::unique_ptr<GlobalTimer> timer_;
    engine::Ref<PopUpsController> popup_;
    engine::Ref<VantorFW::WheelController> ownWheel_;
    // From OpenSpinGame's wheel until the instantiator reports it closed.
    bool ownWheelOpen_ = false;
    float restDays_ = 0.f, restHours_ = 0.f, restMinutes_ = 0.f, restSeconds_ = 0.f;
    bool isWork_ = false;
    engine::EventSubscription spinResult_;
    engine::EventSubscription created_;
    engine::EventSubscription closed_;
};
