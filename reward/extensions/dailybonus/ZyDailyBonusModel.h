#pragma once
// The daily bonus: the server's bonus of the day, the player's total and rank, the leaderboard, and
// whether the new-user envelope is still to be offered on the same page.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Reflect.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyWithdrawPage.h"

struct ZyDailBonusRankModel {
    double dailyBonusTotalAmount = 0;
    std::string name;
    int rank = 0;

    ENGINE_FIELDS(dailyBonusTotalAmount, name, rank)
};

struct ZyDailyBonusConfigModel {
    int isTakeEnvelope = 0;  // 1: taken, or not to be offered
    int envelopeVideo = 0;
    double newUserEnvelopeAmount = 0;
    int isTakeBonus = 0;
    int bonusVideo = 0;
    double dailyBonusAmount = 0;
    double dailyBonusTotalAmount = 0;
    double minWithdrawAmount = 0;
    double myRank = 0;
    std::vector<ZyDailBonusRankModel> rankList;
    std::int64_t curTime = 0;
    int isLocalZone = 0;
    int envelopeRewardType = 0;  // 1: not offered here; 2: coins; else cash by withdrawal
    std::vector<ZyNewUserEcpmItem> ecpmItems;

    ENGINE_FIELDS(isTakeEnvelope, envelopeVideo, newUserEnvelopeAmount, isTakeBonus, bonusVideo, dailyBonusAmount,
                  dailyBonusTotalAmount, minWithdrawAmount, myRank, rankList, curTime, isLocalZone, envelopeRewardType,
                  ecpmItems)

    // Today's bonus can be withdrawn: not taken and at least the minimum.
    bool Claimable() const { return isTakeBonus == 0 && dailyBonusAmount >= minWithdrawAmount; }
};

class ZyDailyBonusModel : public ZySDKExtends::ViewModel<ZyDailyBonusModel> {
public:
    static constexpr std::string_view kConfigPath = "bonus/daily";
    static constexpr std::string_view kFailLog = "ZyDailyBonusModel: configuration failed: ";

    static engine::Event<const ZyDailyBonusConfigModel&>& infoSyncListener();

    // POSTs the configuration, then applies the envelope's eCPM gate and its reward type.
    void ReqConfig(std::function<void(const ZyDailyBonusConfigModel&)> success,
                   std::function<void(const std::string&)> fail);
    void Show(Listener caller) override;
    void Show(const ZyDailyBonusConfigModel& info, Listener caller);
    void ReqStar(Action success, Action fail) override;
};
