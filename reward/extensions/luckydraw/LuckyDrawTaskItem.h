#pragma once
// One row of the lucky draw's task list: title, progress, reward and the redeem button shown
// while the task is open.
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/extensions/luckydraw/LuckyDrawData.h"

class LuckyDrawTaskItem : public engine::Behaviour {
    ENGINE_COMPONENT(LuckyDrawTaskItem, engine::Behaviour)
public:
    static constexpr std::string_view kCountSeparator = "/";
    static constexpr std::string_view kRewardPrefix = "+";
    static constexpr std::string_view kOpenColor = "#C0392B";
    static constexpr std::string_view kDoneColor = "#1E8449";
    static constexpr std::string_view kBadColorLog = "LuckyDrawTaskItem: not an HTML colour: ";

    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> taskCountTxt;
    engine::Ref<engine::Text> rewardCountTxt;
    engine::Ref<engine::Button> redeemButton;
    engine::Ref<engine::GameObject> redeemButton_NoClick;
    ENGINE_FIELDS(nameTxt, taskCountTxt, rewardCountTxt, redeemButton, redeemButton_NoClick)

    // Shows the task; the redeem button calls action (its earlier listeners are dropped).
    void Init(const LuckyDrawTask& task, std::function<void()> action);
    void Refresh(const LuckyDrawTask& task);
    // "#RRGGBB" or "#RRGGBBAA"; anything else logs an error and gives white.
    static engine::Color String2Color(std::string_view html);
};
