#pragma once
// The bonus pool's main-screen button: the bonus total (counted up when it changes), a countdown to
// the next midnight while nothing can be withdrawn, and the pool page opened by itself once a day.
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/bonuspool/DailyCountdown.h"
#include "reward/extensions/core/UserScoreStore.h"

class ZyBonusPoolEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyBonusPoolEntrance, engine::Behaviour)
public:
    static constexpr std::string_view kAutoShowDayKey = "bonus_pool_auto_show_day";
    static constexpr float kTickSeconds = 0.8f;
    static constexpr float kBonusTweenSeconds = 1.5f;

    engine::Ref<engine::Text> bonusTxt;
    engine::Ref<engine::Text> timeTex;  // its parent is the countdown's frame
    ENGINE_FIELDS(bonusTxt, timeTex)

    std::optional<ZyAdRebateCoinInfo> info;
    DailyCountdown countdown{kTickSeconds};
    double bonus = 0;
    double bonusOrig = 0;

    // Shows the entrance by the Balance and pool switches and asks for the configuration.
    void FlushUI();
    void OpenBonusPool();
    void UpdateInfo(const ZyAdRebateCoinInfo& value);
    void DiamondCurrencyUpdate(double coin, double total);
    // The countdown to midnight from the server clock, or none while yesterday's bonus waits.
    void ResetTime();
    // Once per day of year: the page with the configuration at hand.
    void AutoShow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ShowFrame(bool shown);
    engine::EventSubscription scoreSub_;
    engine::EventSubscription infoSub_;
};
