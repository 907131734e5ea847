#pragma once
// The withdrawal-record page: one row per record with its time, amount and payout status.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "reward/extensions/core/ExtendsView.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyBonusPoolRecordView : public ExtendsView {
    ENGINE_COMPONENT(ZyBonusPoolRecordView, ExtendsView)
public:
    // Row children.
    static constexpr std::string_view kTimeName = "Time";
    static constexpr std::string_view kAmountName = "Amount";
    static constexpr std::string_view kStatusName = "Status";
    static constexpr std::string_view kAmountPrefix = "+";
    // Status texts (language keys) and their colours.
    static constexpr std::string_view kReviewKey = "withdraw_record_review";
    static constexpr std::string_view kFailedKey = "withdraw_record_failed";
    static constexpr std::string_view kPaidKey = "withdraw_record_paid";
    static constexpr std::string_view kReviewColor = "#9A5B00";
    static constexpr std::string_view kFailedColor = "#C62828";
    static constexpr std::string_view kPaidColor = "#2E7D32";
    static constexpr std::string_view kBadColorLog = "ZyBonusPoolRecordView: status colour unreadable: ";
    static constexpr std::string_view kBadAmountLog = "ZyBonusPoolRecordView: amount not a number, shown as sent: ";

    engine::Ref<engine::Button> close;
    engine::Ref<engine::GameObject> RecordItem;
    engine::Ref<engine::Transform> RecordItemContent;
    ENGINE_FIELDS(close, RecordItem, RecordItemContent)

    ZyInvitationAdWithdrawRecord withdrawRecord;

    // What one row shows: its status text (a language key, empty for an unknown status) and colour.
    struct Status {
        std::string_view key;
        engine::Color color;
    };
    static Status StatusOf(int transferStatus);
    // An HTML colour text; one that does not parse is logged and gives all zeros.
    static engine::Color ColorOf(std::string_view html);
    static std::string AmountText(const ZyInvitationAdWithdrawRecord& record,
                                  const ZyInvitationAdWithdrawRecord_beanList& entry);

    void Start() override;
    // Rebuilds the rows from withdrawRecord.
    void BuildList();
};
