#pragma once
// The newcomer programme's main-screen button: shown while the programme runs with time left, with
// a tip of the days left and of the cash ready to claim; its countdown ends the programme.
//
// The programme's state is kept in the preference store: 0 not started, 1 running, -1 over (for
// good). The newcomer counters count only while it is 1.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"

class ZyNewcomerWelfareEntrance : public engine::Behaviour {
    ENGINE_COMPONENT(ZyNewcomerWelfareEntrance, engine::Behaviour)
public:
    static constexpr std::string_view kGuideKey = "newcomer_welfare_guide";
    static constexpr std::int32_t kNotStarted = 0;
    static constexpr std::int32_t kRunning = 1;
    static constexpr std::int32_t kOver = -1;
    static constexpr std::string_view kMoneyFormat = "{0}{1}";
    static constexpr std::string_view kDayTipKey = "newcomer_day_tip";
    static constexpr std::string_view kTaskTipKey = "newcomer_task_tip";
    static constexpr std::string_view kTaskTipSuffix = "";
    static constexpr std::string_view kClickEvent = "newcomer_entrance_click";
    static constexpr int kTipsDay = 3;
    static constexpr float kTickSeconds = 0.5f;

    engine::Ref<engine::GameObject> day;
    engine::Ref<engine::GameObject> des;
    engine::Ref<engine::Text> dayTxt;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Text> desTxt;
    ENGINE_FIELDS(day, des, dayTxt, moneyTxt, desTxt)

    static std::int32_t NewcomerWelfareGuide();
    static void SetNewcomerWelfareGuide(std::int32_t state);
    static ZyNewcomerWelfareEntrance* Instance() { return instance_.Get(); }

    // The cash of unclaimed tasks up to the current day whose counter reached their target.
    static double TipSum(const ZynewcomerTask& task, int currentDay);

    std::optional<ZynewcomerTask> task;
    float time = 0;
    float updateTime = 0;
    int dayCount = 0;

    void FlushUI();
    void OpenBonusPool();
    void RefreshData(const ZynewcomerTask& value);
    void AddData(UserScoreStore::NewcomerWelfareTaskType taskType, std::int32_t addCount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CheckEntrance(const ZynewcomerTask& value);
    void TaskTip();
    static inline engine::Ref<ZyNewcomerWelfareEntrance> instance_;
    engine::EventSubscription infoSub_;
    engine::EventSubscription dataSub_;
};
