#pragma once
// The reward core's analytics events. Every event is a name and a map of text values, sent
// through TrackModel without callbacks: reporting never fails towards the caller.
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Plain event names of the reward core, sent exactly as written.
struct SDKReportEvent {
    static constexpr std::string_view login = "sdk_login";
    static constexpr std::string_view adRebate = "ad_rebate";
    static constexpr std::string_view double_reward = "sdk_double_reward";
    static constexpr std::string_view online_time = "online_time";
    static constexpr std::string_view achievement_ad_click = "achievement_ad_click";
    static constexpr std::string_view achievement_ad_show = "achievement_ad_show";
    static constexpr std::string_view achievement_ad_success = "achievement_ad_success";
    static constexpr std::string_view achievement_ad_failed = "achievement_ad_failed";
    static constexpr std::string_view game_pass = "game_pass";
    static constexpr std::string_view game_in = "game_in";
    static constexpr std::string_view key_event = "key_event";
    static constexpr std::string_view reward_get = "reward_get";
    static constexpr std::string_view reward_double_get = "reward_double_get";
    static constexpr std::string_view page_take = "page_take";
    static constexpr std::string_view lucky_wheel_play = "lucky_wheel_play";
};

class SDKReport {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::string_view kLogPrefix = "SDKReport: ";
    static constexpr std::string_view kLogSeparator = " ";
    static constexpr std::string_view kLogSuffix = "";

    // Logs the event with its values as JSON and sends it; no values send an empty map.
    static void Report(std::string_view eventName, std::optional<Values> values);
};
