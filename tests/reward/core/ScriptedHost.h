#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "reward/core/JavaHost.h"

namespace rewardtest {

// The Android host as a test sees it: every call is recorded; nothing answers by itself. A method
// named in failing throws.
class ScriptedHost : public JavaHost {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<JavaValue> args;
    };
    static constexpr std::string_view kActivity = "activity#1";

    JavaValue GetStatic(std::string_view, std::string_view) override { return JavaObject{std::string(kActivity)}; }
    JavaValue CallStatic(std::string_view className, std::string_view methodName,
                         const std::vector<JavaValue>& args) override {
        calls.push_back({std::string(className), std::string(methodName), args});
        if (methodName == failing) throw std::runtime_error("no such method");
        return {};
    }
    // The callback id passed last.
    std::string LastId() const {
        if (calls.empty() || calls.back().args.empty()) return {};
        const auto* id = std::get_if<std::string>(&calls.back().args.back());
        return id ? *id : std::string();
    }

    std::vector<Call> calls;
    std::string failing;
};

}  // namespace rewardtest
