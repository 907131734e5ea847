#pragma once
// Opens the daily reward popup shortly after the scene starts when the daily reward has a
// claimable day at that moment. A day that becomes claimable later in the session does not open
// it by itself.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/presentation/features/DailyRewardController.h"

class DailyRewardPU;

class DailyRewardGUIController : public engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardGUIController, engine::Behaviour)
public:
    // Seconds between finding a claimable day and opening the popup.
    static constexpr float kShowDelay = 1.5f;
    static constexpr std::string_view kNoGuiLog = "DailyRewardGUIController: no GuiController, popup not shown";
    static constexpr std::string_view kNoTemplateLog = "DailyRewardGUIController: no popup template";

    engine::Ref<DailyRewardPU> dailyRewardPUTemplate;
    ENGINE_FIELDS(dailyRewardPUTemplate)

    // The reward day seen when the controller appeared (-1: none).
    int StartRewardDay() const { return rewardDay_; }

    void Start() override;

private:
    engine::Routine WaitForController();
    engine::Routine ShowAfterDelay();

    std::vector<GameReward> rewards_;
    int rewardDay_ = -1;
};
