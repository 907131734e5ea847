#include "shell/sdk/SDKAdapter.h"

#include <string>
#include <utility>

#include "foundation/locale/LocaleManager.h"
#include "foundation/util/GameLog.h"
#include "shell/sdk/ExtendsViewListener.h"

void SDKAdapter::AdPlay(std::string_view adPlacement, AdType adType, std::function<void()> success,
                        std::function<void()> fail) {
    AdModel::Callbacks callbacks;
    callbacks[adCallbackType::loadShow] = [] {};
    callbacks[adCallbackType::loadFail] = [adType, fail = std::move(fail)] {
        if (adType == AdType::reward) {
            // The shell's toast queue is not part of the game yet.
            GameLog::LogWarning(kNoToastHost, LocaleManager::t(kAdLoadFailKey, "", "", ""));
        }
        if (fail) fail();
    };
    // The caller's success is the advert closing.
    callbacks[adCallbackType::close] = [success = std::move(success)] {
        if (success) success();
    };
    callbacks[adCallbackType::playFinish] = [] {};
    AdModel::Play(adPlacement, adType, BannerType::size_smart, std::move(callbacks));
}

void SDKAdapter::OpenSlot() {
    // The wheel's feature switch is off until the reward layer has logged in: the wheel refuses
    // to open, and the listener hears it.
    ExtendsViewListener listener{std::string(ExtendsViewListener::kNewWheelView)};
    listener.OnFail({});
}
