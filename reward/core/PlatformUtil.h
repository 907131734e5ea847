#pragma once
// The reward layer's bridge to the Android host layer. Operations that answer later bind their
// callback on the SDK host behaviour first and pass its id as their last host argument; the host
// sends each answer back under that id. A host call that throws is logged as a warning and gives
// the operation's default; an operation whose host call failed never answers.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/JavaHost.h"

class PlatformUtil {
public:
    using Callback = std::function<void(const std::string& answer)>;
    using EventValues = std::map<std::string, std::string>;

    // First field of a status answer; the host layer uses the same two texts.
    static constexpr std::string_view kSuccessStatus = "1";
    static constexpr std::string_view kFailureStatus = "0";

    virtual ~PlatformUtil() = default;

    // Event values as the JSON object text the host takes.
    static std::string ValuesJson(const EventValues& values);

    // The one bridge, built on first use (the Android bridge).
    static PlatformUtil* GetInstance();

    // Plays an advert of the placement; adType is the advert kind's number as decimal text and
    // bannerType the banner size's name. Answers with advert callback kind names, several times.
    virtual void PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                        Callback callback) = 0;
    // The advert banner on and off.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Sends an analytics event with its values (as one JSON object text); answers with a status.
    virtual void ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) = 0;
    // The advertising id; empty when the device has none, absent when the host call failed.
    virtual std::optional<std::string> GetAdId() = 0;
    // The advert revenue of the first advert the host played; 0 on failure.
    virtual float GetFirstAdEcpm() = 0;
    // Whether another application is installed; false on failure.
    virtual bool IsInstalled(std::string_view packageName) = 0;
    // The host application's version code; 0 on failure.
    virtual int GetVersionCode() = 0;

protected:
    PlatformUtil() = default;

private:
    static inline std::unique_ptr<PlatformUtil> instance_;
};

class PlatformUtilAndroid : public PlatformUtil {
public:
    static constexpr std::string_view kActivityClassName = "com.slotgame.host.GameActivity";
    static constexpr std::string_view kPlayerApplicationClassName = "com.slotgame.host.GameApplication";
    static constexpr std::string_view kUtilsClassName = "com.slotgame.host.HostUtils";
    static constexpr std::string_view kCurrentActivityField = "currentActivity";
    static constexpr std::string_view kSDKInitMethod = "sdkInit";
    static constexpr std::string_view kLoginAgainMethod = "loginAgain";
    static constexpr std::string_view kPlayAdMethod = "playAd";
    static constexpr std::string_view kInitSecondMediationMethod = "initSecondMediation";
    static constexpr std::string_view kShowBannerMethod = "showBanner";
    static constexpr std::string_view kHideBannerMethod = "hideBanner";
    static constexpr std::string_view kGetAdIdMethod = "getAdId";
    static constexpr std::string_view kGetFirstAdEcpmMethod = "getFirstAdEcpm";
    static constexpr std::string_view kIsInstalledMethod = "isInstalled";
    static constexpr std::string_view kGetVersionCodeMethod = "getVersionCode";
    static constexpr std::string_view kGetLanguagesAndCountryMethod = "getLanguagesAndCountry";
    static constexpr std::string_view kReportEventMethod = "reportEvent";
    static constexpr std::string_view kReportAttrEventMethod = "reportAttrEvent";
    static constexpr std::string_view kReportUserProfileMethod = "reportUserProfile";
    // What the host answers for an advertising id when the device has none.
    static constexpr std::string_view kUnavailableAdId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view kCallFailedPrefix = "PlatformUtil: host call ";
    static constexpr std::string_view kCallFailedMiddle = " failed: ";
    static constexpr std::string_view kNoSdkGaming = "PlatformUtil: no SDKGaming to take host answers; not sent: ";

    PlatformUtilAndroid();

    void PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                Callback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) override;
    std::optional<std::string> GetAdId() override;
    float GetFirstAdEcpm() override;
    bool IsInstalled(std::string_view packageName) override;
    int GetVersionCode() override;

    // The activity read when the bridge was built (empty when the host had none).
    const JavaObject& CurrentActivity() const { return currentActivity_; }

private:
    // Static call on the helper class; a failure (also a result of another kind) is logged as a
    // warning and gives fallback.
    template <class T>
    T JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args, T fallback) const;
    void JavaCall(std::string_view javaMethodName, const std::vector<JavaValue>& args) const;
    // The same for a text result; absent on failure.
    std::optional<std::string> JavaCallText(std::string_view javaMethodName, const std::vector<JavaValue>& args) const;
    static void LogFailure(std::string_view javaMethodName, std::string_view message);

    std::string activityClassName_{kActivityClassName};
    std::string playerApplicationClassName_{kPlayerApplicationClassName};
    std::string utilsClassName_{kUtilsClassName};
    // The helper class is reached through its name on the host.
    std::string helperClass_;
    JavaObject currentActivity_;
};
