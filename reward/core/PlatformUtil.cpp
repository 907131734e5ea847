#include "reward/core/PlatformUtil.h"

#include <exception>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/SDKGaming.h"

PlatformUtil* PlatformUtil::GetInstance() {
    static const bool resetHook = [] {
        // Tests: a new run builds a new bridge against the host attached then.
        engine::Engine::AddResetHook([] { instance_.reset(); });
        return true;
    }();
    (void)resetHook;
    if (!instance_) instance_ = std::make_unique<PlatformUtilAndroid>();
    return instance_.get();
}

PlatformUtilAndroid::PlatformUtilAndroid() : helperClass_(utilsClassName_) {
    try {
        JavaHost* host = JavaHost::Current();
        if (!host) throw JavaHost::CallError(std::string(JavaHost::kNoHost));
        const JavaValue activity = host->GetStatic(activityClassName_, kCurrentActivityField);
        if (const auto* object = std::get_if<JavaObject>(&activity)) currentActivity_ = *object;
    } catch (const std::exception& e) {
        LogFailure(kCurrentActivityField, e.what());
    } catch (...) {
        LogFailure(kCurrentActivityField, kUnknownError);
    }
}

void PlatformUtilAndroid::LogFailure(std::string_view javaMethodName, std::string_view message) {
    GameLog::LogWarning(std::string(kCallFailedPrefix) + std::string(javaMethodName) + std::string(kCallFailedMiddle) +
                        std::string(message));
}

JavaValue PlatformUtilAndroid::JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args) const {
    try {
        JavaHost* host = JavaHost::Current();
        if (!host) throw JavaHost::CallError(std::string(JavaHost::kNoHost));
        return host->CallStatic(helperClass_, javaMethodName, args);
    } catch (const std::exception& e) {
        LogFailure(javaMethodName, e.what());
    } catch (...) {
        LogFailure(javaMethodName, kUnknownError);
    }
    return {};
}

void PlatformUtilAndroid::PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                                 Callback callback) {
    SDKGaming* gaming = SDKGaming::instance();
    if (!gaming) {
        GameLog::LogWarning(kNoSdkGaming, kPlayAdMethod);
        return;
    }
    const std::string id = gaming->bindCallBack(std::move(callback));
    JavaCall(kPlayAdMethod,
             {currentActivity_, std::string(adPlacement), std::string(adType), std::string(bannerType), id});
}
