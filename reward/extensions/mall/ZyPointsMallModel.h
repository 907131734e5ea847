#pragma once
// The points mall: cash, gift cards and goods for the reward layer's own points. Its model fetches
// the mall page, decides whether the mall opens with the new-user cash-out offer, and carries the
// daily clock-in (the currency mall's).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyPointsMallModel : public ZySDKExtends::ViewModel<ZyPointsMallModel> {
public:
    static constexpr std::string_view kPagePath = "mall/points";
    static constexpr std::string_view kShowTimeKey = "zy_points_mall_show_time";
    static constexpr std::string_view kSettledKey = "zy_points_mall_new_user_settled";
    static constexpr std::string_view kPageLog = "ZyPointsMallModel.ReqAdRebateInfo: ";
    static constexpr int kSettled = 1;

    // The mall's new-user items that can still be cashed out (the mall view fills it).
    std::vector<WithdrawItems> newUserWithdrawItems;
    // The pending new-user envelope, and the player's new-user withdrawal record.
    std::optional<ZyNewUserAmount> newUserAmount;
    std::optional<ZyInvitationAdWithdrawRecord_beanList> newUserRecord;

    // How many times the mall view was created.
    static int showTime();
    static void SetShowTime(int count);
    // 1 once the new-user withdrawal was paid or failed; from then on the mall skips the record.
    static int Settled();
    static void SetGameLevel(int level);

    void Show(Listener caller) override;
    void Show(int level);
    void ReqStar(Action success, Action fail) override;
    // GETs the mall page; the score store hears its points. finish hears none on any failure.
    void ReqAdRebateInfo(std::function<void(std::optional<ZyWithdrawPage>)> finish);
    void Sign(std::function<void(int, bool)> success);
    const ZyWithdrawPage* Page() const { return std::any_cast<ZyWithdrawPage>(&commonData); }
    ZyWithdrawPage* Page() { return std::any_cast<ZyWithdrawPage>(&commonData); }

    // The success step of a cash-out of amount: the page loses the money and its points (amount x
    // rate). False (nothing changed) while the page's rate is not above 0.
    static bool TakeWithdrawal(ZyWithdrawPage& page, double amount);

private:
    void AfterPage();
    void OnRecord(const ZyInvitationAdWithdrawRecord& record);
    void Fail();
};
