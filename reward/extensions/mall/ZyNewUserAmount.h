#pragma once
// The new-user envelope the server offers a player: cash to withdraw once, or coins.
#include <string>
#include <vector>

#include "engine/Reflect.h"

struct ZyNewUserEcpmItem {
    double minECPM = 0;
    double maxECPM = 0;
    int canTake = 0;
    int id = 0;

    ENGINE_FIELDS(minECPM, maxECPM, canTake, id)
};

struct ZyNewUserAmount {
    double cash = 0;
    std::string currency;
    std::string withdrawType;
    std::string withdrawTypeIcon;
    int video = 0;       // 1: a rewarded advert follows the cash-out
    int rewardType = 0;  // 1: cash
    std::vector<ZyNewUserEcpmItem> ecpmItems;

    ENGINE_FIELDS(cash, currency, withdrawType, withdrawTypeIcon, video, rewardType, ecpmItems)
};
