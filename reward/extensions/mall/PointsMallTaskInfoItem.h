#pragma once
// One condition line of a mall item's information panel: "title: progress/target" and a button
// that leads to the condition (clock in, invite, play). The clock-in button's named children show
// whether today's clock-in is still open or done.
#include <functional>
#include <string_view>

#include "engine/Reflect.h"
#include "engine/Component.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

// The server's codes of the four condition kinds the malls know; any other is an "other" condition.
struct MallTaskCodes {
    static constexpr std::string_view kClockIn = "clock_in";
    static constexpr std::string_view kInvite = "invite";
    static constexpr std::string_view kGameLevel = "game_level";
    static constexpr std::string_view kAdNum = "ad_num";
};

class PointsMallTaskInfoItem : public engine::Behaviour {
    ENGINE_COMPONENT(PointsMallTaskInfoItem, engine::Behaviour)
public:
    static constexpr std::string_view kTextName = "taskInfo";
    static constexpr std::string_view kButtonName = "taskBtn";
    static constexpr std::string_view kGoName = "go";
    static constexpr std::string_view kClockInName = "clockin";
    static constexpr std::string_view kDoneName = "done";
    static constexpr std::string_view kTitleSeparator = ": ";
    static constexpr std::string_view kProgressSeparator = "/";
    ENGINE_FIELDS()

    // sign: today's clock-in is done. action runs on the button.
    void Init(const Tasks& task, bool sign, std::function<void()> action);
    // The line's text; the advert count shows its progress uncapped.
    static std::string LineText(const Tasks& task);
};
