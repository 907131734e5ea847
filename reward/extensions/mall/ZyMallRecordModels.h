#pragma once
// The pages around the malls: the rules page of both malls and the withdrawal records of each.
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyPointsMallRuleViewModel : public ZySDKExtends::ViewModel<ZyPointsMallRuleViewModel> {
public:
    void Show(Listener caller) override;
    void ReqStar(Action, Action) override {}
};

// The currency mall's records; it asks no feature switch (its own is always off).
class ZyCurrencyMallRecordModel : public ZySDKExtends::ViewModel<ZyCurrencyMallRecordModel> {
public:
    void Show(Listener caller) override;
    void Show(ZyWithdrawType sysCodes);
    void ReqStar(Action, Action) override {}
    const ZyInvitationAdWithdrawRecord* Record() const { return std::any_cast<ZyInvitationAdWithdrawRecord>(&commonData); }
};

class ZyPointsMallRecordModel : public ZySDKExtends::ViewModel<ZyPointsMallRecordModel> {
public:
    void Show(Listener caller) override;
    // Opens with a record already fetched.
    void Show(ZyInvitationAdWithdrawRecord record, Listener caller);
    // The records of the points mall and of the new-user envelope.
    void ReqStar(Action success, Action fail) override;
    const ZyInvitationAdWithdrawRecord* Record() const { return std::any_cast<ZyInvitationAdWithdrawRecord>(&commonData); }

    // The texts of one row of the points mall's records: the source label, the status text (both
    // language keys; an empty status for an unknown status) and the status colour.
    struct RowTexts {
        std::string_view sourceKey;
        std::string_view statusKey;
        engine::Color color;
    };
    static constexpr std::string_view kGiftCardSourceKey = "points_mall_record_gift_card";
    static constexpr std::string_view kGoodsSourceKey = "points_mall_record_goods";
    static constexpr std::string_view kCashSourceKey = "points_mall_record_cash";
    static constexpr std::string_view kReviewKey = "withdraw_record_review";
    static constexpr std::string_view kFailedKey = "withdraw_record_failed";
    static constexpr std::string_view kPaidKey = "withdraw_record_paid";
    static constexpr std::string_view kGiftCardPaidKey = "points_mall_record_gift_card_paid";
    static constexpr std::string_view kGiftCardReviewKey = "points_mall_record_gift_card_review";
    static constexpr std::string_view kGoodsPaidKey = "points_mall_record_goods_paid";
    static constexpr std::string_view kGoodsReviewKey = "points_mall_record_goods_review";
    static constexpr engine::Color kReviewColor{1, 0.72156864f, 0.05882353f, 1};
    static constexpr engine::Color kFailedColor{0.92156863f, 0.2509804f, 0.2509804f, 1};
    static constexpr engine::Color kPaidColor{0.29803923f, 0.8235294f, 0.3137255f, 1};
    static RowTexts RowOf(const ZyInvitationAdWithdrawRecord_beanList& entry);
};
