#pragma once
// Diagnostics: each time it is enabled it logs in again and shows what the reward server's login
// answer switched on for this account (info rows and read-only switch toggles); disabled, it clears.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "reward/core/LoginInfo.h"

class JudgePanel : public engine::Behaviour {
    ENGINE_COMPONENT(JudgePanel, engine::Behaviour)
public:
    static constexpr std::string_view kProductName = "Slot game";
    static constexpr std::string_view kVersion = "1.0.0";
    static constexpr std::string_view kReviewOn = "Review mode";
    static constexpr std::string_view kReviewOff = "Live mode";
    static constexpr std::string_view kSwitchOn = "On";
    static constexpr std::string_view kSwitchOff = "Off";
    static constexpr std::string_view kBalanceCash = "Cash";
    static constexpr std::string_view kBalanceHidden = "Hidden";
    static constexpr std::string_view kBalanceShownOnly = "Shown only";
    static constexpr std::size_t kInfoRows = 5;
    static constexpr std::size_t kSwitchRows = 9;

    // Info rows: each row's first child holds the text.
    std::vector<engine::Ref<engine::GameObject>> texts;
    // Switch rows: each holds a toggle with a label.
    std::vector<engine::Ref<engine::GameObject>> selects;
    ENGINE_FIELDS(texts, selects)

    void OnEnable() override;
    void OnDisable() override;
    // Shows a login answer; none does nothing.
    void Reset(const LoginInfo* info);

private:
    void SetInfo(std::size_t row, std::string_view text);
    void SetSwitch(std::size_t row, int value, std::string_view label);
};
