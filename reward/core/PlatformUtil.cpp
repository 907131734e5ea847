#include "reward/core/PlatformUtil.h"

#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "foundation/util/GameLog.h"
#include "reward/core/SDKGaming.h"

std::string PlatformUtil::ValuesJson(const EventValues& values) {
    // Bad UTF-8 in a value is replaced, never thrown.
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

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
    const engine::HostResult<JavaValue> activity = JavaHost::Get(activityClassName_, kCurrentActivityField);
    if (!activity) {
        LogFailure(kCurrentActivityField, activity.error);
        return;
    }
    if (const auto* object = std::get_if<JavaObject>(&*activity.value)) currentActivity_ = *object;
}

void PlatformUtilAndroid::LogFailure(std::string_view javaMethodName, std::string_view message) {
    GameLog::LogWarning(std::string(kCallFailedPrefix) + std::string(javaMethodName) + std::string(kCallFailedMiddle) +
                        std::string(message));
}

template <class T>
T PlatformUtilAndroid::JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args,
                                T fallback) const {
    engine::HostResult<T> result = JavaHost::Call<T>(helperClass_, javaMethodName, args);
    if (!result) {
        LogFailure(javaMethodName, result.error);
        return fallback;
    }
    return std::move(*result.value);
}

void PlatformUtilAndroid::JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args) const {
    JavaCall<std::monostate>(javaMethodName, args, {});
}

std::optional<std::string> PlatformUtilAndroid::JavaCallText(std::string_view javaMethodName,
                                                             const std::vector<JavaValue>& args) const {
    engine::HostResult<std::string> result = JavaHost::Call<std::string>(helperClass_, javaMethodName, args);
    if (!result) LogFailure(javaMethodName, result.error);
    return result.value;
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

std::optional<std::string> PlatformUtilAndroid::GetAdId() {
    std::optional<std::string> id = JavaCallText(kGetAdIdMethod, {});
    if (id && *id == kUnavailableAdId) return std::string();
    return id;
}

float PlatformUtilAndroid::GetFirstAdEcpm() { return JavaCall<float>(kGetFirstAdEcpmMethod, {currentActivity_}, 0.f); }

bool PlatformUtilAndroid::IsInstalled(std::string_view packageName) {
    return JavaCall<bool>(kIsInstalledMethod, {currentActivity_, std::string(packageName)}, false);
}

int PlatformUtilAndroid::GetVersionCode() {
    return JavaCall<std::int32_t>(kGetVersionCodeMethod, {currentActivity_}, 0);
}

void PlatformUtilAndroid::ShowBanner() { JavaCall(kShowBannerMethod, {}); }

void PlatformUtilAndroid::HideBanner() { JavaCall(kHideBannerMethod, {}); }

void PlatformUtilAndroid::ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) {
    SDKGaming* gaming = SDKGaming::instance();
    if (!gaming) {
        GameLog::LogWarning(kNoSdkGaming, kReportEventMethod);
        return;
    }
    const std::string id = gaming->bindCallBack(std::move(callback));
    JavaCall(kReportEventMethod, {std::string(eventName), ValuesJson(values), id});
}
