#pragma once
// The test panel's listener of the screens that lead on to another: it logs every step like
// LoggingViewListener; when the novice-task screen fails to open, the popup box opens instead, and
// when the sign-in closes, the daily-task guide opens.
#include <string>
#include <string_view>

#include "reward/core/SDKViewLifeListener.h"

class GuideChainViewListener : public SDKViewLifeListener {
public:
    // The names the panel gives the sign-in and the novice-task listeners.
    static constexpr std::string_view kSignInName = "SignIn";
    static constexpr std::string_view kNoviceTaskName = "NoviceTask";

    explicit GuideChainViewListener(std::string name) : name(std::move(name)) {}

    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;

    std::string name;
};
