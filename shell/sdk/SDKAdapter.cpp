#include "shell/sdk/SDKAdapter.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/GameTime.h"
#include "foundation/util/GameLog.h"
#include "shell/GameUtil.h"
#include "shell/sdk/ExtendsViewListener.h"

void SDKAdapter::InitSDK(std::function<void()> /*success*/, std::function<void()> fail) {
    GameTime::SetServerTime(GameTime::GetTimeStamp(DateTime::UtcNow()));
    engine::Log::Error(std::string(kNoLoginRoute));
    if (fail) fail();
}

void SDKAdapter::AdPlay(std::string_view adPlacement, AdType adType, std::function<void()> success,
                        std::function<void()> fail) {
    AdModel::Callbacks callbacks;
    callbacks[adCallbackType::loadShow] = [] {};
    callbacks[adCallbackType::loadFail] = [adType, fail = std::move(fail)] {
        if (adType == AdType::reward) {
            const std::string text = LocaleManager::t(kAdLoadFailKey, "", "", "");
            if (GameUtil* util = GameUtil::Instance())
                util->ShowToast(text);
            else
                GameLog::LogWarning(kNoToastHost, text);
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
