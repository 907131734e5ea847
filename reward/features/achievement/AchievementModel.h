#pragma once
// The reward server's achievement programme: progress, the claim of a reached achievement and its
// double. It keeps no state between requests; each request answers exactly one of its callbacks.
#include <functional>
#include <string>
#include <string_view>

#include "reward/features/records/QoDataCommon.h"

class AchievementModel {
public:
    using Success = std::function<void(const QoData_Achievement&)>;
    using Fail = std::function<void(const std::string&)>;

    static constexpr std::string_view kDataPath = "achievement/data";
    static constexpr std::string_view kReachPath = "achievement/reach";
    static constexpr std::string_view kUnreadable = "achievement reply unreadable";

    static AchievementModel& Instance();

    void GetData(bool showLoading, Success success, Fail fail);
    void ReachReward(bool showLoading, Success success, Fail fail);
    // Adds a granted double to data; whether one is granted is the server's decision.
    void DoubleReward(bool showLoading, QoData_Achievement data, Success success, Fail fail);

    void AdShow();
    void AdSuccess();
    void AdFailed();
    void AdClick();
    void ShowLoading();
    void HideLoading();

private:
    enum class Kind { Data, Reach };
    void Request(Kind kind, bool showLoading, Success success, Fail fail);
};
