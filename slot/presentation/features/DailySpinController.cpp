/*
 * Offers one wheel spin per countdown period. The state alternates: a GlobalTimer counts down, its
 * expiry sets the ready flag, and a paid spin clears the flag and starts the next countdown.
 * OpenSpinGame asks the FortuneWheelInstantiator for a wheel and remembers it in ownWheel_,
 * because the instantiator's events also report wheels opened by others. Awake must settle which
 * instance stays before Start subscribes or touches the timer. The ready flag is mirrored in Prefs
 * so that it survives a restart.
 */
#include "slot/presentation/features/DailySpinController.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/world/TextMesh.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/features/GlobalTimer.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/wheel/FortuneWheelInstantiator.h"
#include "slot/presentation/wheel/WheelController.h"

ENGINE_REGISTER_COMPONENT(DailySpinController)

namespace {
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
}  // namespace

DailySpinController::DailySpinController() = default;
DailySpinController::~DailySpinController() = default;

void DailySpinController::Awake() {
    // The in-memory flag goes with the application; the stored one brings it back at Start.
    static const bool resetHooked = [] {
        // Sits in a static initializer, so the hook is added once however many instances awake.
        engine::Engine::AddResetHook([] { haveDailySpin_ = false; });
        return true;
    }();
    (void)resetHooked;
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    GameLog::Log(kAwakeLog, gameObject()->name());
}

void DailySpinController::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    SetTexts(kIdleText);
    isWork_ = false;
    if (VantorFW::FortuneWheelInstantiator* instantiator = fwInstantiator.Get()) {
        // The subscriptions are kept in members because their handlers capture this; OnDestroy
        // resets them so that no event calls into a destroyed object.
        spinResult_ = instantiator->SpinResultEvent.SubscribeScoped(
            [this](int coins, bool isBigWin) { OnSpinResult(coins, isBigWin); });
        created_ = instantiator->CreateEvent.SubscribeScoped(
            [this](VantorFW::WheelController* wheel) { OnWheelCreated(wheel); });
        closed_ = instantiator->CloseEvent.SubscribeScoped([this] { OnWheelClosed(); });
    } else {
        GameLog::LogWarning(kNoInstantiatorLog);
    }
    if (!haveDailySpin_ && engine::Prefs::GetInt(kSpinReadyKey, 0) == 1) haveDailySpin_ = true;
    // A ready spin needs no countdown, so the timer is left alone; otherwise a stored countdown
    // goes on and a missing one begins anew.
    if (haveDailySpin_) return;
    if (GlobalTimer::Exist(kTimerName)) {
        ResumeTimer();
    } else {
        StartNewTimer();
    }
}

void DailySpinController::Update() {
    if (isWork_ && timer_) timer_->Update();
}

void DailySpinController::OnDestroy() {
    spinResult_.Reset();
    created_.Reset();
    closed_.Reset();
}

void DailySpinController::StartNewTimer() {
    // Split first: the timer bounds hours to a day and minutes to an hour.
    const long long totalMinutes =
        static_cast<long long>(hours < 0 ? 0 : hours) * kMinutesPerHour + (minutes < 0 ? 0 : minutes);
    // With hours at 30 and minutes at 90 the total is 1890 minutes, which splits into 1 day, 7
    // hours and 30 minutes. Negative settings count as 0.
    const long long days = totalMinutes / (kHoursPerDay * kMinutesPerHour);
    const long long restHours = (totalMinutes / kMinutesPerHour) % kHoursPerDay;
    const long long restMinutes = totalMinutes % kMinutesPerHour;
    timer_ = std::make_unique<GlobalTimer>(std::string(kTimerName), static_cast<float>(days),
                                           static_cast<float>(restHours), static_cast<float>(restMinutes), 0.f);
    if (debug) GameLog::Log(kNewTimerLog, days, restHours, restMinutes);
    WatchTimer();
}

void DailySpinController::ResumeTimer() {
    timer_ = std::make_unique<GlobalTimer>(std::string(kTimerName));
    WatchTimer();
}

// Both the new and the resumed timer pass through here, since each GlobalTimer object needs its
// own subscriptions. Setting isWork_ lets Update drive it.
void DailySpinController::WatchTimer() {
    timer_->RestTimeTickEvent.Subscribe([this](int d, int h, int m, float s) { OnTick(d, h, m, s); });
    timer_->TimePassedEvent.Subscribe([this](double, double) { OnTimePassed(); });
    isWork_ = true;
}

std::string DailySpinController::FormatRest(int days, int hours, int minutes, float seconds) {
    // From the total, so a seconds figure rounded up to 60 carries into the minutes.
    const long long total =
        ((static_cast<long long>(days) * kHoursPerDay + hours) * kMinutesPerHour + minutes) * kSecondsPerMinute +
        static_cast<long long>(seconds);
    const long long clamped = total < 0 ? 0 : total;
    char buffer[48];
    // Hours are not cut at 24, so days show up in them: 1 day, 2 h, 3 min and 4.9 s print
    // 26:03:04. A rest of 59 min and 60 s prints 01:00:00.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", clamped / (kMinutesPerHour * kSecondsPerMinute),
                  clamped / kSecondsPerMinute % kMinutesPerHour, clamped % kSecondsPerMinute);
    return buffer;
}

void DailySpinController::SetTexts(std::string_view text) {
    if (engine::TextMesh* mesh = timerTextMesh.Get()) mesh->text = std::string(text);
    if (engine::Text* label = timerText.Get()) label->SetText(std::string(text));
}

void DailySpinController::OnTick(int days, int hours, int minutes, float seconds) {
    restDays_ = static_cast<float>(days);
    restHours_ = static_cast<float>(hours);
    restMinutes_ = static_cast<float>(minutes);
    restSeconds_ = seconds;
    SetTexts(FormatRest(days, hours, minutes, seconds));
}

void DailySpinController::SetHaveDailySpin(bool have) {
    haveDailySpin_ = have;
    if (have) {
        engine::Prefs::SetInt(kSpinReadyKey, 1);
    } else {
        // Start treats only a stored 1 as ready, so a missing key means no spin.
        engine::Prefs::DeleteKey(kSpinReadyKey);
    }
}

// Compares the wheel opened here with the one live in the instantiator; a wheel that has gone or
// been replaced gives false.
bool DailySpinController::OwnsLiveWheel() const {
    const VantorFW::FortuneWheelInstantiator* instantiator = fwInstantiator.Get();
    const VantorFW::WheelController* own = ownWheel_.Get();
    return instantiator && own && instantiator->MiniGame() == own;
}

void DailySpinController::OnTimePassed() {
    isWork_ = false;
    SetTexts(kIdleText);
    SetHaveDailySpin(true);
    GameLog::Log(kTimePassedLog);
    // Another feature's wheel stays as its owner set it: unblocked it could be spun and paid again.
    if (OwnsLiveWheel()) ownWheel_->SetBlocked(false, false);
    TimePassEvent.Invoke();
}

void DailySpinController::OnWheelCreated(VantorFW::WheelController* wheel) {
    if (!wheel || wheel != ownWheel_.Get()) return;
    if (PopUpsController* screen = screenTemplate.Get()) {
        if (GuiController* gui = GuiController::Instance()) {
            popup_ = gui->ShowPopUp(screen);
        } else {
            GameLog::LogWarning(kNoGuiLog);
        }
    }
    wheel->SetBlocked(!haveDailySpin_, false);
}

void DailySpinController::OnSpinResult(int coins, bool /*isBigWin*/) {
    // Results of wheels opened by others (the machine's scatter) are paid by their opener.
    if (!OwnsLiveWheel()) return;
    // Comes before the wallet check, so the wheel is blocked whether or not the coins can be paid.
    ownWheel_->SetBlocked(true, true);
    SlotPlayer* wallet = SlotPlayer::Instance();
    if (!wallet) {
        // Nowhere to pay the coins: the spin stays available instead of being used up for nothing.
        GameLog::LogWarning(kNoWalletLog, coins);
        return;
    }
    wallet->AddCoins(static_cast<double>(coins));
    // The spin is used up only after payment, and the next countdown begins with it; without a
    // wallet neither line runs and the ready flag stays stored.
    SetHaveDailySpin(false);
    StartNewTimer();
}

void DailySpinController::OnWheelClosed() {
    // A flag is tested rather than ownWheel_, whose object may already be gone when the close is
    // reported.
    if (!ownWheelOpen_) return;
    ownWheelOpen_ = false;
    ownWheel_ = nullptr;
    if (PopUpsController* popup = popup_.Get()) popup->CloseWindow();
    popup_ = nullptr;
    SetTexts(kIdleText);
}

void DailySpinController::OpenSpinGame() {
    if (!haveDailySpin_) return;
    if (VantorFW::FortuneWheelInstantiator* instantiator = fwInstantiator.Get()) {
        // A wheel of our own (the panel path opens no wheel and would leave the spin unused);
        // nothing is made while another wheel is live.
        const VantorFW::WheelController* before = instantiator->MiniGame();
        instantiator->Create(1.f, true);
        VantorFW::WheelController* made = instantiator->MiniGame();
        // A live wheel that differs from the earlier one is the sign that Create made one. If it
        // is the same or null, ownership stays as it was.
        if (made && made != before) {
            ownWheel_ = made;
            ownWheelOpen_ = true;
        }
    } else {
        GameLog::LogWarning(kNoInstantiatorLog);
    }
}

void DailySpinController::CloseSpinGame() {
    // ownWheel_ and the popup are not touched here; OnWheelClosed handles them when CloseEvent
    // arrives.
    if (VantorFW::FortuneWheelInstantiator* instantiator = fwInstantiator.Get()) instantiator->Close();
}

void DailySpinController::ResetData() {
    // Works on the stored countdown and ready key; haveDailySpin_ and a running timer_ keep their
    // values in this session.
    GlobalTimer::RemoveTimerPrefs(kTimerName);
    engine::Prefs::DeleteKey(kSpinReadyKey);
}
