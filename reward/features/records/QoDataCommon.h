#pragma once
// The reward server's reply records for granted rewards, doubles and mini-game settings. Objects a
// reply leaves out stay absent (readers treat a missing ads as no interstitial).
#include <optional>
#include <string>
#include <vector>

#include "engine/Reflect.h"
#include "reward/core/QoAds.h"
#include "reward/core/QoUserCoin.h"
#include "reward/features/records/QoAward.h"

// Names the record base whose fields a derived record's JSON also carries.
#define QO_RECORD_BASE(Type, Base) \
public:                            \
    using EngineReflectSelf = Type; \
    using EngineReflectBase = Base;

struct QoDataCommon {
    std::optional<QoAward> award;
    std::optional<QoUserCoin> userCoin;
    std::optional<QoAds> ads;

    ENGINE_FIELDS(award, userCoin, ads)
};

struct QoDataDouble {
    std::optional<QoAward> award;  // the added amount
    std::optional<QoUserCoin> userCoin;

    ENGINE_FIELDS(award, userCoin)
};

struct QoAchievementConfig {
    std::vector<int> scores;  // achievement steps

    ENGINE_FIELDS(scores)
};

struct QoSignConfig {
    int currentDay = 0;
    int checkedToday = 0;  // 1 = signed in today
    std::vector<QoAward> awards;

    ENGINE_FIELDS(currentDay, checkedToday, awards)
};

struct QoSlotConfig {
    std::vector<QoAward> awards;

    ENGINE_FIELDS(awards)
};

struct QoTurntableConfig {
    std::vector<QoAward> awards;

    ENGINE_FIELDS(awards)
};

struct QoBoxConfig : QoDataCommon {
    QO_RECORD_BASE(QoBoxConfig, QoDataCommon)
    int firstTimes = 0;

    ENGINE_FIELDS(firstTimes)
};

struct SDKSettlementData {
    std::string sysCode;
    double award = 0;
    int video = 0;

    ENGINE_FIELDS(sysCode, award, video)
};

struct QoData_Achievement : QoDataCommon {
    QO_RECORD_BASE(QoData_Achievement, QoDataCommon)
    std::optional<QoAchievementConfig> config;

    ENGINE_FIELDS(config)
};

struct QoData_Box : QoDataCommon {
    QO_RECORD_BASE(QoData_Box, QoDataCommon)
    std::optional<QoBoxConfig> config;

    ENGINE_FIELDS(config)
};

struct QoData_Sign : QoDataCommon {
    QO_RECORD_BASE(QoData_Sign, QoDataCommon)
    std::optional<QoSignConfig> config;

    ENGINE_FIELDS(config)
};

struct QoData_Turntable : QoDataCommon {
    QO_RECORD_BASE(QoData_Turntable, QoDataCommon)
    std::optional<QoTurntableConfig> config;

    ENGINE_FIELDS(config)
};

struct QoData_Slot : QoDataCommon {
    QO_RECORD_BASE(QoData_Slot, QoDataCommon)
    std::optional<QoSlotConfig> config;

    ENGINE_FIELDS(config)
};

struct QoData_ScratchCard : QoDataCommon {
    QO_RECORD_BASE(QoData_ScratchCard, QoDataCommon)
    std::optional<QoAward> config;

    ENGINE_FIELDS(config)
};
