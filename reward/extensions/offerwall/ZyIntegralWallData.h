#pragma once
// The offer wall's reply records; members are the replies' JSON keys. The wall's list holds
// partner games and provider tiles, both entries with a position key.
#include <map>
#include <string>
#include <vector>

#include "engine/Reflect.h"

struct ZyIntegralItemInt {
    virtual ~ZyIntegralItemInt() = default;

    int index = 0;  // the entry's position key

    ENGINE_FIELDS(index)
};

struct ZyIntegralItemTask {
    int id = 0;
    std::string gameCode;  // kInstallGameCode marks the install task
    std::string title;
    int levels = 0;
    int currentLevel = 0;
    int video = 0;  // 1: a rewarded advert comes before the claim
    double amount = 0;
    int taked = 0;  // 1: claimed

    ENGINE_FIELDS(id, gameCode, title, levels, currentLevel, video, amount, taked)
};

// A partner game.
struct ZyIntegralItem : ZyIntegralItemInt {
    int id = 0;
    std::string prdId;
    std::string image;
    std::string homeImage;  // empty: never promoted
    std::vector<ZyIntegralItemTask> tasks;
    std::string mediaSource;
    std::string pkgName;
    std::string clsName;
    std::string oneLinkUrl;
    int invitedType = 0;  // 0: not installed through the wall yet; 2: install task done

    ENGINE_FIELDS(index, id, prdId, image, homeImage, tasks, mediaSource, pkgName, clsName, oneLinkUrl, invitedType)
};

// A provider's tile; type is the name of a ZyOtherItemType.
struct ZyOtherItem : ZyIntegralItemInt {
    std::string image;
    std::string type;
    std::string url;  // a Quelmor tile's link

    ENGINE_FIELDS(index, image, type, url)
};

struct ZyIntegralWallConfig {
    std::vector<ZyIntegralItem> withdrawItems;
    int weight = 0;
    // Read by ReadAdNumMap: the field reader has no maps.
    std::map<std::string, int> prdIdAdNumMap;
    std::vector<ZyOtherItem> otherCoinWallItems;
    int rewardType = 0;  // 1: cash mode
    double amount = 0;
    double totalAmount = 0;
    double minAmount = 0;

    ENGINE_FIELDS(withdrawItems, weight, otherCoinWallItems, rewardType, amount, totalAmount, minAmount)
};
