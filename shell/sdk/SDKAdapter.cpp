#include "shell/sdk/SDKAdapter.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/GameTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "shell/GameUtil.h"
#include "shell/sdk/ExtendsViewListener.h"

void SDKAdapter::InitSDK(std::function<void()> success, std::function<void()> fail) {
    static const bool resetHook = [] {
        // Tests: every run starts logged out.
        engine::Engine::AddResetHook([] { sdkInited = false; });
        return true;
    }();
    (void)resetHook;
    ZyCurrencyMallModel::SetGameCoinRate(kGameCoinRate);
    ZySDK::SDKInit(
        [success = std::move(success)](const LoginInfo&) {
            GameLog::Log(kLoggedIn);
            if (success) success();
            sdkInited = true;
            ZySDK::RequestIDFA([](const std::string&) {});
        },
        [fail = std::move(fail)] {
            if (fail) fail();
            engine::Log::Error(kLoginFailed);
        },
        true);
    GameTime::SetServerTime(GameTime::GetTimeStamp(DateTime::UtcNow()));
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
