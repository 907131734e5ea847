/*
 * Opens the rules page and the record pages of the malls. The points mall's models ask the feature
 * switch and whether the page is already up, while the currency mall's model asks only the latter
 * and then fetches. A fetched record is kept in commonData, where the page finds it through
 * Record(). RowOf turns one entry into language keys and a colour for the record page.
 */
#include "reward/extensions/mall/ZyMallRecordModels.h"

#include <utility>

#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {
enum Status { kReview = 0, kReviewing = 1, kPaid = 2, kRefused = 3, kPayFailed = 4, kPaying = 5 };
}  // namespace

void ZyPointsMallRuleViewModel::Show(Listener caller) {
    // A refused call answers its own caller and leaves the stored listener alone, which may belong
    // to the page still on screen.
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMallRule) ||
        ViewIsShow(ExtendsSceneType::PointsMallRule)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    listener = std::move(caller);
    sceneType = ExtendsSceneType::PointsMallRule;
    ShowView();
}

void ZyCurrencyMallRecordModel::Show(Listener caller) {
    // Stored before the overload runs, because the overload reports failures to the stored
    // listener. Calling the overload directly keeps whichever listener was set last.
    listener = std::move(caller);
    Show(ZyWithdrawType::custom_withdraw);
}

void ZyCurrencyMallRecordModel::Show(ZyWithdrawType sysCodes) {
    auto fail = [this] {
        if (listener) listener->OnFail(std::string());
    };
    if (ViewIsShow(ExtendsSceneType::CurrencyMallRecord)) {
        fail();
        return;
    }
    sceneType = ExtendsSceneType::CurrencyMallRecord;
    ZyWithdrawUtils::GetWithdrawRecord(
        sysCodes,
        [this](const ZyInvitationAdWithdrawRecord& record) {
            // The record has to be in place before ShowView, since the page reads it when it
            // starts.
            commonData = record;
            ShowView();
        },
        fail);
}

void ZyPointsMallRecordModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::PointsMallRecord);
}

void ZyPointsMallRecordModel::Show(ZyInvitationAdWithdrawRecord record, Listener caller) {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::PointsMallRecord) ||
        ViewIsShow(ExtendsSceneType::PointsMallRecord)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    sceneType = ExtendsSceneType::PointsMallRecord;
    listener = std::move(caller);
    commonData = std::move(record);
    ShowView();
}

void ZyPointsMallRecordModel::ReqStar(Action success, Action fail) {
    ZyWithdrawUtils::GetWithdrawRecords(
        {ZyWithdrawType::ad_rebate, ZyWithdrawType::new_user_envelope},
        [this, success](const ZyInvitationAdWithdrawRecord& record) {
            // Stored before success is told, so that whatever opens from there finds the new
            // record.
            commonData = record;
            if (success) success();
        },
        fail, true);
}

ZyPointsMallRecordModel::RowTexts ZyPointsMallRecordModel::RowOf(const ZyInvitationAdWithdrawRecord_beanList& entry) {
    const bool gift = entry.withdrawType == ZyConfirmInformationModel::kGiftCardChannel;
    const bool goods = entry.withdrawType == ZyConfirmInformationModel::kGoodsChannel;
    // An unknown status ends with these values: the source label, an empty status key and white.
    RowTexts row{gift ? kGiftCardSourceKey : goods ? kGoodsSourceKey : kCashSourceKey, {}, engine::Color::white()};
    switch (entry.transferStatus) {
        case kReview:
            row.statusKey = kReviewKey;
            row.color = kReviewColor;
            break;
        case kReviewing:
        case kPaying:
            // The channel picks the wording, the status the colour: a gift card with status 5 gets
            // kGiftCardReviewKey in kReviewColor. Status 0 above uses the plain review text for
            // prizes too.
            row.statusKey = gift ? kGiftCardReviewKey : goods ? kGoodsReviewKey : kReviewKey;
            row.color = kReviewColor;
            break;
        case kPaid:
            row.statusKey = gift ? kGiftCardPaidKey : goods ? kGoodsPaidKey : kPaidKey;
            row.color = kPaidColor;
            break;
        case kRefused:
        case kPayFailed:
            row.statusKey = kFailedKey;
            row.color = kFailedColor;
            break;
        default:
            break;
    }
    return row;
}
