#pragma once
// The thin client of the host's coin service: six operations through the bridge, each answered
// with one text "status|JSON". Every request calls exactly one of its callbacks exactly once: the
// success status with a record that reads calls success; the failure status, any other status
// and a record that does not read call fail. Later answers under the same id are ignored.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflect.h"

// The configuration of one coin account. Member names are the service's JSON keys.
struct SceneAdSdkCoinConfig {
    std::string configName;
    std::string icon;
    std::string sysCode;
    std::int32_t withdrawAble = 0;
    double convertCoin = 0;

    ENGINE_FIELDS(configName, icon, sysCode, withdrawAble, convertCoin)
};

// The balance of one coin account.
struct SceneAdSdkCoinModel {
    double coin = 0;
    std::string sysCode;
    double totalAdd = 0;
    double convertCoin = 0;
    std::string balance;  // as the service formats it

    ENGINE_FIELDS(coin, sysCode, totalAdd, convertCoin, balance)
};

// The ledger entry of one add or subtract.
struct SceneAdSdkCoinDetailModel {
    std::string backup;
    std::string requestNo;
    double beforeCoin = 0;
    double actualCoin = 0;
    double operateCoin = 0;

    ENGINE_FIELDS(backup, requestNo, beforeCoin, actualCoin, operateCoin)
};

// The answer of an add or subtract.
struct SceneAdSdkCreditsModel {
    double optCoin = 0;
    SceneAdSdkCoinConfig userCoin;
    SceneAdSdkCoinDetailModel userCoinDetail;

    ENGINE_FIELDS(optCoin, userCoin, userCoinDetail)
};

class ScoreSysModel {
public:
    using Fail = std::function<void()>;
    template <class T>
    using Success = std::function<void(const T&)>;

    static constexpr std::string_view kBadRecord = "ScoreSysModel: coin answer does not read: ";
    static constexpr std::string_view kUnknownStatus = "ScoreSysModel: coin answer with an unknown status: ";

    // The coin configurations; also kept as ScoreInfoSys::coinConfigArr.
    static void GetCoinConfigList(Success<std::vector<SceneAdSdkCoinConfig>> success, Fail fail);
    static void GetUserCoinInfo(std::string_view sysCode, Success<SceneAdSdkCoinModel> success, Fail fail);
    // The account created for the code.
    static void GenerateCoinSysCode(std::string_view sysCode, Success<SceneAdSdkCoinConfig> success, Fail fail);
    // The answer's JSON text, unread.
    static void GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode, Success<std::string> success,
                                       Fail fail);
    // coinCount travels as its invariant round-trip text.
    static void AddUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                             double coinCount, Success<SceneAdSdkCreditsModel> success, Fail fail);
    static void SubUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                             double coinCount, Success<SceneAdSdkCreditsModel> success, Fail fail);
};
