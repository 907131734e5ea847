#pragma once
// The bonus pool's configuration: the player's coins and the bonus points of today and yesterday,
// fetched from the reward server, and the pool page that shows them. Every holder of the
// configuration hears a new one through infoSyncListener.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/core/ZySDKExtends.h"

class ZyBonusPoolModel : public ZySDKExtends::ViewModel<ZyBonusPoolModel> {
public:
    static constexpr std::string_view kConfigPath = "bonus/pool";

    // Told of every configuration that arrives. Engine::Reset drops the subscribers.
    static engine::Event<const ZyAdRebateCoinInfo&>& infoSyncListener();

    // Cash of bonus points; 0 when the server's rate is 0 or below (never a division by it).
    static double CashOf(double points, int rate);
    // Yesterday's bonus can be withdrawn: not taken, above 0, and its cash a finite amount that
    // reaches the minimum.
    static bool IsWithdrawable(const ZyAdRebateCoinInfo& info);

    // GETs the configuration: success hears it (then infoSyncListener), fail the envelope's message
    // or the transport's error; a reply that does not read fails with the malformed text.
    void ReqConfig(std::function<void(const ZyAdRebateCoinInfo&)> success,
                   std::function<void(const std::string&)> fail);

    // Requests the configuration and opens the pool page (refused while the pool is off or open).
    void Show(Listener caller) override;
    // Opens the page with a configuration at hand, without a request (the daily automatic page).
    void Show(const ZyAdRebateCoinInfo& info, Listener caller);
    void ReqStar(Action success, Action fail) override;
};
