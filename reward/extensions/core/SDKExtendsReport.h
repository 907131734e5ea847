#pragma once
// The extension layer's reporting over the reward core's tracking model: ordinary analytics events
// and events of the attribution channel. Reporting never fails towards the caller.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class SDKExtendsReport {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::string_view kLogPrefix = "SDKExtendsReport: ";
    static constexpr std::string_view kLogSeparator = " ";
    static constexpr std::string_view kLogSuffix = "";

    // Logs the event with its values as JSON and sends it; no values send an empty map.
    static void Report(std::string_view eventName, std::optional<Values> values);

    static void TrackInviteEntranceShow();
    static void TrackInviteEntranceClick();
    static void TrackInvitePageShow();
    static void TrackInviteClick();
};

class SDKExtendsAttrReport {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::string_view kLogPrefix = "SDKExtendsAttrReport: ";
    static constexpr std::string_view kLogSeparator = " ";
    static constexpr std::string_view kLogSuffix = "";

    // The same on the attribution channel, which gives no answer.
    static void Report(std::string_view eventName, std::optional<Values> values);
};
