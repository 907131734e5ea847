/*
 * Turns game events and button presses into calls on the reward layer's models and feeds the
 * answers back into PlayerData, the log or the caller's callbacks. The state is static, so the
 * program shares one login flag, one day count and one pair of balances. InitSDK has to come
 * first: it subscribes the gold and score listeners, loads the stored day count and starts the
 * login that sets sdkInited. After that, scores arrive through DiamondUpdate and finished levels
 * through GamePass, while CurrencyAt guards the configured currency list for Withdraw and
 * SubUserScore.
 */
#include "shell/sdk/SDKAdapter.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/locale/LocaleManager.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/GameTime.h"
#include "foundation/util/GameLog.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/FrameConst.h"
#include "reward/core/NetUtils.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKReport.h"
#include "reward/core/TimeUtil.h"
#include "reward/core/ZySDK.h"
#include "reward/core/AdRebateModel.h"
#include "reward/core/ScoreInfoSys.h"
#include "reward/core/ScoreSysModel.h"
#include "reward/core/TrackModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"
#include "reward/extensions/core/SDKExtendsReport.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/core/ZySDKExtends.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/achievement/AchievementModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/popups/SettlementModel.h"
#include "reward/features/signin/SignInModel.h"
#include "reward/features/rate/RateGuideModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/turntable/TurntableModel.h"
#include "reward/features/withdraw/WithdrawModel.h"
#include "shell/GameUtil.h"
#include "shell/sdk/ExtendsViewListener.h"
#include "shell/sdk/SDKManager.h"
#include "shell/sdk/SceneViewLogListener.h"

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::shared_ptr<SceneViewLogListener> LogListener(SceneType type) {
    return std::make_shared<SceneViewLogListener>(type);
}

// The name decides how the listener reacts later: it is compared in OnFail and OnDestroy, so pass
// one of the ExtendsViewListener constants. The listener keeps its own copy of the text.
std::shared_ptr<ExtendsViewListener> ExtendsListener(std::string_view viewName) {
    return std::make_shared<ExtendsViewListener>(std::string(viewName));
}

}  // namespace

int SDKAdapter::BalanceStatus() {
    const auto& login = FrameConst::loginInfo();
    return login ? login->configDto.gameScenesMap.Balance : 0;
}

bool SDKAdapter::AuditMode() { return !FrameConst::loginInfo() || BalanceStatus() != 1; }

// Needs the finished login as well as the login information, so it stays false until InitSDK's
// success callback has returned. The currency is compared in upper case, so "usd" matches too.
bool SDKAdapter::IsUSD() {
    const auto& login = FrameConst::loginInfo();
    return sdkInited && login && Upper(login->accountDto.currency) == kUsdCurrency;
}

// The account's currency outranks the device language once login information exists: an IDR
// account counts even with the game in English, and a USD account does not even with the language
// set to "id".
bool SDKAdapter::IsIDLanguage() {
    const auto& login = FrameConst::loginInfo();
    if (!login) return LocaleManager::getLanguage() == kIdLanguage;
    return Upper(login->accountDto.currency) == kIdCurrency;
}

bool SDKAdapter::SceneEntrance(SceneType type) { return ZySDK::SceneEntrance(type); }

bool SDKAdapter::ExtendsSceneEntrance(ExtendsSceneType type) { return ZySDKExtends::SceneEntrance(type); }

std::string SDKAdapter::GetCurrencyString(double amount) {
    // The account's own style needs the login information.
    return DoubleExtensions::ToCurrencyString(amount, sdkInited && FrameConst::loginInfo().has_value());
}

void SDKAdapter::InitSDK(std::function<void()> success, std::function<void()> fail) {
    // A function-local static is initialised once, so repeated calls of InitSDK register the reset
    // hook a single time.
    static const bool resetHook = [] {
        // Tests: every run starts logged out with nothing seen.
        engine::Engine::AddResetHook([] {
            // These values repeat the initialisers in the header. A new static field needs a line
            // here too, or its value carries over from one test run into the next.
            sdkInited = false;
            firstScoreSeen = false;
            dailyTaskGuideShown = false;
            lastDayOfYear = 0;
            dayLevelCount = 0;
            cashAmount = -1.f;
            bonusAmount = -1.f;
        });
        return true;
    }();
    (void)resetHook;
    ZyCurrencyMallModel::SetGameCoinRate(kGameCoinRate);
    // The reward layer's half of the coin sync, with SetWithdrawGold as the other half. Both skip
    // equal values, so an unchanged amount is not written back and forth. The threshold is the
    // smallest positive float, so practically any real difference passes, while a NaN compares
    // false and is dropped.
    ZyCurrencyMallModel::scoreSyncListener().Subscribe([](double value) {
        PlayerData& player = PlayerData::I();
        if (std::abs(value - player.Gold()) >= std::numeric_limits<float>::denorm_min()) player.SetGold(value);
    });
    UserScoreStore::scoreListener().Subscribe([](double coin, double bonus) { DiamondUpdate(coin, bonus); });
    // The rate and both listeners are in place before the login starts, so a score that arrives
    // with the login is already heard.
    ZySDK::SDKInit(
        [success = std::move(success)](const LoginInfo&) {
            GameLog::Log(kLoggedIn);
            // The caller's callback runs before the flag is set: inside it HasInit and IsUSD still
            // answer false, and GetCurrencyString does not use the account's style.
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
    // The stored day and count must be loaded before DailyReset compares them. With lastDayOfYear
    // still at 0, each start would look like a new day and wipe the count.
    lastDayOfYear = engine::Prefs::GetInt(kLastDayOfYearKey, 0);
    dayLevelCount = engine::Prefs::GetInt(kDayLevelCountKey, 0);
    DailyReset();
}

// Its callbacks do nothing, so this login neither sets sdkInited nor runs the callbacks once given
// to InitSDK.
void SDKAdapter::SDKInit() { ZySDK::SDKInit([](const LoginInfo&) {}, nullptr, false); }

#ifndef NDEBUG
void SDKAdapter::ChangeCountryCode() {
    if (!sdkInited) return;
    const auto& login = FrameConst::loginInfo();
    if (!login || login->accountDto.userId < 1 || kNewCountryCode.empty()) {
        GameLog::Log(kNoAccountLog);
        return;
    }
    NetUtils::QueryData query = {{std::string(kCountryTestKey), std::string(kCountryTestValue)},
                                 {std::string(kCountryUserKey), std::to_string(login->accountDto.userId)},
                                 {std::string(kCountryCodeKey), std::string(kNewCountryCode)}};
    NetUtils::Run(NetUtils::SendGetRequest(
        FrameConst::AccountServerHost() + std::string(kCountryPath), std::move(query),
        [](const std::string& text) {
            // A reply that is not an object with a whole status counts as a refusal.
            const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
            // Parsing is told not to throw, so malformed text gives a discarded value, which is
            // not an object and takes the refusal branch below.
            const bool isObject = reply.is_object();
            const auto status = isObject ? reply.find(std::string(kStatusMember)) : reply.end();
            // Only a whole number 0 is a success: {"status":0} passes, while {"status":"0"},
            // {"status":0.0} and {} are refused. The order of the tests matters, since the
            // iterator may be dereferenced only after the end check.
            if (!isObject || status == reply.end() || !status->is_number_integer() || status->get<long long>() != 0) {
                ZySDKCommon::HideLoading();
                const auto message = isObject ? reply.find(std::string(kMessageMember)) : reply.end();
                GameLog::Log(kCountryRefusedLog,
                             isObject && message != reply.end() && message->is_string() ? message->get<std::string>()
                                                                                         : std::string());
                return;
            }
            // The login information is fetched again because it may have changed while the request
            // was under way. The local country is updated before the new login starts.
            if (auto& info = FrameConst::loginInfo()) info->accountDto.countryCode = std::string(kNewCountryCode);
            GameLog::Log(kCountryChangedLog, kNewCountryCode);
            SDKInit();
        },
        [](const std::string& error) { GameLog::Log(kCountryFailedLog, error); }));
}
#endif

// Starts a new day when the day of the year differs from the stored one: the count goes back to 0
// in memory and in storage, and the points mall's level follows. On the same day it changes
// nothing, so it can be called freely.
void SDKAdapter::DailyReset() {
    const int day = TimeUtil::DayOfYear(GameTime::GetRealDateTime());
    if (day == lastDayOfYear) return;
    lastDayOfYear = day;
    engine::Prefs::SetInt(kLastDayOfYearKey, day);
    dayLevelCount = 0;
    engine::Prefs::SetInt(kDayLevelCountKey, 0);
    ZyPointsMallModel::SetGameLevel(0);
}

void SDKAdapter::GamePass() {
    // The reset comes before the increment so that the first pass after midnight belongs to the
    // new day. With 7 passes stored for day 41, a pass on day 42 resets the count to 0 and then
    // stores 1; the other order would lose that pass.
    DailyReset();
    ++dayLevelCount;
    engine::Prefs::SetInt(kDayLevelCountKey, dayLevelCount);
    if (dayLevelCount >= 1) {
        ZyPointsMallModel::SetGameLevel(dayLevelCount);
        GameLog::Log(kDayLevelLog, dayLevelCount);
    }
}

void SDKAdapter::DiamondUpdate(double amount, double bonus) {
    cashAmount = static_cast<float>(amount);
    bonusAmount = static_cast<float>(bonus);
    PlayerData& player = PlayerData::I();
    player.SetDiamond(static_cast<float>(amount));
    // The first score of a run only sets the starting values and announces the amount. It returns
    // before the guide check, so a bonus the player already had does not count as newly earned.
    if (!firstScoreSeen) {
        player.SetBonus(static_cast<float>(bonus));
        EventCenter::Notify(GameEvents::kDiamondFirstUpdate, amount);
        firstScoreSeen = true;
        return;
    }
    // The guide is for a bonus that rises from zero during the run. If the first report has bonus
    // 0 and the next 0.5, it can start; if the first already has 0.5, a later 0.8 does not start
    // it. BonusGuide is set to 1 even when there is no SDKManager to show the guide.
    if (bonus > 0 && player.Bonus() == 0 && player.BonusGuide() == 0 && BalanceStatus() == 1 &&
        ZySDKExtends::SceneEntrance(ExtendsSceneType::BonusPool)) {
        player.SetBonusGuide(1);
        if (SDKManager* manager = SDKManager::Instance()) manager->GuideBonus();
    }
    // Stored last, because the check above needs the previous bonus; storing it earlier would make
    // Bonus() nonzero and the guide would never start.
    player.SetBonus(static_cast<float>(bonus));
}

void SDKAdapter::SetWithdrawGold() {
    const double gold = PlayerData::I().Gold();
    if (gold != ZyCurrencyMallModel::GameCoin()) ZyCurrencyMallModel::SetGameCoin(gold);
}

// This level goes to the currency mall. The points mall has a level of its own, which GamePass and
// DailyReset set.
void SDKAdapter::SetWithdrawSpin(int times) { ZyCurrencyMallModel::SetGameLevel(times); }

void SDKAdapter::TrackGameIn(int level) { SDKReport::TrackGameIn(level, nullptr); }

void SDKAdapter::TrackGamePass(int level) { SDKReport::TrackGamePass(level, nullptr); }

void SDKAdapter::TrackKeyEvent(const std::vector<std::string>& values) { SDKReport::TrackKeyEvent(values); }

void SDKAdapter::OpenBubbleBox() {
    BubbleModel::Instance().Show(engine::Vector3{kBubbleX, kBubbleY, 0.f}, LogListener(SceneType::BubbleBox));
}

void SDKAdapter::OpenFloatBox() { FloatModel::Instance().Show(LogListener(SceneType::FloatBox)); }

void SDKAdapter::RemoveBubbleBox() { BubbleModel::Instance().Remove(); }

void SDKAdapter::RemoveFloatBox() { FloatModel::Instance().Remove(); }

void SDKAdapter::OpenSignInView() {
    // The core's switch has no sign-in scene of its own (always off): the sign-in opens from the
    // core's start-up instead.
    if (SceneEntrance(SceneType::SignIn)) SignInModel::Instance().AutoShow(LogListener(SceneType::SignIn));
}

void SDKAdapter::OpenOfflineBox() {
    // Logged before the switch is asked, so the line appears even when the offline box stays
    // closed.
    GameLog::Log(kOfflineBoxLog);
    if (SceneEntrance(SceneType::OfflineBox)) OfflineBoxModel::Instance().AutoShow(LogListener(SceneType::OfflineBox));
}

void SDKAdapter::OpenScratchCard() { ScratchCardModel::Instance().Show(LogListener(SceneType::ScratchCard)); }

void SDKAdapter::OpenTurntable() { TurntableModel::Instance().Show(LogListener(SceneType::Turntable)); }

void SDKAdapter::OpenSlot() {
    // Before the login the wheel's switch is off: it refuses to open and the listener hears it.
    ZyNewWheelModel::Instance().Show(ExtendsListener(ExtendsViewListener::kNewWheelView));
}

// When this screen is destroyed, its listener calls SDKManager::GuideNewcomer; that link hangs on
// the kNewcomerView name passed here.
void SDKAdapter::OpenNewcomer() {
    ZyNewcomerWelfareModel::Instance().Show(ExtendsListener(ExtendsViewListener::kNewcomerView));
}

// A refusal reaches OpenPopupBox through the listener. That hook is empty in this game, so the log
// line is the only visible result.
void SDKAdapter::OpenNoviceTask() { NoviceTaskModel::Instance().Show(ExtendsListener(ExtendsViewListener::kNoviceTaskView)); }

void SDKAdapter::OpenGuessColor() {
    ZyGuessColorModel::Instance().Show(ExtendsListener(ExtendsViewListener::kGuessColorView));
}

void SDKAdapter::ShowDailyTaskGuide() {
    if (dailyTaskGuideShown) return;
    // Marked before the call, so a second call made while the guide is opening returns at once.
    // The flag is not stored, so the next run can show the guide again.
    dailyTaskGuideShown = true;
    DailyTaskModel::Instance().ShowGuideView(nullptr);
}

void SDKAdapter::AddNewcomer() {
    UserScoreStore::AddNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::game_level, 1);
}

void SDKAdapter::TrackLevel(std::string_view key, int level) {
    // The callbacks copy key into a string of their own, because a string_view does not keep the
    // caller's text alive until the report is answered.
    TrackModel::ReportEvent(key,
                            {{std::string(kTrackLevelKey), std::to_string(level)},
                             {std::string(kTrackSourceKey), std::string(kTrackSourceValue)}},
                            [key = std::string(key)] { GameLog::Log(kTrackLevelLog, key, kReportedLog); },
                            [key = std::string(key)] { GameLog::Log(kTrackLevelLog, key, kReportFailedLog); });
}

void SDKAdapter::ReportUserProfile() {
    TrackModel::ReportUserProfile({{std::string(kProfileKey), std::string(kProfileValue)}},
                                  [] { GameLog::Log(kProfileLog, kReportedLog); },
                                  [] { GameLog::Log(kProfileLog, kReportFailedLog); });
}

void SDKAdapter::GetAchieveData(std::function<void(int)> result) {
    auto shared = std::make_shared<std::function<void(int)>>(std::move(result));
    AchievementModel::Instance().GetData(
        false,
        [shared](const QoData_Achievement& reply) {
            const int level = reply.ads ? reply.ads->currentLevel : 0;
            const std::size_t steps = reply.config ? reply.config->scores.size() : 0;
            // Wraps the level into the current round of steps: with 5 steps, level 3 gives 3,
            // level 5 gives 0 and level 7 gives 2. Without steps the level is passed on as it is,
            // which also avoids a modulo by zero.
            const int step = steps > 0 ? level % static_cast<int>(steps) : level;
            if (*shared) (*shared)(step);
        },
        [shared](const std::string&) {
            if (*shared) (*shared)(0);
        });
}

void SDKAdapter::ShowAchieveReward(std::function<void()> result) {
    auto shared = std::make_shared<std::function<void()>>(std::move(result));
    AchievementModel::Instance().ReachReward(
        true,
        [shared](const QoData_Achievement& reply) {
            // The settlement is opened before result runs, so the caller continues with that
            // screen already requested. On failure result still runs, without a settlement, and
            // the caller is not left waiting.
            SettlementModel::Show(std::optional<QoDataCommon>(reply), SceneType::Achievement,
                                  LogListener(SceneType::Achievement));
            if (*shared) (*shared)();
        },
        [shared](const std::string&) {
            if (*shared) (*shared)();
        });
}

void SDKAdapter::AdRebate(std::function<void(float, float)> action) {
    AdRebateModel::ReqFinished([action = std::move(action)](const AdRebateInfo& info) {
        GameLog::Log(kAdRebateLog, info.addCoin, info.addBonus);
        if (action) action(static_cast<float>(info.addCoin), static_cast<float>(info.addBonus));
    });
}

void SDKAdapter::GetCoinConfigList() {
    ScoreSysModel::GetCoinConfigList([](const std::vector<SceneAdSdkCoinConfig>&) {}, [] {});
}

void SDKAdapter::GetUserCoinInfo() { ScoreSysModel::GetUserCoinInfo(kCoinSysCode, [](const SceneAdSdkCoinModel&) {}, [] {}); }

void SDKAdapter::GetUserCoinInfoSysCode() {
    ScoreSysModel::GetUserCoinInfoSysCode(kCoinSysCode, kCoinCode, [](const std::string&) {}, [] {});
}

void SDKAdapter::GenerateCoinSysCode() {
    ScoreSysModel::GenerateCoinSysCode(kCoinSysCode, [](const SceneAdSdkCoinConfig&) {}, [] {});
}

void SDKAdapter::AddUserScore() {
    ScoreSysModel::AddUserScore(kCoinSysCode, kCoinCode, kCoinBackup, kAddUserScoreAmount,
                                [](const SceneAdSdkCreditsModel&) {}, [] {});
}

void SDKAdapter::SubUserScore(int sysCodeIdx, std::string_view coinCode, double nCount, std::function<void()> success,
                              std::function<void()> fail) {
    const CoinCodes* currency = CurrencyAt(sysCodeIdx);
    // With an index outside the list neither success nor fail runs, so a caller must not wait for
    // an answer in that case.
    if (!currency) return;
    ScoreSysModel::SubUserScore(
        currency->sysCode, coinCode, kCoinBackup, nCount,
        [success = std::move(success)](const SceneAdSdkCreditsModel&) {
            if (success) success();
            // The scores are requested again after success has run, so the callback must not
            // expect refreshed scores yet.
            ScoreInfoSys::InitUserScoreInfo();
        },
        [fail = std::move(fail)] {
            if (fail) fail();
        });
}

// Gives a pointer into the configuration's own list: the caller does not own it and should use it
// at once rather than keep it. With two currencies, 0 and 1 are found, while -1 and 2 log a
// warning and give null.
const CoinCodes* SDKAdapter::CurrencyAt(int sysCodeIdx) {
    const auto& currencies = SDKConfig::Instance().currencyConfig;
    // The index comes from the screens' configuration: outside the list there is no currency.
    if (sysCodeIdx < 0 || static_cast<std::size_t>(sysCodeIdx) >= currencies.size()) {
        GameLog::LogWarning(kBadCurrencyIndexLog, sysCodeIdx);
        return nullptr;
    }
    return &currencies[static_cast<std::size_t>(sysCodeIdx)];
}

void SDKAdapter::AddChristmas() { ZyChristmasTaskModel::Instance().AddChristmasTaskLevel(); }

void SDKAdapter::OpenRateGuide() { RateGuideModel::OpenRateGuide(); }

void SDKAdapter::OpenBonusPool() {
    SDKExtendsReport::Report(SDKExtendsReportEvent::bonus_pool_entrance_click, std::nullopt);
    // The mask is taken away before the pool opens, so it does not stay over the new screen.
    // Without a GameUtil the pool still opens.
    if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
    ZyBonusPoolModel::Instance().Show(nullptr);
}

void SDKAdapter::Withdraw(int sysCodeIdx) {
    // Both mall indexes are handled before the list is consulted, so currencies configured at
    // positions 2 and 3 cannot be withdrawn here. SubUserScore has no such exception and reads the
    // same numbers as list positions.
    if (sysCodeIdx == kCurrencyMallIndex) {
        SDKExtendsReport::Report(SDKExtendsReportEvent::Current_Mall_entrance_click, std::nullopt);
        ZyCurrencyMallModel::Instance().Show(nullptr);
        return;
    }
    if (sysCodeIdx == kPointsMallIndex) {
        ZyPointsMallModel::Instance().Show(ExtendsListener(ExtendsViewListener::kPointsMallView));
        return;
    }
    if (const CoinCodes* currency = CurrencyAt(sysCodeIdx)) WithdrawModel::OpenWithdraw(currency->sysCode, {});
}

void SDKAdapter::AdPlay(std::string_view adPlacement, AdType adType, std::function<void()> success,
                        std::function<void()> fail) {
    // One play may report several events, such as a failure and then a close. The callbacks share
    // this record, and the first Finish decides the result.
    struct Outcome {
        bool settled = false;
        std::function<void()> success;
        std::function<void()> fail;
        void Finish(bool ok) {
            if (settled) return;
            // Set before the callback runs, so an event raised from inside success or fail finds
            // the play already settled.
            settled = true;
            if (ok && success) success();
            if (!ok && fail) fail();
        }
    };
    auto outcome = std::make_shared<Outcome>();
    outcome->success = std::move(success);
    outcome->fail = std::move(fail);
    // Only an advert reported as watched pays; the close ends the play either way.
    AdModel::Callbacks callbacks = AdModel::WatchedCallbacks([outcome] { outcome->Finish(false); },
                                                             [outcome](bool watched) { outcome->Finish(watched); });
    callbacks[adCallbackType::loadFail] = [adType, outcome] {
        // The toast is for rewarded adverts only, and only while the play is open. The test has to
        // come before Finish, which sets settled.
        if (adType == AdType::reward && !outcome->settled) {
            const std::string text = LocaleManager::t(kAdLoadFailKey, "", "", "");
            if (GameUtil* util = GameUtil::Instance())
                util->ShowToast(text);
            else
                GameLog::LogWarning(kNoToastHost, text);
        }
        outcome->Finish(false);
    };
    AdModel::Play(adPlacement, adType, BannerType::size_smart, std::move(callbacks));
}
