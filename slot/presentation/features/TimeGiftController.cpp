#include "slot/presentation/features/TimeGiftController.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "foundation/util/GameLog.h"
#include "slot/core/SlotPlayer.h"
#include "slot/presentation/features/GlobalTimer.h"

ENGINE_REGISTER_COMPONENT(TimeGiftController)

namespace {
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
}  // namespace

TimeGiftController::TimeGiftController() = default;
TimeGiftController::~TimeGiftController() = default;

void TimeGiftController::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void TimeGiftController::Start() {
    if (instance_.Get() != this) return;  // a duplicate on its way out
    haveGift_ = false;
    if (isWork_) return;
    if (engine::Prefs::GetInt(GiftReadyKey(), 0) == 1) {
        // A gift that was ready when the application stopped waits to be taken; the next
        // interval starts when it is.
        haveGift_ = true;
        RaiseGiftEvent.Invoke(true);
        return;
    }
    if (countGlobalTime && GlobalTimer::Exist(timerName)) {
        timer_ = std::make_unique<GlobalTimer>(timerName);
        WatchTimer();
    } else {
        StartNewInterval();
    }
}

void TimeGiftController::Update() {
    if (isWork_ && timer_) timer_->Update();
}

void TimeGiftController::StartNewInterval() {
    // Split first: the timer bounds minutes to an hour and hours to a day.
    const int total = giftTime < 0 ? 0 : giftTime;
    const int days = total / kMinutesPerDay;
    const int hours = (total % kMinutesPerDay) / kMinutesPerHour;
    const int minutes = total % kMinutesPerHour;
    // Replacing the timer from inside its own end event is safe: it notices it was dropped.
    timer_ = std::make_unique<GlobalTimer>(timerName, static_cast<float>(days), static_cast<float>(hours),
                                           static_cast<float>(minutes), 0.f);
    if (debug) GameLog::Log(kNewIntervalLog, total);
    WatchTimer();
}

void TimeGiftController::WatchTimer() {
    timer_->RestTimeTickEvent.Subscribe([this](int d, int h, int m, float s) { OnTick(d, h, m, s); });
    timer_->TimePassedEvent.Subscribe([this](double duration, double passed) { OnTimePassed(duration, passed); });
    isWork_ = true;
}

void TimeGiftController::OnTick(int days, int hours, int minutes, float seconds) {
    restDays_ = static_cast<float>(days);
    restHours_ = static_cast<float>(hours);
    restMinutes_ = static_cast<float>(minutes);
    restSeconds_ = seconds;
    TickRestDaysHourMinSecEvent.Invoke(days, hours, minutes, seconds);
}

std::string TimeGiftController::GiftReadyKey() const { return timerName + std::string(kGiftReadySuffix); }

void TimeGiftController::OnTimePassed(double duration, double passed) {
    haveGift_ = true;
    engine::Prefs::SetInt(GiftReadyKey(), 1);
    if (debug) GameLog::Log(kGiftReadyLog, duration, passed);
    RaiseGiftEvent.Invoke(true);
}

void TimeGiftController::ApplyReward(int& coins) {
    coins = 0;
    if (!haveGift_) return;  // nothing due: a double tap must not pay twice
    coins = engine::Random::Range(minCoins, maxCoins);
    if (SlotPlayer* wallet = SlotPlayer::Instance()) {
        wallet->AddCoins(static_cast<double>(coins));
    } else {
        GameLog::LogWarning(kNoWalletLog, coins);
    }
    Restart();
}

void TimeGiftController::Restart() {
    if (haveGift_) {
        haveGift_ = false;
        engine::Prefs::DeleteKey(GiftReadyKey());
        RaiseGiftEvent.Invoke(false);
    }
    StartNewInterval();
}
