#pragma once
// Granted or offered rewards and the mini slot's settings; member names are the replies' JSON keys.
#include <string>
#include <vector>

#include "engine/Reflect.h"

struct QoAward {
    std::string id;
    std::string sysCode;  // currency code of the reward
    std::string sysName;
    std::string sysIcon;  // currency icon address
    std::string coinCode;
    std::string coinRuleName;
    double amount = 0;
    int doubles = 0;  // 1: the amount may be doubled by an advert

    ENGINE_FIELDS(id, sysCode, sysName, sysIcon, coinCode, coinRuleName, amount, doubles)
};

struct QoSlotConfig {
    std::vector<QoAward> awards;

    ENGINE_FIELDS(awards)
};
