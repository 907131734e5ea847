#pragma once
// The daily sign-in's model. The reward server has no sign-in configuration or claim request, so
// the request step fails at once (every show ends in the listener's OnFail with the empty text)
// and the claim never answers; the view is complete for a configuration that is supplied.
#include <optional>
#include <string>

#include "reward/core/views/ViewModel.h"
#include "reward/features/records/QoDataCommon.h"

class SignInModel : public ViewModel<SignInModel> {
public:
    static constexpr int kDays = 7;

    SignInModel() { sceneType = SceneType::SignIn; }

    void Show(bool isLimitShow, Listener listener);
    void Show(Listener listener) override { Show(true, std::move(listener)); }
    void AutoShow(Listener listener) { Show(true, std::move(listener)); }
    void ReqStar(Action success, Action fail) override;
    // No claim request exists: neither callback runs.
    void ReqFinished(Action /*success*/, Action /*fail*/) override {}
    // Claimed today, or past the seventh day.
    bool IsUpLimit() override { return config.checkedToday == 1 || config.currentDay > kDays - 1; }
    std::optional<std::string> GetSignCheckDay() override { return std::to_string(config.currentDay); }

    QoSignConfig config;
    bool isAutoShow = false;
};
