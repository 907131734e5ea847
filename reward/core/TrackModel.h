#pragma once
// The reward layer's channel of analytics events to the host. The host answers each event with a
// status: the failure status runs fail, the success status success, anything else nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>

class TrackModel {
public:
    using Values = std::map<std::string, std::string>;

    static void ReportEvent(std::string_view eventName, const Values& values, std::function<void()> success,
                            std::function<void()> fail);
};
