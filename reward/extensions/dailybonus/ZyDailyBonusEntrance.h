#pragma once
// The daily bonus's main-screen button: a marker while the envelope or a bonus is still to take,
// else a countdown to the next midnight; the page opens by itself once a day.
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/bonuspool/DailyCountdown.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"

class ZyDailyBonusEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyDailyBonusEntrance, engine::Behaviour)
public:
    static constexpr std::string_view kAutoShowDayKey = "daily_bonus_auto_show_day";
    static constexpr float kTickSeconds = 0.8f;

    engine::Ref<engine::Text> timeTex;
    engine::Ref<engine::GameObject> tips;
    ENGINE_FIELDS(timeTex, tips)

    std::optional<ZyDailyBonusConfigModel> info;
    DailyCountdown countdown{kTickSeconds};

    void FlushUI();
    void OpenView();
    void UpdateInfo(const ZyDailyBonusConfigModel& value);
    void ResetTime();
    void AutoShow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ShowCountdown(bool shown);
    engine::EventSubscription infoSub_;
};
