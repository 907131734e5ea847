/*
 * Turns the host's login answer into the running session. SDKInit sends the request, and
 * OnLoginAnswer splits the reply, stores the login information in FrameConst and then starts
 * everything that reads it: server time, daily counters, currency, scores, the offline box and the
 * configurations. That order matters, because SceneEntrance and the later steps look at the stored
 * session, not at the reply. LoginAgain reads the same kind of reply but leaves the session
 * untouched.
 */
#include "reward/core/ZySDK.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/time/DateTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKReport.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/TimeUtil.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/slot/SlotModel.h"

namespace {

// Returns at least one field, even for an empty answer, so callers may read fields[0] without a
// check. Empty fields are kept: "a||b" gives "a", "" and "b", so positions do not shift.
std::vector<std::string> SplitFields(std::string_view answer) {
    std::vector<std::string> fields;
    std::string_view::size_type start = 0;
    while (true) {
        const auto end = answer.find('|', start);
        fields.emplace_back(answer.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// The login information of an answer field; none when the field is no JSON object. Members of the
// wrong type keep their defaults (the reader logs each).
std::optional<LoginInfo> ReadLoginInfo(const std::string& field) {
    // With exceptions switched off, malformed text yields a discarded value. That is not an
    // object, so it takes the same exit as valid JSON of another type.
    const nlohmann::json json = nlohmann::json::parse(field, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    LoginInfo info;
    engine::JsonUtility::FromJsonOverwrite(field, info);
    return info;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    // The parameter is an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

double SecondsSince(std::int64_t callMs) {
    return static_cast<double>(engine::Clock::Current().UtcNowMs() - callMs) / 1000.0;
}

// The scene configuration's marquee goes to the scrolling notice; one action for every login.
const EnterSDKConfigManager::Finish& MarqueeFinish() {
    // Kept in a static, so the returned reference stays valid after the call. Each level is tested
    // before the marquee is passed on, as the configuration or its announcement part may be
    // absent.
    static const EnterSDKConfigManager::Finish finish = [](const ZyEnterSdkConfig* config) {
        if (!config || !config->announceConfig || !config->announceConfig->marquee) return;
        ZyNoticeTipsModel::Instance().ReqCallBack(config->announceConfig->marquee);
    };
    return finish;
}

}  // namespace

const std::map<std::string, std::array<std::string, 2>, std::less<>>& ZySDK::Currencys() {
    static const std::map<std::string, std::array<std::string, 2>, std::less<>> table{
        {"US", {"USD", "$"}},      {"BR", {"BRL", "R$"}},      {"ID", {"IDR", "Rp"}},     {"PH", {"PHP", "\u20b1"}},
        {"VN", {"VND", "\u20ab"}}, {"RU", {"RUB", "\u20bd"}},  {"TH", {"THB", "\u0e3f"}}, {"NG", {"NGN", "\u20a6"}},
        {"MX", {"MXN", "$"}},      {"MY", {"MYR", "RM"}},      {"IN", {"INR", "\u20b9"}}, {"TR", {"TRY", "\u20ba"}},
        {"PK", {"PKR", "Rs"}},     {"EG", {"EGP", "E\u00a3"}}, {"KR", {"KRW", "\u20a9"}},
    };
    return table;
}

// Only starts the login; the rest happens in OnLoginAnswer when the host replies. The callbacks
// are moved into the closure, so they outlive this call.
void ZySDK::SDKInit(LoginAction success, Action fail, bool isAutoInitScoreInfo) {
    // Taken before the request, so the login time reported later covers the whole wait for the
    // host.
    const std::int64_t callMs = engine::Clock::Current().UtcNowMs();
    // The key is tested, not its value, so later starts leave the first day as it was. The day
    // comes from the device clock, since the server time is not known before the answer.
    if (!engine::Prefs::HasKey(kFirstStartDayKey)) {
        engine::Prefs::SetInt(kFirstStartDayKey, TimeUtil::DayOfYear(DateTime::Now()));
    }
    PlatformUtil::GetInstance()->SDKInit(
        [callMs, success = std::move(success), fail = std::move(fail), isAutoInitScoreInfo](const std::string& answer) {
            OnLoginAnswer(answer, callMs, success, fail, isAutoInitScoreInfo);
        });
}

// Each failure path runs fail, reports the login as failed and returns before the session is
// touched, so an earlier session stays in place. An answer with an unknown status ends without
// callback or report.
void ZySDK::OnLoginAnswer(const std::string& answer, std::int64_t callMs, const LoginAction& success,
                          const Action& fail, bool isAutoInitScoreInfo) {
    const std::vector<std::string> fields = SplitFields(answer);
    // Measured before any further work, so the reported time does not include the callbacks or the
    // parsing.
    const double seconds = SecondsSince(callMs);
    if (fields[0] == PlatformUtil::kFailureStatus) {
        if (fail) fail();
        SDKReport::TrackLogin(seconds, false);
        return;
    }
    if (fields[0] != PlatformUtil::kSuccessStatus) return;
    std::optional<LoginInfo> info = fields.size() > 1 ? ReadLoginInfo(fields[1]) : std::nullopt;
    if (!info) {
        engine::Log::Warning(kNoLoginDataLog);
        if (fail) fail();
        SDKReport::TrackLogin(seconds, false);
        return;
    }
    SDKReport::TrackLogin(seconds, true);
    // From here on the stored session is the one to use, as info has been moved from.
    FrameConst::loginInfo() = std::move(*info);
    // Without a third field the header from an earlier login remains in use.
    if (fields.size() > 2) FrameConst::AdHeader() = fields[2];
    AccountDto& account = FrameConst::loginInfo()->accountDto;
    // The account's stamp is in milliseconds and SyncTime gets whole seconds: 1700000000123
    // becomes 1700000000. This must come before the daily reset, which takes its day from TimeMgr.
    TimeMgr::Instance().SyncTime(account.currentTimeStamp / 1000);
    ResetSceneCurrentLevel();
    const auto& currencies = Currencys();
    // The table's keys are upper case, so "br" is looked up as "BR" and gives BRL and R$. A
    // country that is not in the table keeps the currency and symbol that came with the account.
    if (const auto found = currencies.find(Upper(account.countryCode)); found != currencies.end()) {
        account.currency = found->second[0];
        account.symbol = found->second[1];
    }
    // A payee address of another account must not outlive the change of account.
    ZyConfirmInformationModel::ForgetOtherAccount();
    if (isAutoInitScoreInfo) UserScoreStore::InitUserScoreInfo();
    // Both the server's switch and the local scene setting must allow the box. SceneEntrance reads
    // the session stored above.
    if (SceneEntrance(SceneType::OfflineBox) && SDKConfig::Instance().sceneCfg.isAutoPopOfflineBox) {
        OfflineBoxModel::Instance().AutoShow(nullptr);
    }
    // The automatic sign-in waits on SceneEntrance(SignIn), which has no switch: it never opens.
    if (FrameConst::loginInfo()->configDto.gameScenesMap.client_json == 1) {
        ConfigManager::Instance().GetConfig(nullptr, nullptr);
    }
    EnterSDKConfigManager::Instance().GetConfig(MarqueeFinish());
    // The session may have been replaced by a callback above; the caller hears the current one.
    if (success && FrameConst::loginInfo()) success(*FrameConst::loginInfo());
}

// Unlike SDKInit, this reports no login time and runs none of the session steps. The information
// passed to success lives only during the callback, so a caller that needs it longer must copy it.
void ZySDK::LoginAgain(LoginAction success, Action fail) {
    PlatformUtil::GetInstance()->LoginAgain(
        [success = std::move(success), fail = std::move(fail)](const std::string& answer) {
            const std::vector<std::string> fields = SplitFields(answer);
            if (fields[0] == PlatformUtil::kFailureStatus) {
                if (fail) fail();
                return;
            }
            if (fields[0] != PlatformUtil::kSuccessStatus) return;
            // A missing second field and an unreadable one both end as nullopt and share the
            // failure path below.
            std::optional<LoginInfo> info = fields.size() > 1 ? ReadLoginInfo(fields[1]) : std::nullopt;
            if (!info) {
                engine::Log::Warning(kNoLoginDataLog);
                if (fail) fail();
                return;
            }
            if (success) success(*info);
        });
}

void ZySDK::RequestIDFA(std::function<void(const std::string&)> action) {
    PlatformUtil::GetInstance()->RequestIDFA(std::move(action));
}

// Only the exact value 1 opens a scene; any other number counts as off. A new scene type stays
// closed until it gets its own case here, because the default returns false.
bool ZySDK::SceneEntrance(SceneType type) {
    const auto& login = FrameConst::loginInfo();
    if (!login) return false;
    const GameScenesMap& map = login->configDto.gameScenesMap;
    switch (type) {
        case SceneType::FloatBox:
            return map.Openbox__float == 1;
        case SceneType::BubbleBox:
            return map.Openbox__bubble == 1;
        case SceneType::PopupBox:
            return map.Openbox__popup == 1;
        case SceneType::OfflineBox:
            return map.Openbox__offline == 1;
        case SceneType::Slot:
            return map.Slot == 1;
        case SceneType::ScratchCard:
            return map.LuckyScratch == 1;
        default:
            return false;
    }
}

void ZySDK::ResetSceneCurrentLevel() {
    const int today = TimeUtil::DayOfYear(TimeMgr::Instance().NowTime());
    // The fallback 0 is no day of the year, as those start at 1, so the first run on an
    // installation always resets. Later logins on the same day return here and keep the counters.
    if (today == engine::Prefs::GetInt(kLastResetDayKey, 0)) return;
    GameLog::Log(kResetLog, today);
    engine::Prefs::SetInt(kLastResetDayKey, today);
    // A scene's counter is reset daily only if its model is in this list, so a new scene with a
    // play limit needs its own line.
    FloatModel::Instance().SetCurrentLevel(0);
    BubbleModel::Instance().SetCurrentLevel(0);
    PopupBoxModel::Instance().SetCurrentLevel(0);
    SlotModel::Instance().SetCurrentLevel(0);
    ScratchCardModel::Instance().SetCurrentLevel(0);
    OfflineBoxModel::Instance().SetCurrentLevel(0);
    ZyNewWheelModel::Instance().SetCurrentLevel(0);
}
