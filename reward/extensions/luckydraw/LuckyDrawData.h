#pragma once
// The lucky draw's configuration from the reward server and the task rows the view builds.
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "reward/extensions/luckydraw/AffiliateCampaignClient.h"

// One cell of the prize table.
struct LotteryProbability {
    // What a drawn entry gives.
    enum Kind { kKeys = 0, kPhonePieces = 1, kBazariPieces = 2, kNothing = 3 };

    int Id = 0;
    std::string Icon;
    std::string Des;
    int RewardType = kNothing;
    int RewardCount = 0;
    int Chance = 0;
    ENGINE_FIELDS(Id, Icon, Des, RewardType, RewardCount, Chance)
};

// The activity: a change of title starts a new one.
struct LuckyDrawPhone {
    std::string title;
    std::string phoneTitle;
    std::string phoneIcon;
    std::string bazariTitle;
    std::string bazariIcon;
    std::vector<LotteryProbability> lotteryProbabilities;
    ENGINE_FIELDS(title, phoneTitle, phoneIcon, bazariTitle, bazariIcon, lotteryProbabilities)
};

// The configuration reply; config is a JSON text holding the activity and the affiliate switch.
struct LuckyDrawData {
    std::string config;
    std::string gameCode;
    int id = 0;
    std::string prdId;
    int showBazari = 0;
    ENGINE_FIELDS(config, gameCode, id, prdId, showBazari)

    // Not sent by the server: the affiliate campaign, set before the view opens.
    BazariBean bazariBean;
    // The activity read from config.
    LuckyDrawPhone luckyDrawPhone;
};

// One task row: the affiliate visit (kind 0) or the daily sign-in (kind 1).
struct LuckyDrawTask {
    enum Kind { kBazari = 0, kSignIn = 1 };

    std::string title;
    int kind = kSignIn;
    int target = 1;
    int progress = 0;
    int reward = 1;
};
