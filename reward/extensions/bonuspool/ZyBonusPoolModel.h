#pragma once
// The bonus pool's configuration: the player's coins and the bonus points of today and yesterday,
// fetched from the reward server. Every holder of the configuration hears a new one through
// infoSyncListener.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "reward/extensions/core/UserScoreStore.h"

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
