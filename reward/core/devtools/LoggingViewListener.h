#pragma once
// A view-life listener of the developer test panel: each step of the screen it is given to writes
// one log line, the listener's name followed by the step.
#include <string>
#include <string_view>

#include "reward/core/SDKViewLifeListener.h"

class LoggingViewListener : public SDKViewLifeListener {
public:
    static constexpr std::string_view kShowText = ": OnShow";
    static constexpr std::string_view kOpenText = ": OnOpen";
    static constexpr std::string_view kFailText = ": OnFail ";
    static constexpr std::string_view kHideText = ": OnHide";
    static constexpr std::string_view kDestroyText = ": OnDestroy";

    explicit LoggingViewListener(std::string name) : name(std::move(name)) {}

    void OnShow() override;
    void OnOpen() override;
    void OnFail(const std::string& error) override;
    void OnHide() override;
    void OnDestroy() override;

    // The line written for one step.
    static void Write(std::string_view name, std::string_view step, std::string_view detail = {});

    std::string name;
};
