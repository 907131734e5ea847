#pragma once
// The bridge for runs without the Android host layer: it answers every operation inside the
// program. Most operations only log, some give fixed answers, the clipboard and links use the
// system, the four coin-balance operations ask the reward server's coin service themselves, and
// rewarded advert plays answer at least 18 s apart. Its login never answers.
#include <memory>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"
#include "reward/core/PlatformUtil.h"

class PlatformUtilDefault : public PlatformUtil {
public:
    static constexpr std::string_view kSharedLog = "PlatformUtilDefault: no host layer on this platform";
    static constexpr std::string_view kOpenOrviaLog = "PlatformUtilDefault.OpenOrvia: no offer wall on this platform";
    static constexpr std::string_view kShowBannerLog = "PlatformUtilDefault.ShowBanner";
    static constexpr std::string_view kHideBannerLog = "PlatformUtilDefault.HideBanner";
    static constexpr std::string_view kSendEmailLog = "PlatformUtilDefault.SendEmail: ";
    static constexpr std::string_view kSendEmailSeparator = "|";
    static constexpr std::string_view kAttrEventLog = "PlatformUtilDefault.ReportAttrEvent: ";
    static constexpr std::string_view kAttrEventMiddle = " values ";
    static constexpr std::string_view kAttrEventEnd = "";
    static constexpr std::string_view kInitOrviaLog = "PlatformUtilDefault.InitOrvia: app key {0}, placements {1}";
    static constexpr std::string_view kInviteLog = "PlatformUtilDefault.Invite: ";
    static constexpr std::string_view kBazariMacroPrefix = "bazari_macro_";
    static constexpr std::string_view kBazariMacroMiddle = "_";
    // What the desktop answers for an advertising id (the success status text).
    static constexpr std::string_view kAdId = "1";
    // Coin service: paths under FrameConst::CoinServerHost, members of the request and reply.
    static constexpr std::string_view kGeneratePath = "coin/generate";
    static constexpr std::string_view kInfoPath = "coin/info";
    static constexpr std::string_view kInfoCodePath = "coin/info/code";
    static constexpr std::string_view kConfigListPath = "coin/config/list";
    static constexpr std::string_view kSysCodeMember = "sysCode";
    static constexpr std::string_view kCoinCodeMember = "coinCode";
    static constexpr std::string_view kCoinConfigMember = "coinConfig";
    static constexpr std::string_view kUserCoinMember = "userCoin";
    static constexpr std::string_view kListMember = "list";
    static constexpr std::string_view kStatusMember = "status";
    static constexpr std::string_view kMessageMember = "message";
    static constexpr std::string_view kDataMember = "data";
    // The success status followed by the field separator.
    static constexpr std::string_view kSuccessPrefix = "1|";
    static constexpr std::string_view kCoinFailedLog = "PlatformUtilDefault: coin request failed: ";
    static constexpr std::string_view kMalformedReply = "malformed reply";
    static constexpr std::string_view kMissingMember = "reply without member ";
    // Paced advert kinds (reward and interstitial) and the answers of a play.
    static constexpr std::string_view kPacedAdType1 = "0";
    static constexpr std::string_view kPacedAdType2 = "1";
    static constexpr float kAdGapSeconds = 18.f;
    static constexpr std::string_view kAdAnswer1 = "loadShow";
    static constexpr std::string_view kAdAnswer2 = "rewardFinish";
    static constexpr std::string_view kAdAnswer3 = "close";
    static constexpr std::string_view kNoSdkGaming = "PlatformUtilDefault: no SDKGaming to run a delayed answer";

    // The developer panel's new-user switch; the bridge does not read it.
    static inline bool IsNewUser = false;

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

    // The bridge answer of a coin reply: the success prefix and the JSON of the data's member
    // (the whole data object when member is empty); the failure status (and a log line) for a
    // non-zero status, a malformed reply or a missing member.
    static std::string CoinReplyAnswer(std::string_view reply, std::string_view member);
    // The request body of a coin operation, written by the JSON writer.
    static std::string CoinRequestBody(std::string_view sysCode, std::string_view coinCode = {});

    // When the last paced play was answered (the zero date before the first).
    const DateTime& LastShowAdTime() const { return *lastShowAdTime; }

private:
    // POSTs body to the coin path through the HTTP helper on SDKGaming and answers callback once:
    // the member of the reply's data, or the failure status for a transport failure, a status
    // other than 200, a refusal or a malformed reply.
    void CoinRequest(std::string_view path, std::string body, std::string_view member, Callback callback);
    static void CoinFailed(std::string_view why, const Callback& callback);
    static void AnswerAd(const std::shared_ptr<DateTime>& last, bool paced, const Callback& callback);

    // Shared with delayed answers, which may end after the bridge was replaced.
    std::shared_ptr<DateTime> lastShowAdTime = std::make_shared<DateTime>();
};
