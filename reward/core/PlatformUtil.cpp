/*
 * Picks the bridge object that the reward layer uses to reach its host, and implements the Android
 * one on top of a Java helper class. GetInstance builds the bridge on first use and again after
 * UseBridge has changed the choice. Calls that bring a callback to Java go through CallWithId,
 * which turns it into an extra argument; the others go through JavaCall or JavaCallText. A failed
 * Java call is logged and not reported to the caller as an error. The Android bridge reads the
 * current activity once, when it is built, and passes it to the methods that take one.
 */
#include "reward/core/PlatformUtil.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "engine/Engine.h"
#include "engine/JsonUtility.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtilDefault.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/core/SDKExtendsResConfig.h"
#include "reward/features/rate/ZyRateView.h"

namespace {

std::string TrimmedCopy(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

PlatformUtil* PlatformUtil::GetInstance() {
    // A static initialiser runs once in the process, so the hook is added a single time however
    // often GetInstance is called.
    static const bool resetHook = [] {
        // Tests: a new run builds a new bridge, the Android one, against the host attached then.
        engine::Engine::AddResetHook([] {
            instance_.reset();
            bridge_ = Bridge::Android;
        });
        return true;
    }();
    (void)resetHook;
    // A bridge built for another choice is destroyed here, so a pointer from an earlier
    // GetInstance must not be kept across a UseBridge.
    if (instance_ && builtBridge_ != bridge_) instance_.reset();
    if (!instance_) {
        builtBridge_ = bridge_;
        if (bridge_ == Bridge::Desktop) {
            instance_ = std::make_unique<PlatformUtilDefault>();
        } else {
            instance_ = std::make_unique<PlatformUtilAndroid>();
        }
    }
    return instance_.get();
}

// Only records the choice; the swap happens in the next GetInstance.
void PlatformUtil::UseBridge(Bridge bridge) { bridge_ = bridge; }

std::string PlatformUtil::ValuesJson(const EventValues& values) {
    // Bad UTF-8 in a value is replaced, never thrown.
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string PlatformUtil::PeerNumberText(double value) { return NumberFormatter::Format(value); }

// Cuts at the first separator only, so later ones stay in the second part. An answer without a
// separator goes whole into the first part and leaves the second empty.
PlatformUtil::StatusAnswer PlatformUtil::SplitStatusAnswer(std::string_view answer) {
    const auto separator = answer.find(kFieldSeparator);
    if (separator == std::string_view::npos) return {std::string(answer), {}};
    return {std::string(answer.substr(0, separator)), std::string(answer.substr(separator + 1))};
}

// Keeps empty fields, so positions stay fixed: an answer of a, separator, separator, b gives a, an
// empty text and b. An empty answer gives one empty field, so the list has at least one entry.
std::vector<std::string> PlatformUtil::SplitFields(std::string_view answer) {
    std::vector<std::string> fields;
    std::string_view::size_type start = 0;
    while (true) {
        const auto end = answer.find(kFieldSeparator, start);
        fields.emplace_back(answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

std::string PlatformUtil::PrepareShareConfig() {
    SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
    // Without the registry asset the share still goes out, with empty settings.
    SDKExtendsShareConfig fallback;
    // With a registry asset this refers into it, so the invite code and text written below stay
    // there after the call. Both have to be set afresh each time, or those of an earlier login or
    // country would go out.
    SDKExtendsShareConfig& share = config ? config->shareConfig : fallback;
    // Before a login there is no invite code to share.
    const auto& login = FrameConst::loginInfo();
    share.inviteCode = login ? login->accountDto.inviteCode : std::string();
    const ECountryCode country = SDKLanguageManager::Ins().GetCountryCode();
    std::string content = share.ShareContentDefault;
    if (config) {
        // The last entry for the country that holds more than blanks wins and is sent untrimmed;
        // with no such entry the default text stays.
        for (const ShareContent& entry : config->ShareContents) {
            if (entry.CountryCode == country && !TrimmedCopy(entry.content).empty()) content = entry.content;
        }
    }
    share.ShareContent = std::move(content);
    return engine::JsonUtility::ToJson(share);
}

// Asks the host for the activity once. On a failure, or an answer that is no object,
// currentActivity_ keeps its initial value, and the calls below still pass it on.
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

// Calls a method of the helper class and gives its value. A failure is logged and gives fallback,
// which the caller cannot tell from a real answer of the same value.
template <class T>
T PlatformUtilAndroid::JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args, T fallback) const {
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

// Binds the callback with SDKGaming and appends what bindCallBack returns as the last argument, so
// a Java method called this way must take it after the listed ones. Without an SDKGaming nothing
// reaches Java and the callback is not run; a warning is the only trace.
void PlatformUtilAndroid::CallWithId(std::string_view javaMethodName, std::vector<JavaValue> args,
                                     Callback callback) const {
    SDKGaming* gaming = SDKGaming::instance();
    if (!gaming) {
        GameLog::LogWarning(kNoSdkGaming, javaMethodName);
        return;
    }
    args.emplace_back(gaming->bindCallBack(std::move(callback)));
    JavaCall(javaMethodName, args);
}

void PlatformUtilAndroid::OpenOrvia(std::string_view placementId) {
    JavaCall(kOpenOrviaMethod, {std::string(placementId)});
}

void PlatformUtilAndroid::GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode,
                                                 Callback callback) {
    CallWithId(kGetUserCoinInfoSysCodeMethod, {std::string(sysCode), std::string(coinCode)}, std::move(callback));
}

void PlatformUtilAndroid::GenerateCoinSysCode(std::string_view sysCode, Callback callback) {
    CallWithId(kGenerateCoinSysCodeMethod, {std::string(sysCode)}, std::move(callback));
}

void PlatformUtilAndroid::OpenRateGuide() { ZyRateView::ShowView(); }

void PlatformUtilAndroid::PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                                 Callback callback) {
    CallWithId(kPlayAdMethod,
               {currentActivity_, std::string(adPlacement), std::string(adType), std::string(bannerType)},
               std::move(callback));
}

void PlatformUtilAndroid::OpenGame(std::string_view pkgName, std::string_view clsName, std::string_view oneLinkUrl,
                                   Callback callback) {
    CallWithId(kOpenGameMethod, {currentActivity_, std::string(pkgName), std::string(clsName), std::string(oneLinkUrl)},
               std::move(callback));
}

void PlatformUtilAndroid::GetLanguagesAndCountry(Callback callback) {
    CallWithId(kGetLanguagesAndCountryMethod, {}, std::move(callback));
}

void PlatformUtilAndroid::CopyToClipBoard(std::string_view content) {
    JavaCall(kCopyToClipBoardMethod, {currentActivity_, std::string(content)});
}

bool PlatformUtilAndroid::IsOrviaReady(std::string_view placementId) {
    // A failed call counts as not ready.
    return JavaCall<bool>(kIsOrviaReadyMethod, {std::string(placementId)}, false);
}

// The count crosses to Java as text made by PeerNumberText, not as a double. SubUserScore does the
// same, so a change of format touches both.
void PlatformUtilAndroid::AddUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                                       double coinCount, Callback callback) {
    CallWithId(kAddUserScoreMethod,
               {std::string(sysCode), std::string(coinCode), std::string(backup), PeerNumberText(coinCount)},
               std::move(callback));
}

void PlatformUtilAndroid::GetCoinConfigList(Callback callback) {
    CallWithId(kGetCoinConfigListMethod, {}, std::move(callback));
}

// The login settings are turned into JSON at this moment, so they must be filled in before the
// call; later changes do not reach Java through it.
void PlatformUtilAndroid::SDKInit(Callback callback) {
    CallWithId(kSDKInitMethod, {engine::JsonUtility::ToJson(SDKConfig::Instance().loginConfig)}, std::move(callback));
}

void PlatformUtilAndroid::ShowMediationDebugger() { JavaCall(kShowMediationDebuggerMethod, {currentActivity_}); }

void PlatformUtilAndroid::SendEmail(std::string_view addresses, std::string_view title, std::string_view text) {
    JavaCall(kSendEmailMethod, {currentActivity_, std::string(addresses), std::string(title), std::string(text)});
}

void PlatformUtilAndroid::GetUserCoinInfo(std::string_view sysCode, Callback callback) {
    CallWithId(kGetUserCoinInfoMethod, {std::string(sysCode)}, std::move(callback));
}

// The helper's marker kUnavailableAdId becomes an empty text, so callers need not know it. An
// optional without a value is handed on as it is, and any other text is the id itself.
std::optional<std::string> PlatformUtilAndroid::GetAdId() {
    std::optional<std::string> id = JavaCallText(kGetAdIdMethod, {});
    if (id && *id == kUnavailableAdId) return std::string();
    return id;
}

void PlatformUtilAndroid::ReportAttrEvent(std::string_view eventName, const EventValues& values) {
    JavaCall(kReportAttrEventMethod, {currentActivity_, std::string(eventName), ValuesJson(values)});
}

// Makes no Java call and does not keep the callback, so a caller must not wait for it on this
// bridge.
void PlatformUtilAndroid::RequestIDFA(Callback /*callback*/) { GameLog::Log(kRequestIDFALog); }

void PlatformUtilAndroid::OpenBazari(std::string_view deeplink, std::string_view clickUrl) {
    JavaCall(kOpenBazariMethod, {currentActivity_, std::string(deeplink), std::string(clickUrl)});
}

void PlatformUtilAndroid::InitOrvia(std::string_view OrviaAppKey, const std::vector<std::string>& placementIds) {
    JavaCall(kInitOrviaMethod, {currentActivity_, std::string(OrviaAppKey), placementIds});
}

// 0 stands both for a failed call and for a real value of 0.
float PlatformUtilAndroid::GetFirstAdEcpm() { return JavaCall<float>(kGetFirstAdEcpmMethod, {currentActivity_}, 0.f); }

void PlatformUtilAndroid::HideBanner() { JavaCall(kHideBannerMethod, {}); }

bool PlatformUtilAndroid::IsInstalled(std::string_view packageName) {
    return JavaCall<bool>(kIsInstalledMethod, {currentActivity_, std::string(packageName)}, false);
}

// The share settings are rebuilt for every invitation, so a change of login or country since the
// last one is picked up.
void PlatformUtilAndroid::Invite(Callback callback) {
    CallWithId(kInviteMethod, {currentActivity_, PrepareShareConfig()}, std::move(callback));
}

std::optional<std::string> PlatformUtilAndroid::GetBazariMacro(std::string_view token, std::string_view eventId) {
    return JavaCallText(kGetBazariMacroMethod, {currentActivity_, std::string(token), std::string(eventId)});
}

// Sends the same four arguments as AddUserScore and does not negate coinCount; only the Java
// method differs.
void PlatformUtilAndroid::SubUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                                       double coinCount, Callback callback) {
    CallWithId(kSubUserScoreMethod,
               {std::string(sysCode), std::string(coinCode), std::string(backup), PeerNumberText(coinCount)},
               std::move(callback));
}

void PlatformUtilAndroid::LoginAgain(Callback callback) { CallWithId(kLoginAgainMethod, {}, std::move(callback)); }

void PlatformUtilAndroid::ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) {
    CallWithId(kReportEventMethod, {std::string(eventName), ValuesJson(values)}, std::move(callback));
}

void PlatformUtilAndroid::InitSecondMediation() { JavaCall(kInitSecondMediationMethod, {currentActivity_}); }

void PlatformUtilAndroid::OpenWithdraw(std::string_view sysCode, Callback callback) {
    CallWithId(kOpenWithdrawMethod, {currentActivity_, std::string(sysCode)}, std::move(callback));
}

void PlatformUtilAndroid::ShowBanner() { JavaCall(kShowBannerMethod, {}); }

void PlatformUtilAndroid::ReportUserProfile(const EventValues& userData, Callback callback) {
    CallWithId(kReportUserProfileMethod, {ValuesJson(userData)}, std::move(callback));
}

// std::int32_t has the width of a Java int; a failed call gives 0.
int PlatformUtilAndroid::GetVersionCode() {
    return JavaCall<std::int32_t>(kGetVersionCodeMethod, {currentActivity_}, 0);
}
