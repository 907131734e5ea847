#pragma once
// The reward being shown by the settlement popup, and its double request. A reward of a scene
// without a server game code cannot be doubled (the request would double another game's reward),
// so its double offer is hidden.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKViewLifeListener.h"
#include "reward/core/views/SceneType.h"
#include "reward/features/records/QoDataCommon.h"

class SettlementModel {
public:
    using Listener = std::shared_ptr<SDKViewLifeListener>;

    static constexpr std::string_view kDoublePath = "reward/double";
    static constexpr std::string_view kGameCodeMember = "gameCode";
    // The server's message when an award can no longer be doubled.
    static constexpr std::string_view kNoMoreDouble = "no more double";
    static constexpr std::string_view kRewardReceiveEvent = "reward_receive";
    static constexpr std::string_view kRewardButtonEvent = "reward_button_click";
    static constexpr std::string_view kNoThanksEvent = "reward_no_thanks_click";
    static constexpr std::string_view kBalanceKey = "balance";
    static constexpr std::string_view kCurrencyKey = "currency";
    static constexpr std::string_view kDoubleKey = "double";
    static constexpr std::string_view kEntranceKey = "entrance";
    static constexpr std::string_view kDoubled = "1";
    static constexpr std::string_view kSingle = "0";
    static constexpr std::string_view kNoDataLog = "SettlementModel.Show: no reward to show";
    static constexpr std::string_view kNoGameCodeLog = "SettlementModel.Show: no game code for scene";
    static constexpr std::string_view kReportLog = "SettlementModel report: ";

    static std::optional<QoDataCommon>& Data();
    static SceneType sceneType;
    // None while the shown scene has no server game code.
    static GameCode gameCode;
    static bool isGetDoubleAward;
    // Raised once each time the popup is destroyed.
    static engine::Event<>& closeCallback();

    static void Show(const std::optional<QoDataCommon>& postData, SceneType scene, Listener listener);
    static void ReqDouble(std::function<void()> success, std::function<void(const std::string&)> fail);
    // Whether the shown reward offers its double: the server allows it and the scene has a code.
    static bool CanDouble();
    static void ReportEvent_rewardReceive(bool isDouble);
    static void ReportEvent_rewardButtomClick(bool isNoThank);

    // The double request's body and its reply handling, shared with the achievements.
    static std::string DoubleBody(GameCode code);
    // Adds a granted double to data (amount added, doubles cleared, balance replaced and pushed);
    // false, leaving data alone, for a reply that does not read.
    static bool ApplyDouble(const std::string& reply, QoDataCommon& data, std::string& message);
    // The message member of a failure text, or the empty text.
    static std::string FailureMessage(const std::string& text);
};
