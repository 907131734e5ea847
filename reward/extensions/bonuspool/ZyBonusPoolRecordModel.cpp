/*
 * Loads withdrawal records and opens the record page under one of two scenes: the bonus pool's own
 * list goes through the base's request flow, the other lists use the daily-bonus record scene. The
 * record is kept in commonData, from where the view copies it when it starts. Fetch has no
 * listener of its own, so its failures go to the one stored last.
 */
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"

#include <utility>

#include "reward/features/withdraw/ZyWithdrawUtils.h"

void ZyBonusPoolRecordModel::Show(Listener caller) {
    OpenWithRequest(std::move(caller), ExtendsSceneType::BonusPoolRecord);
}

void ZyBonusPoolRecordModel::ReqStar(Action success, Action fail) {
    ZyWithdrawUtils::GetWithdrawRecord(
        ZyWithdrawType::bonus_pool,
        [this, success](const ZyInvitationAdWithdrawRecord& record) {
            // The record is stored before success runs, since what follows success reads it from
            // commonData.
            commonData = record;
            if (success) success();
        },
        std::move(fail));
}

void ZyBonusPoolRecordModel::FailStored() {
    if (listener) listener->OnFail(std::string());
}

void ZyBonusPoolRecordModel::Fetch(std::vector<ZyWithdrawType> sysCodes) {
    // Checked before sceneType changes, so a refused call leaves the current scene and record as
    // they were.
    if (ViewIsShow(ExtendsSceneType::DailyBonusRecord)) {
        FailStored();
        return;
    }
    sceneType = ExtendsSceneType::DailyBonusRecord;
    ZyWithdrawUtils::GetWithdrawRecords(
        std::move(sysCodes),
        [this](const ZyInvitationAdWithdrawRecord& record) {
            commonData = record;
            ShowView();
        },
        [this] { FailStored(); }, true);
}

void ZyBonusPoolRecordModel::ShowDailyBonus() {
    if (!ZySDKExtends::SceneEntrance(ExtendsSceneType::DailyBonusRecord)) {
        FailStored();
        return;
    }
    Fetch({ZyWithdrawType::new_user_envelope, ZyWithdrawType::daily_bonus});
}

void ZyBonusPoolRecordModel::Show(std::vector<ZyWithdrawType> sysCodes) { Fetch(std::move(sysCodes)); }

void ZyBonusPoolRecordModel::Show(ZyWithdrawType sysCode) { Fetch({sysCode}); }

void ZyBonusPoolRecordModel::Show(ZyInvitationAdWithdrawRecord record, Listener caller) {
    // Only an open page refuses this overload; the scene switch is not asked.
    if (ViewIsShow(ExtendsSceneType::DailyBonusRecord)) {
        if (caller) caller->OnFail(std::string());
        return;
    }
    sceneType = ExtendsSceneType::DailyBonusRecord;
    listener = std::move(caller);
    commonData = std::move(record);
    ShowView();
}
