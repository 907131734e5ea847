#pragma once
// The friend rebate: the page of invited friends with the two claimable amounts, its leaderboard,
// its history and its rules. Paged GETs carry a page number and a page size.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/invite/FriendRebateData.h"

namespace FriendRebateTexts {
inline constexpr std::string_view kInfoPath = "invite/rebate";
inline constexpr std::string_view kClaimPath = "invite/rebate/claim";
inline constexpr std::string_view kRankPath = "invite/rank";
inline constexpr std::string_view kRecordPath = "invite/history";
inline constexpr std::string_view kPageNumKey = "pageNum";
inline constexpr std::string_view kPageSizeKey = "pageSize";
inline constexpr std::string_view kCoinTypeKey = "coinType";
// The two amounts a claim names.
inline constexpr std::string_view kAdCoinType = "ad_coin";
inline constexpr std::string_view kInviteCoinType = "invite_coin";
inline constexpr std::string_view kFailedLog = "ZyFriendRebate request failed: ";
}  // namespace FriendRebateTexts

class ZyFriendRebateModel : public ZySDKExtends::ViewModel<ZyFriendRebateModel> {
public:
    bool isLoading = true;
    int pageNum = 1;
    int pageSize = 10;

    void Show(Listener caller) override;
    void ShowWithLoading(Listener caller);
    void ShowWithoutLoading(Listener caller);
    // Page pageNum into commonData (a FriendRebate).
    void ReqStar(Action success, Action fail) override;
    // Another page, commonData untouched; pageNum follows it.
    void ReqPage(int page, std::function<void(const FriendRebate&)> success, Action fail);
    void ReqClaim(std::string_view coinType, std::function<void(const FriendClaim&)> success, Action fail);
};

class ZyFriendRebateRankModel : public ZySDKExtends::ViewModel<ZyFriendRebateRankModel> {
public:
    int pageSize = 20;
    bool isLoading = true;

    // Opens without asking the switch: refused only while the page is open.
    void Show(Listener caller) override;
    void ShowWithLoading(Listener caller);
    void ShowWithoutLoading(Listener caller);
    // Page 1 into commonData (a vector of InvitedTotalAds), then the page opens.
    void ReqStar(Action success, Action fail) override;
    // A later page of the leaderboard, without the loading view.
    static void ReqPage(int page, int size, std::function<void(const std::vector<InvitedTotalAds>&)> success,
                        Action fail);
};

class ZyFriendRebateRecordModel : public ZySDKExtends::ViewModel<ZyFriendRebateRecordModel> {
public:
    bool isLoading = true;
    int pageSize = 20;

    void Show(Listener caller) override;
    void ShowWithLoading(Listener caller);
    void ShowWithoutLoading(Listener caller);
    // Page 1 into commonData (FriendRebateRecords), without the loading view.
    void ReqStar(Action success, Action fail) override;
    void ReqPage(int page, std::function<void(const FriendRebateRecords&)> success, Action fail);
};

class ZyFriendRebateRuleModel : public ZySDKExtends::ViewModel<ZyFriendRebateRuleModel> {
public:
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};
