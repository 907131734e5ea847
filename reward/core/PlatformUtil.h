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
    // Separates the fields of an answer.
    static constexpr char kFieldSeparator = '|';

    // Which bridge GetInstance builds: a start-up setting. The Android bridge talks to the host
    // layer (on the desktop, the local host); the desktop bridge answers inside the program.
    enum class Bridge { Android, Desktop };

    virtual ~PlatformUtil() = default;

    // The one bridge, built on first use as the start-up setting says (the Android bridge unless
    // told otherwise).
    static PlatformUtil* GetInstance();
    // Sets the bridge for the run; a bridge already built of another kind is replaced at the next
    // GetInstance. Engine::Reset goes back to the Android bridge.
    static void UseBridge(Bridge bridge);
    static Bridge CurrentBridge() { return bridge_; }

    // Event values as the JSON object text the host takes.
    static std::string ValuesJson(const EventValues& values);
    // A number as the texts sent to peers carry it: invariant culture, shortest round-trip form.
    static std::string PeerNumberText(double value);
    // A status answer that carries one JSON value: the status and everything after the first '|'
    // (which may itself hold '|'); the data is empty without a '|'.
    struct StatusAnswer {
        std::string status;
        std::string data;
    };
    static StatusAnswer SplitStatusAnswer(std::string_view answer);
    // Every field of an answer split at each '|' (the three-field login answer).
    static std::vector<std::string> SplitFields(std::string_view answer);
    // The invitation share settings, filled as the host takes them (invite code of the login, the
    // share text of the current country), as JSON.
    static std::string PrepareShareConfig();

    // The operations, in their virtual-slot order.
    virtual void OpenOrvia(std::string_view placementId) = 0;
    virtual void GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode, Callback callback) = 0;
    virtual void GenerateCoinSysCode(std::string_view sysCode, Callback callback) = 0;
    // Opens the rate prompt; never reaches the host.
    virtual void OpenRateGuide() = 0;
    // Plays an advert of the placement; adType is the advert kind's number as decimal text and
    // bannerType the banner size's name. Answers with advert callback kind names, several times.
    virtual void PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                        Callback callback) = 0;
    virtual void OpenGame(std::string_view pkgName, std::string_view clsName, std::string_view oneLinkUrl,
                          Callback callback) = 0;
    // Answers language and country joined by '-'.
    virtual void GetLanguagesAndCountry(Callback callback) = 0;
    virtual void CopyToClipBoard(std::string_view content) = 0;
    // False on failure.
    virtual bool IsOrviaReady(std::string_view placementId) = 0;
    // coinCount travels as PeerNumberText.
    virtual void AddUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                              double coinCount, Callback callback) = 0;
    virtual void GetCoinConfigList(Callback callback) = 0;
    // Logs in with the settings asset's login settings; answers status|login JSON|header JSON.
    virtual void SDKInit(Callback callback) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SendEmail(std::string_view addresses, std::string_view title, std::string_view text) = 0;
    virtual void GetUserCoinInfo(std::string_view sysCode, Callback callback) = 0;
    // The advertising id; empty when the device has none, absent when the host call failed.
    virtual std::optional<std::string> GetAdId() = 0;
    virtual void ReportAttrEvent(std::string_view eventName, const EventValues& values) = 0;
    // Never answers.
    virtual void RequestIDFA(Callback callback) = 0;
    virtual void OpenBazari(std::string_view deeplink, std::string_view clickUrl) = 0;
    virtual void InitOrvia(std::string_view OrviaAppKey, const std::vector<std::string>& placementIds) = 0;
    // The advert revenue of the first advert the host played; 0 on failure.
    virtual float GetFirstAdEcpm() = 0;
    virtual void HideBanner() = 0;
    // Whether another application is installed; false on failure.
    virtual bool IsInstalled(std::string_view packageName) = 0;
    virtual void Invite(Callback callback) = 0;
    // Absent on failure.
    virtual std::optional<std::string> GetBazariMacro(std::string_view token, std::string_view eventId) = 0;
    virtual void SubUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup,
                              double coinCount, Callback callback) = 0;
    // Answers status|login JSON.
    virtual void LoginAgain(Callback callback) = 0;
    // Sends an analytics event with its values (as one JSON object text); answers with a status.
    virtual void ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) = 0;
    virtual void InitSecondMediation() = 0;
    virtual void OpenWithdraw(std::string_view sysCode, Callback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void ReportUserProfile(const EventValues& userData, Callback callback) = 0;
    // The host application's version code; 0 on failure.
    virtual int GetVersionCode() = 0;

protected:
    PlatformUtil() = default;

private:
    static inline std::unique_ptr<PlatformUtil> instance_;
    static inline Bridge bridge_ = Bridge::Android;
    static inline Bridge builtBridge_ = Bridge::Android;
};

class PlatformUtilAndroid : public PlatformUtil {
public:
    static constexpr std::string_view kActivityClassName = "com.slotgame.host.GameActivity";
    static constexpr std::string_view kPlayerApplicationClassName = "com.slotgame.host.GameApplication";
    static constexpr std::string_view kUtilsClassName = "com.slotgame.host.HostUtils";
    static constexpr std::string_view kCurrentActivityField = "currentActivity";
    // Java method names, one per operation.
    static constexpr std::string_view kOpenOrviaMethod = "openOrvia";
    static constexpr std::string_view kGetUserCoinInfoSysCodeMethod = "getUserCoinInfoSysCode";
    static constexpr std::string_view kGenerateCoinSysCodeMethod = "generateCoinSysCode";
    static constexpr std::string_view kPlayAdMethod = "playAd";
    static constexpr std::string_view kOpenGameMethod = "openGame";
    static constexpr std::string_view kGetLanguagesAndCountryMethod = "getLanguagesAndCountry";
    static constexpr std::string_view kCopyToClipBoardMethod = "copyToClipBoard";
    static constexpr std::string_view kIsOrviaReadyMethod = "isOrviaReady";
    static constexpr std::string_view kAddUserScoreMethod = "addUserScore";
    static constexpr std::string_view kGetCoinConfigListMethod = "getCoinConfigList";
    static constexpr std::string_view kSDKInitMethod = "sdkInit";
    static constexpr std::string_view kShowMediationDebuggerMethod = "showMediationDebugger";
    static constexpr std::string_view kSendEmailMethod = "sendEmail";
    static constexpr std::string_view kGetUserCoinInfoMethod = "getUserCoinInfo";
    static constexpr std::string_view kGetAdIdMethod = "getAdId";
    static constexpr std::string_view kReportAttrEventMethod = "reportAttrEvent";
    static constexpr std::string_view kOpenBazariMethod = "openBazari";
    static constexpr std::string_view kInitOrviaMethod = "initOrvia";
    static constexpr std::string_view kGetFirstAdEcpmMethod = "getFirstAdEcpm";
    static constexpr std::string_view kHideBannerMethod = "hideBanner";
    static constexpr std::string_view kIsInstalledMethod = "isInstalled";
    static constexpr std::string_view kInviteMethod = "invite";
    static constexpr std::string_view kGetBazariMacroMethod = "getBazariMacro";
    static constexpr std::string_view kSubUserScoreMethod = "subUserScore";
    static constexpr std::string_view kLoginAgainMethod = "loginAgain";
    static constexpr std::string_view kReportEventMethod = "reportEvent";
    static constexpr std::string_view kInitSecondMediationMethod = "initSecondMediation";
    static constexpr std::string_view kOpenWithdrawMethod = "openWithdraw";
    static constexpr std::string_view kShowBannerMethod = "showBanner";
    static constexpr std::string_view kReportUserProfileMethod = "reportUserProfile";
    static constexpr std::string_view kGetVersionCodeMethod = "getVersionCode";
    // What the host answers for an advertising id when the device has none.
    static constexpr std::string_view kUnavailableAdId = "00000000-0000-0000-0000-000000000000";
    static constexpr std::string_view kCallFailedPrefix = "PlatformUtil: host call ";
    static constexpr std::string_view kCallFailedMiddle = " failed: ";
    static constexpr std::string_view kNoSdkGaming = "PlatformUtil: no SDKGaming to take host answers; not sent: ";
    static constexpr std::string_view kRequestIDFALog = "PlatformUtil.RequestIDFA: not asked on Android";

    PlatformUtilAndroid();

    void OpenOrvia(std::string_view placementId) override;
    void GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode, Callback callback) override;
    void GenerateCoinSysCode(std::string_view sysCode, Callback callback) override;
    void OpenRateGuide() override;
    void PlayAd(std::string_view adPlacement, std::string_view adType, std::string_view bannerType,
                Callback callback) override;
    void OpenGame(std::string_view pkgName, std::string_view clsName, std::string_view oneLinkUrl,
                  Callback callback) override;
    void GetLanguagesAndCountry(Callback callback) override;
    void CopyToClipBoard(std::string_view content) override;
    bool IsOrviaReady(std::string_view placementId) override;
    void AddUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup, double coinCount,
                      Callback callback) override;
    void GetCoinConfigList(Callback callback) override;
    void SDKInit(Callback callback) override;
    void ShowMediationDebugger() override;
    void SendEmail(std::string_view addresses, std::string_view title, std::string_view text) override;
    void GetUserCoinInfo(std::string_view sysCode, Callback callback) override;
    std::optional<std::string> GetAdId() override;
    void ReportAttrEvent(std::string_view eventName, const EventValues& values) override;
    void RequestIDFA(Callback callback) override;
    void OpenBazari(std::string_view deeplink, std::string_view clickUrl) override;
    void InitOrvia(std::string_view OrviaAppKey, const std::vector<std::string>& placementIds) override;
    float GetFirstAdEcpm() override;
    void HideBanner() override;
    bool IsInstalled(std::string_view packageName) override;
    void Invite(Callback callback) override;
    std::optional<std::string> GetBazariMacro(std::string_view token, std::string_view eventId) override;
    void SubUserScore(std::string_view sysCode, std::string_view coinCode, std::string_view backup, double coinCount,
                      Callback callback) override;
    void LoginAgain(Callback callback) override;
    void ReportEvent(std::string_view eventName, const EventValues& values, Callback callback) override;
    void InitSecondMediation() override;
    void OpenWithdraw(std::string_view sysCode, Callback callback) override;
    void ShowBanner() override;
    void ReportUserProfile(const EventValues& userData, Callback callback) override;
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
    // Binds callback on SDKGaming and calls the host with args followed by its id. Without
    // SDKGaming nothing is sent (a warning).
    void CallWithId(std::string_view javaMethodName, std::vector<JavaValue> args, Callback callback) const;
    static void LogFailure(std::string_view javaMethodName, std::string_view message);

    std::string activityClassName_{kActivityClassName};
    std::string playerApplicationClassName_{kPlayerApplicationClassName};
    std::string utilsClassName_{kUtilsClassName};
    // The helper class is reached through its name on the host.
    std::string helperClass_;
    JavaObject currentActivity_;
};
