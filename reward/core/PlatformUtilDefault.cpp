/*
 * Answers the reward layer's platform operations inside the program, mostly by logging a line or
 * giving a fixed result. The coin queries share one path: CoinRequest posts a body, then
 * CoinReplyAnswer or CoinFailed turns the outcome into the status text the callback receives.
 * Advert plays go through PlayAd, which either answers at once or starts a delayed answer; both
 * ways end in AnswerAd, which keeps the time of the last paced play. A callback may therefore run
 * before the operation returns or later from a coroutine, and callers must cope with both.
 */
#include "reward/core/PlatformUtilDefault.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Application.h"
#include "foundation/text/NumberFormatter.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/features/rate/ZyRateView.h"

namespace {
using Json = nlohmann::json;

// Gives a compact JSON array such as ["a","b"] for the log. The replace handler substitutes
// invalid UTF-8, which would otherwise make dump throw.
std::string IdList(const std::vector<std::string>& ids) {
    return Json(ids).dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

void PlatformUtilDefault::OpenOrvia(std::string_view /*placementId*/) { GameLog::Log(kOpenOrviaLog); }

void PlatformUtilDefault::GetUserCoinInfoSysCode(std::string_view sysCode, std::string_view coinCode,
                                                 Callback callback) {
    // The empty member makes CoinReplyAnswer hand back the whole data object instead of one entry
    // of it.
    CoinRequest(kInfoCodePath, CoinRequestBody(sysCode, coinCode), {}, std::move(callback));
}

void PlatformUtilDefault::GenerateCoinSysCode(std::string_view sysCode, Callback callback) {
    CoinRequest(kGeneratePath, CoinRequestBody(sysCode), kCoinConfigMember, std::move(callback));
}

void PlatformUtilDefault::OpenRateGuide() { ZyRateView::ShowView(); }

void PlatformUtilDefault::PlayAd(std::string_view /*adPlacement*/, std::string_view adType,
                                 std::string_view /*bannerType*/, Callback callback) {
    // The kind is compared as text, so only the exact strings "0" and "1" are paced; other kinds
    // skip the wait and leave the stored time alone.
    const bool paced = adType == kPacedAdType1 || adType == kPacedAdType2;
    if (paced) {
        const double since =
            static_cast<double>(DateTime::Now().WallDifferenceMs(*lastShowAdTime)) / DateTime::kMsPerSecond;
        // If the last paced play was answered 5 s ago, the delay is 18 - 5 = 13 s. After 20 s it
        // is -2, so the play is answered at once. The zero date before the first play lies so far
        // back that the first one does not wait.
        const float delay = kAdGapSeconds - static_cast<float>(since);
        if (delay > 0.f) {
            SDKGaming* gaming = SDKGaming::instance();
            // Only a delayed answer needs SDKGaming, as the host of its coroutine. Without it the
            // play ends here and the callback is never called.
            if (!gaming) {
                GameLog::LogWarning(kNoSdkGaming);
                return;
            }
            // The lambda holds its own share of the time and owns the callback, and does not
            // capture this, so it can still run after the bridge has been replaced.
            gaming->StartCoroutine(NetUtils::Invoke(
                delay, [last = lastShowAdTime, callback = std::move(callback)] { AnswerAd(last, true, callback); }));
            return;
        }
    }
    AnswerAd(lastShowAdTime, paced, callback);
}

// Plays out the whole life of an advert in one go, in the order load, reward, close. The time is
// taken after the callbacks return, so the gap counts from the end of the answers; it is stored
// even when there is no callback.
void PlatformUtilDefault::AnswerAd(const std::shared_ptr<DateTime>& last, bool paced, const Callback& callback) {
    if (callback) {
        callback(std::string(kAdAnswer1));
        callback(std::string(kAdAnswer2));
        callback(std::string(kAdAnswer3));
    }
    if (paced) *last = DateTime::Now();
}

void PlatformUtilDefault::OpenGame(std::string_view /*pkgName*/, std::string_view /*clsName*/,
                                   std::string_view oneLinkUrl, Callback callback) {
    engine::Application::OpenURL(oneLinkUrl);
    // The failure status is sent whether or not the link opened, as no game is started here.
    if (callback) callback(std::string(kFailureStatus));
}

void PlatformUtilDefault::GetLanguagesAndCountry(Callback /*callback*/) { GameLog::Log(kSharedLog); }

void PlatformUtilDefault::CopyToClipBoard(std::string_view content) { engine::Application::SetClipboard(content); }

bool PlatformUtilDefault::IsOrviaReady(std::string_view /*placementId*/) { return true; }

// The callback is dropped unanswered, so callers must not make progress depend on it. The other
// operations that take a callback and only log behave the same way.
void PlatformUtilDefault::AddUserScore(std::string_view, std::string_view, std::string_view, double, Callback) {
    GameLog::Log(kSharedLog);
}

void PlatformUtilDefault::GetCoinConfigList(Callback callback) {
    // Sent with an empty body, because CoinRequestBody would write a sysCode member even for an
    // empty code.
    CoinRequest(kConfigListPath, std::string(), kListMember, std::move(callback));
}

void PlatformUtilDefault::SDKInit(Callback /*callback*/) {}

void PlatformUtilDefault::ShowMediationDebugger() { GameLog::Log(kSharedLog); }

void PlatformUtilDefault::SendEmail(std::string_view addresses, std::string_view title, std::string_view text) {
    GameLog::Log(std::string(kSendEmailLog) + LogPrivacy::Content(addresses) + std::string(kSendEmailSeparator) +
                 LogPrivacy::Content(title) + std::string(kSendEmailSeparator) + LogPrivacy::Content(text));
}

void PlatformUtilDefault::GetUserCoinInfo(std::string_view sysCode, Callback callback) {
    CoinRequest(kInfoPath, CoinRequestBody(sysCode), kUserCoinMember, std::move(callback));
}

std::optional<std::string> PlatformUtilDefault::GetAdId() { return std::string(kAdId); }

void PlatformUtilDefault::ReportAttrEvent(std::string_view eventName, const EventValues& values) {
    GameLog::Log(std::string(kAttrEventLog) + std::string(eventName) + std::string(kAttrEventMiddle) +
                 LogPrivacy::Content(ValuesJson(values)) + std::string(kAttrEventEnd));
}

void PlatformUtilDefault::RequestIDFA(Callback /*callback*/) { GameLog::Log(kSharedLog); }

void PlatformUtilDefault::OpenBazari(std::string_view /*deeplink*/, std::string_view clickUrl) {
    engine::Application::OpenURL(clickUrl);
}

void PlatformUtilDefault::InitOrvia(std::string_view OrviaAppKey, const std::vector<std::string>& placementIds) {
    GameLog::Log(NumberFormatter::Composite(kInitOrviaLog, std::string(OrviaAppKey), IdList(placementIds)));
}

float PlatformUtilDefault::GetFirstAdEcpm() { return 0.f; }

void PlatformUtilDefault::HideBanner() { GameLog::Log(kHideBannerLog); }

bool PlatformUtilDefault::IsInstalled(std::string_view /*packageName*/) { return false; }

void PlatformUtilDefault::Invite(Callback callback) {
    GameLog::Log(std::string(kInviteLog) + LogPrivacy::Content(PrepareShareConfig()));
    if (callback) callback(std::string());
}

std::optional<std::string> PlatformUtilDefault::GetBazariMacro(std::string_view token, std::string_view eventId) {
    // Token "t1" and event "e2" give "bazari_macro_t1_e2".
    return std::string(kBazariMacroPrefix) + std::string(token) + std::string(kBazariMacroMiddle) +
           std::string(eventId);
}

void PlatformUtilDefault::SubUserScore(std::string_view, std::string_view, std::string_view, double, Callback) {
    GameLog::Log(kSharedLog);
}

void PlatformUtilDefault::LoginAgain(Callback /*callback*/) {}

void PlatformUtilDefault::ReportEvent(std::string_view /*eventName*/, const EventValues& /*values*/,
                                      Callback callback) {
    // Reports success before returning, though the event is neither sent nor logged.
    if (callback) callback(std::string(kSuccessStatus));
}

void PlatformUtilDefault::InitSecondMediation() {}

void PlatformUtilDefault::OpenWithdraw(std::string_view /*sysCode*/, Callback /*callback*/) {
    GameLog::Log(kSharedLog);
}

void PlatformUtilDefault::ShowBanner() { GameLog::Log(kShowBannerLog); }

void PlatformUtilDefault::ReportUserProfile(const EventValues& /*userData*/, Callback /*callback*/) {
    GameLog::Log(kSharedLog);
}

int PlatformUtilDefault::GetVersionCode() {
    // A version that is no whole number counts as 0, like a failed host call.
    const std::string& text = SDKConfig::Instance().loginConfig.cversion;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end pointer rejects trailing text: "12" gives 12, but "1.2" stops at the dot
    // and gives 0. Empty text and numbers too large for int set the error and also give 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

std::string PlatformUtilDefault::CoinRequestBody(std::string_view sysCode, std::string_view coinCode) {
    Json body = Json::object();
    body[std::string(kSysCodeMember)] = std::string(sysCode);
    // An empty coin code is left out altogether: codes "s" and "c" give
    // {"coinCode":"c","sysCode":"s"}, "s" alone gives {"sysCode":"s"}.
    if (!coinCode.empty()) body[std::string(kCoinCodeMember)] = std::string(coinCode);
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PlatformUtilDefault::CoinFailed(std::string_view why, const Callback& callback) {
    // The error may be the server's reply body: its content stays out of release logs.
    GameLog::Log(std::string(kCoinFailedLog) + LogPrivacy::Content(why));
    // The reason reaches only the log. The caller gets the bare status without a separator, which
    // SplitStatusAnswer reads as empty data.
    if (callback) callback(std::string(kFailureStatus));
}

std::string PlatformUtilDefault::CoinReplyAnswer(std::string_view reply, std::string_view member) {
    // With exceptions off, bad JSON yields a discarded value that is no object, so it falls into
    // the malformed case below. A status sent as text, such as "0", is malformed too.
    const Json json = Json::parse(reply, nullptr, false);
    const auto status = json.is_object() ? json.find(std::string(kStatusMember)) : json.end();
    if (!json.is_object() || status == json.end() || !status->is_number_integer()) {
        GameLog::Log(std::string(kCoinFailedLog) + std::string(kMalformedReply));
        return std::string(kFailureStatus);
    }
    if (status->get<std::int64_t>() != 0) {
        const auto message = json.find(std::string(kMessageMember));
        const std::string text = message != json.end() && message->is_string() ? message->get<std::string>() : "";
        GameLog::Log(std::string(kCoinFailedLog) + LogPrivacy::Content(text));
        return std::string(kFailureStatus);
    }
    const auto data = json.find(std::string(kDataMember));
    if (data == json.end() || !data->is_object()) {
        GameLog::Log(std::string(kCoinFailedLog) + std::string(kMalformedReply));
        return std::string(kFailureStatus);
    }
    const Json* answer = &*data;
    // For {"status":0,"data":{"list":[1]}} the member "list" gives 1|[1], and an empty member
    // gives 1|{"list":[1]}. A member that holds null counts as found and gives 1|null.
    if (!member.empty()) {
        const auto found = data->find(std::string(member));
        if (found == data->end()) {
            GameLog::Log(std::string(kCoinFailedLog) + std::string(kMissingMember) + std::string(member));
            return std::string(kFailureStatus);
        }
        answer = &*found;
    }
    // A '|' inside the JSON is not escaped, so the answer must be split at the first one only, as
    // SplitStatusAnswer does.
    return std::string(kSuccessPrefix) + answer->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void PlatformUtilDefault::CoinRequest(std::string_view path, std::string body, std::string_view member,
                                      Callback callback) {
    // Without a session the HTTP helper refuses at once, which answers through the failure path.
    auto shared = std::make_shared<Callback>(std::move(callback));
    // Both handlers need the callback, hence the shared pointer. They own all they use, including
    // a string copy of member, whose view may be gone when the reply arrives, and call only static
    // methods, so the bridge may be replaced in the meantime.
    NetUtils::Run(NetUtils::SendPostRequest(
        FrameConst::CoinServerHost() + std::string(path), std::move(body),
        [shared, member = std::string(member)](const std::string& reply) {
            const std::string answer = CoinReplyAnswer(reply, member);
            if (*shared) (*shared)(answer);
        },
        [shared](const std::string& error) { CoinFailed(error, *shared); }));
}
