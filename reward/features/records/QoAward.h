#pragma once
// One reward granted or offered by the reward server; doubles 1 = an advert may double it.
#include <string>

#include "engine/Reflect.h"

struct QoAward {
    std::string id;
    std::string sysCode;
    std::string sysName;
    std::string sysIcon;
    std::string coinCode;
    std::string coinRuleName;
    double amount = 0;
    int doubles = 0;

    ENGINE_FIELDS(id, sysCode, sysName, sysIcon, coinCode, coinRuleName, amount, doubles)
};
