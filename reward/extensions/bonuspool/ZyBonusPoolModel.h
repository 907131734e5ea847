#pragma once
// The bonus pool's configuration: the player's coins and the bonus points of today and yesterday,
// fetched from the reward server. Every holder of the configuration hears a new one through
// infoSyncListener.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Reflect.h"

// The data of the configuration reply; member names are its JSON keys.
struct ZyAdRebateCoinInfo {
    double coin = 0;
    int take = 0;  // 1: yesterday's bonus was withdrawn already
    double todayBonus = 0;
    double yesterdayBonus = 0;
    double minAmount = 0;
    double maxAmminAmountount = 0;  // carried, not read (the server spells it so)
    int rate = 0;                   // bonus points per unit of cash
    std::int64_t curTime = 0;       // server time, Unix seconds
    int isLocalZone = 0;            // 1: days count in the device's zone

    ENGINE_FIELDS(coin, take, todayBonus, yesterdayBonus, minAmount, maxAmminAmountount, rate, curTime, isLocalZone)
};

class ZyBonusPoolModel {
public:
    static constexpr std::string_view kConfigPath = "bonus/pool";

    // Created on first use; Engine::Reset (tests: a new run) drops it.
    static ZyBonusPoolModel& Instance();
    // Told of every configuration that arrives. Engine::Reset drops the subscribers.
    static engine::Event<const ZyAdRebateCoinInfo&>& infoSyncListener();

    // GETs the configuration: success hears it (then infoSyncListener), fail the envelope's message
    // or the transport's error; a reply that does not read fails with the malformed text.
    void ReqConfig(std::function<void(const ZyAdRebateCoinInfo&)> success,
                   std::function<void(const std::string&)> fail);

private:
    ZyBonusPoolModel() = default;
};
