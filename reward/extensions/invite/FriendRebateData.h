#pragma once
// The friend rebate's reply records; members are the replies' JSON keys.
#include <string>
#include <vector>

#include "engine/Reflect.h"

struct InvitedAdRebates {
    double coin = 0;  // rebate coins this friend earned
    int num = 0;      // adverts this friend watched
    std::string userId;

    ENGINE_FIELDS(coin, num, userId)
};

struct FriendRebate {
    double adCoin = 0;  // claimable advert rebate of invited friends
    bool adCoinTake = false;
    double inviteCoin = 0;  // claimable invitation reward
    bool inviteCoinTake = false;
    std::vector<InvitedAdRebates> invitedAdRebates;  // one page of friends
    int invitedUserNum = 0;
    int needAdNum = 0;
    int timeLeft = 0;  // seconds to the end of the rebate period
    int yesterdayInviteNum = 0;

    ENGINE_FIELDS(adCoin, adCoinTake, inviteCoin, inviteCoinTake, invitedAdRebates, invitedUserNum, needAdNum, timeLeft,
                  yesterdayInviteNum)
};

struct FriendClaim {
    double addCoin = 0;
    double coin = 0;  // the new cash score

    ENGINE_FIELDS(addCoin, coin)
};

struct FriendRebateRecord {
    std::string userId;
    double changeCoin = 0;
    std::string ctime;
    std::string operate;

    ENGINE_FIELDS(userId, changeCoin, ctime, operate)
};

struct FriendRebateRecords {
    std::vector<FriendRebateRecord> coinRecordList;

    ENGINE_FIELDS(coinRecordList)
};

struct InvitedTotalAds {
    std::string userId;
    int num = 0;

    ENGINE_FIELDS(userId, num)
};
