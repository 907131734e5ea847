#pragma once
#include <string>
#include <string_view>

#include "engine/host/ScriptedHost.h"
#include "reward/core/JavaHost.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace rewardtest {

// The Android host as a test sees it: the engine's scripted host with the host's current activity,
// answering SDKGaming. A method named in failing throws.
class ScriptedHost : public engine::ScriptedHost {
public:
    static constexpr std::string_view kActivity = "activity#1";

    ScriptedHost() {
        SetField(PlatformUtilAndroid::kActivityClassName, PlatformUtilAndroid::kCurrentActivityField,
                 JavaObject{std::string(kActivity)});
        SetReceiver(std::string(SDKGaming::kHostObjectName), std::string(SDKGaming::kCallBackMessage));
    }
    JavaValue CallStatic(std::string_view className, std::string_view methodName,
                         const std::vector<JavaValue>& args) override {
        if (!failing.empty() && methodName == failing) {
            calls.push_back({std::string(className), std::string(methodName), args});
            throw CallError("no such method");
        }
        return engine::ScriptedHost::CallStatic(className, methodName, args);
    }
    // The callback id passed last.
    std::string LastId() const { return calls.empty() ? std::string() : LastText(calls.back()); }

    std::string failing;
};

}  // namespace rewardtest
