#pragma once
// The old-invited rebate: the cash the reward server keeps for earlier invitations, withdrawable
// from a minimum, and its rules page.
#include <functional>
#include <string>
#include <string_view>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/invite/OldInvitedData.h"

class ZyOldInvitedModel : public ZySDKExtends::ViewModel<ZyOldInvitedModel> {
public:
    static constexpr std::string_view kConfigPath = "invite/old";
    static constexpr std::string_view kHasShownKey = "old_invited_has_shown";
    static constexpr std::string_view kFailedLog = "ZyOldInvitedModel: configuration request failed: ";

    bool isShowPage = false;  // the page was shown in this run
    bool isLoading = true;

    // The page was opened in some run: it then reopens once per run from the entrance.
    static int HasShown();
    static void SetHasShown(int value);

    // Either action may be absent.
    void ReqConfig(std::function<void(const OldInvitedConfig&)> success, std::function<void(const std::string&)> fail);
    void Show(Listener caller) override;
    // Opens with a configuration at hand, without a request.
    void Show(const OldInvitedConfig& info, Listener caller);
    void ReqStar(Action success, Action fail) override;
    void ShowWithLoading(Listener caller);
    void ShowWithoutLoading(Listener caller);
};

class ZyOldInvitedRuleModel : public ZySDKExtends::ViewModel<ZyOldInvitedRuleModel> {
public:
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};
