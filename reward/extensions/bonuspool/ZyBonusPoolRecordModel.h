#pragma once
// The withdrawal-record page of the bonus pool and of every feature that shows its own withdrawal
// types in it (daily bonus, points mall, new lucky wheel, old-invited).
#include <vector>

#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/features/withdraw/ZyWithdrawInfo.h"

class ZyBonusPoolRecordModel : public ZySDKExtends::ViewModel<ZyBonusPoolRecordModel> {
public:
    // The bonus pool's records, gated by the switch of its record scene.
    void Show(Listener caller) override;
    // The records of the new-user envelope and the daily bonus, gated by the daily-bonus record switch.
    void ShowDailyBonus();
    // Records of the given withdrawal types; no switch asked.
    void Show(std::vector<ZyWithdrawType> sysCodes);
    void Show(ZyWithdrawType sysCode);
    void Show(int sysCode) { Show(static_cast<ZyWithdrawType>(sysCode)); }
    // A record list the caller already has.
    void Show(ZyInvitationAdWithdrawRecord record, Listener caller);
    // Fetches the bonus pool's records into commonData.
    void ReqStar(Action success, Action fail) override;

    const ZyInvitationAdWithdrawRecord* Record() const { return std::any_cast<ZyInvitationAdWithdrawRecord>(&commonData); }

private:
    // The overloads without a listener tell the one stored before.
    void FailStored();
    // Opens the daily-bonus record scene once the fetch keeps its record.
    void Fetch(std::vector<ZyWithdrawType> sysCodes);
};
