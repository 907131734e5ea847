#pragma once
// The reward layer's channel of analytics events, attribution events and the user profile to the
// host. The host answers an event or a profile with a status: the failure status runs fail, the
// success status success, anything else nothing. The attribution channel never answers.
// Events and profiles reported before SDKGaming exists (which takes the host's answers) wait in a
// bounded queue and go out, in order, when it wakes.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class TrackModel {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr std::size_t kMaxQueued = 256;
    static constexpr std::string_view kUserProfileName = "user profile";
    static constexpr std::string_view kQueueFullLog = "TrackModel: too many reports before SDKGaming; dropped ";

    static void ReportEvent(std::string_view eventName, const Values& values, std::function<void()> success,
                            std::function<void()> fail);
    // success and fail are accepted and never called.
    static void ReportAttrEvent(std::string_view eventName, const Values& values, std::function<void()> success,
                                std::function<void()> fail);
    static void ReportUserProfile(const Values& userData, std::function<void()> success, std::function<void()> fail);

    // Sends what waited for SDKGaming; SDKGaming calls it when it wakes.
    static void SendQueued();
    static std::size_t QueuedCount();
};
