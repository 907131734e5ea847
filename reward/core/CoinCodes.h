#pragma once
// One currency the reward layer can show, with its icon: an entry of the settings asset's list.
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Reflect.h"

struct CoinCodes {
    // The currency's system code, the key by which coin balances are asked.
    std::string sysCode;
    std::string name;
    std::shared_ptr<engine::Sprite> image;

    ENGINE_FIELDS(sysCode, name, image)
};
