#pragma once
// The reward core's analytics events. Every event is a name and a map of text values, sent
// through TrackModel without callbacks: reporting never fails towards the caller. Numbers go into
// the values as invariant-culture texts (decimals in their shortest round-trip form).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Value keys.
    static constexpr std::string_view kIntervalKey = "interval";
    static constexpr std::string_view kSuccessKey = "is_success";
    static constexpr std::string_view kCountKey = "ad_rebate_add_count";  // also the preference key
    static constexpr std::string_view kLevelKey = "level";
    static constexpr std::string_view kPageKey = "page_name";
    static constexpr std::string_view kKeyEventValueKey = "value";
    // "key_event" and the entry's position from 1: "key_event_3".
    static constexpr std::string_view kKeyEventNameFormat = "{0}_{1}";

    // Logs the event with its values as JSON and sends it; no values send an empty map.
    static void Report(std::string_view eventName, std::optional<Values> values);

    static void TrackLogin(double interval, bool isSuccessful);
    // Adds the level to the caller's map (a new one when null) and reports.
    static void TrackGamePass(int level, Values* values);
    static void TrackGameIn(int level, Values* values);
    // One analytics and one attribution event per non-empty entry, named from its position.
    static void TrackKeyEvent(const std::vector<std::string>& values);
    // time: whole minutes online.
    static void TrackOnlineTime(int time);
    static void TrackDoubleReward(double interval, std::string_view pageName);
    // A successful rebate adds 1 to the stored count first; the event carries the count.
    static void TrackAdRebate(double interval, bool isSuccessful);
    static void AchievementAdShow();
    static void AchievementAdSuccess();
    static void AchievementAdFailed();
    static void AchievementAdClick();

    // The number of successful ad rebates ever reported on this device.
    static int AdRebateAddCount();
    static void SetAdRebateAddCount(int count);

    // The texts of the values: the interval in the invariant round-trip form, the success flag as
    // the bridge's status text.
    static std::string IntervalText(double interval);
    static std::string_view SuccessText(bool isSuccessful);

private:
    static void TrackLevel(std::string_view eventName, int level, Values* values);
};
