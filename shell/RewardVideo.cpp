/*
 * Turns the adapter's two advert callbacks into one promise; both closures share a heap flag, so
 * the second to run returns without logging or resolving.
 */
#include "shell/RewardVideo.h"

#include <memory>
#include <string>

#include "foundation/util/GameLog.h"
#include "shell/sdk/SDKAdapter.h"

engine::Promise<bool> RewardVideo::ShowVideo(std::string_view placement) {
    engine::Promise<bool> promise;
    // A host may still close an advert that failed: the first answer decides.
    auto settled = std::make_shared<bool>(false);
    // The view's text may not outlive this call, so the callbacks carry their own copy.
    const std::string name(placement);
    SDKAdapter::AdPlay(
        placement, AdType::reward,
        [promise, settled, name] {
            if (*settled) return;
            *settled = true;
            GameLog::Log(kWatchedLog, name);
            promise.Resolve(true);
        },
        [promise, settled, name] {
            if (*settled) return;
            *settled = true;
            GameLog::Log(kFailedLog, name);
            promise.Resolve(false);
        });
    return promise;
}
