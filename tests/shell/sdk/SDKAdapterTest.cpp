#include "shell/sdk/SDKAdapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "engine/Prefs.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/time/GameTime.h"
#include "reward/core/FrameConst.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/TimeUtil.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "shell/GameUtil.h"
#include "shell/ShellTestUtil.h"
#include "shell/sdk/SDKManager.h"

namespace {

int firstCashEvents = 0;
double firstCashAmount = 0;
void OnFirstCash(double amount) {
    ++firstCashEvents;
    firstCashAmount = amount;
}

class SDKAdapterTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        firstCashEvents = 0;
        EventCenter::Register(GameEvents::kDiamondFirstUpdate, &OnFirstCash);
    }
    void TearDown() override {
        EventCenter::Unregister(GameEvents::kDiamondFirstUpdate, &OnFirstCash);
        ShellTest::TearDown();
    }
    // The host's answer to the last login.
    void AnswerLogin(bool ok, const LoginInfo& info = {}) {
        const auto calls = javaHost->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
        ASSERT_FALSE(calls.empty());
        std::string answer = engine::ScriptedHost::LastText(calls.back()) + "|";
        if (ok)
            answer += std::string(PlatformUtil::kSuccessStatus) + "|" + engine::JsonUtility::ToJson(info) +
                      R"(|{"prdid":"10001","signature":"s"})";
        else
            answer += std::string(PlatformUtil::kFailureStatus);
        gaming->SDKCallBack(answer);
    }
    static void LogIn(int balance, std::string currency = "USD", std::string country = "US") {
        LoginInfo login;
        login.configDto.gameScenesMap.Balance = balance;
        login.configDto.gameScenesMap.bonus_pool = 1;
        login.accountDto.currency = std::move(currency);
        login.accountDto.countryCode = std::move(country);
        FrameConst::loginInfo() = login;
    }
    static int Today() { return TimeUtil::DayOfYear(GameTime::GetRealDateTime()); }
};

TEST_F(SDKAdapterTest, InitSDKSetsTheRateListensStartsTheClockAndResetsTheDayBeforeTheLoginAnswers) {
    engine::Prefs::SetInt(SDKAdapter::kLastDayOfYearKey, 1);
    engine::Prefs::SetInt(SDKAdapter::kDayLevelCountKey, 9);
    UserScoreStore::SetGameLevel(9);
    ZyCurrencyMallModel::SetGameCoinRate(1);
    std::vector<std::string> heard;
    SDKAdapter::InitSDK([&] { heard.push_back(SDKAdapter::HasInit() ? "success:in" : "success:out"); },
                        [&] { heard.push_back("fail"); });
    EXPECT_EQ(ZyCurrencyMallModel::GameCoinRate(), SDKAdapter::kGameCoinRate);
    EXPECT_EQ(javaHost->CallsTo(PlatformUtilAndroid::kSDKInitMethod).size(), 1u);
    // A stored day other than today: the count and the malls' level start again.
    EXPECT_EQ(engine::Prefs::GetInt(SDKAdapter::kLastDayOfYearKey), Today());
    EXPECT_EQ(engine::Prefs::GetInt(SDKAdapter::kDayLevelCountKey), 0);
    EXPECT_EQ(UserScoreStore::GameLevel(), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(SDKAdapter::HasInit());

    // Both listeners are on before any answer.
    ZyCurrencyMallModel::SetGameCoin(4321);
    EXPECT_EQ(PlayerData::I().Gold(), 4321);
    UserScoreStore::scoreListener().Invoke(2.5, 0.0);
    EXPECT_EQ(PlayerData::I().Diamond(), 2.5f);

    AnswerLogin(true);
    // The caller hears of the login before HasInit turns true.
    EXPECT_EQ(heard, std::vector<std::string>{"success:out"});
    EXPECT_TRUE(SDKAdapter::HasInit());
}

TEST_F(SDKAdapterTest, AFailedLoginRunsFailLogsAndLeavesTheAdapterLoggedOut) {
    engine::LogCapture log;
    std::vector<std::string> heard;
    SDKAdapter::InitSDK([&] { heard.push_back("success"); }, [&] { heard.push_back("fail"); });
    AnswerLogin(false);
    EXPECT_EQ(heard, std::vector<std::string>{"fail"});
    EXPECT_FALSE(SDKAdapter::HasInit());
    EXPECT_TRUE(log.Contains(SDKAdapter::kLoginFailed));
    EXPECT_TRUE(SDKAdapter::AuditMode());
}

TEST_F(SDKAdapterTest, CoinsFollowEachOtherBothWaysAndEqualValuesWriteNothing) {
    SDKAdapter::InitSDK({}, {});
    int goldWrites = 0;
    auto goldToken = PlayerData::I().OnGoldChange.Subscribe([&](double) { ++goldWrites; });
    int mallWrites = 0;
    auto mallToken = ZyCurrencyMallModel::scoreSyncListener().Subscribe([&](double) { ++mallWrites; });

    ZyCurrencyMallModel::SetGameCoin(500);  // the reward layer's copy changes: the game follows
    EXPECT_EQ(PlayerData::I().Gold(), 500);
    EXPECT_EQ(goldWrites, 1);
    ZyCurrencyMallModel::SetGameCoin(500);  // the same value again (the login's push): no write
    EXPECT_EQ(goldWrites, 1);

    PlayerData::I().SetGold(750);  // the game's gold changes: the copy follows
    mallWrites = 0;
    SDKAdapter::SetWithdrawGold();
    EXPECT_EQ(ZyCurrencyMallModel::GameCoin(), 750);
    EXPECT_EQ(mallWrites, 1);
    SDKAdapter::SetWithdrawGold();
    EXPECT_EQ(mallWrites, 1);
    PlayerData::I().OnGoldChange.Unsubscribe(goldToken);
    ZyCurrencyMallModel::scoreSyncListener().Unsubscribe(mallToken);
}

TEST_F(SDKAdapterTest, TheFirstCashScoreRaisesTheCashEventOnceAndLaterBonusesMayOpenTheBonusGuide) {
    auto* util = host->gameObject()->AddComponent<GameUtil>();
    auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    sdk->mBonus = engine::GameObject::CreateWith<engine::RectTransform>("Bonus");
    LogIn(1);
    SDKAdapter::DiamondUpdate(3.25, 4);
    EXPECT_EQ(firstCashEvents, 1);
    EXPECT_EQ(firstCashAmount, 3.25);
    EXPECT_EQ(PlayerData::I().Diamond(), 3.25f);
    EXPECT_EQ(PlayerData::I().Bonus(), 4.f);
    EXPECT_EQ(SDKAdapter::CashAmount(), 3.25f);
    EXPECT_EQ(SDKAdapter::BonusAmount(), 4.f);
    EXPECT_EQ(PlayerData::I().BonusGuide(), 0) << "not on the first change";

    PlayerData::I().SetBonus(0);
    struct Case {
        const char* name;
        int balance;
        bool poolOn;
        double bonus;
        int bonusGuide;
    } cases[] = {
        {"balance 2", 2, true, 1, 0},
        {"pool off", 1, false, 1, 0},
        {"no bonus", 1, true, 0, 0},
        {"all on", 1, true, 1, 1},
    };
    for (const Case& c : cases) {
        PlayerData::I().SetBonus(0);
        PlayerData::I().SetBonusGuide(0);
        LogIn(c.balance);
        FrameConst::loginInfo()->configDto.gameScenesMap.bonus_pool = c.poolOn ? 1 : 0;
        SDKAdapter::DiamondUpdate(5, c.bonus);
        EXPECT_EQ(PlayerData::I().BonusGuide(), c.bonusGuide) << c.name;
        EXPECT_EQ(PlayerData::I().Bonus(), static_cast<float>(c.bonus)) << c.name;
    }
    EXPECT_EQ(util->GetCurGuide(), SDKManager::kBonusGuide);
    EXPECT_EQ(firstCashEvents, 1);
}

TEST_F(SDKAdapterTest, TheDailyLevelCountStartsAtOneOnANewDayAndBecomesTheMallsLevel) {
    SDKAdapter::InitSDK({}, {});
    SDKAdapter::GamePass();
    SDKAdapter::GamePass();
    EXPECT_EQ(SDKAdapter::DayLevelCount(), 2);
    EXPECT_EQ(UserScoreStore::GameLevel(), 2);
    EXPECT_EQ(engine::Prefs::GetInt(SDKAdapter::kDayLevelCountKey), 2);
    GameTime::SetServerTime(foundationtest::kMar6Utc + GameTime::kMsPerDay);  // the next day
    SDKAdapter::GamePass();
    EXPECT_EQ(SDKAdapter::DayLevelCount(), 1);
    EXPECT_EQ(UserScoreStore::GameLevel(), 1);
    EXPECT_EQ(engine::Prefs::GetInt(SDKAdapter::kLastDayOfYearKey), Today());
}

TEST_F(SDKAdapterTest, SwitchesFollowTheLoginsBalanceAndCurrency) {
    EXPECT_EQ(SDKAdapter::BalanceStatus(), 0);
    EXPECT_TRUE(SDKAdapter::AuditMode());
    EXPECT_FALSE(SDKAdapter::IsUSD());
    struct Case {
        int balance;
        bool audit;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        LogIn(c.balance);
        EXPECT_EQ(SDKAdapter::BalanceStatus(), c.balance);
        EXPECT_EQ(SDKAdapter::AuditMode(), c.audit) << c.balance;
    }
    EXPECT_FALSE(SDKAdapter::IsUSD()) << "login information alone is not a login";
    SDKAdapter::InitSDK({}, {});
    LoginInfo info;
    info.accountDto.currency = "usd";
    AnswerLogin(true, info);
    EXPECT_TRUE(SDKAdapter::IsUSD());
}

TEST_F(SDKAdapterTest, MoneyTextsTakeTheAccountsStyleOnlyOnceLoggedIn) {
    LogIn(1, "IDR", "ID");
    EXPECT_EQ(SDKAdapter::GetCurrencyString(2345678), "2.34M") << "login information alone is not a login";
    EXPECT_TRUE(SDKAdapter::IsIDLanguage());
    SDKAdapter::InitSDK({}, {});
    LoginInfo info;
    info.accountDto.currency = "IDR";
    AnswerLogin(true, info);
    EXPECT_EQ(SDKAdapter::GetCurrencyString(2345678), "2,34jt");
}

TEST_F(SDKAdapterTest, CashOutOpensThePlatformWithdrawalOfAConfiguredCurrencyOnly) {
    auto& currencies = SDKConfig::Instance().currencyConfig;
    const auto saved = currencies;
    currencies.clear();
    currencies.push_back(CoinCodes{"cash", "Cash", nullptr});
    engine::LogCapture log;
    for (int index : {-1, 1, 2, 3, 7}) SDKAdapter::Withdraw(index);
    EXPECT_TRUE(javaHost->CallsTo(PlatformUtilAndroid::kOpenWithdrawMethod).empty());
    EXPECT_TRUE(log.Contains(SDKAdapter::kBadCurrencyIndexLog));
    SDKAdapter::Withdraw(0);
    const auto calls = javaHost->CallsTo(PlatformUtilAndroid::kOpenWithdrawMethod);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]), "cash");
    currencies = saved;
}

TEST_F(SDKAdapterTest, ASubtractionFromAnUnconfiguredCurrencySendsNothing) {
    auto& currencies = SDKConfig::Instance().currencyConfig;
    const auto saved = currencies;
    currencies = {CoinCodes{"cash", "Cash", nullptr}};
    int answers = 0;
    for (int index : {-1, 1, 5}) SDKAdapter::SubUserScore(index, "coin", 10, [&] { ++answers; }, [&] { ++answers; });
    EXPECT_TRUE(javaHost->CallsTo(PlatformUtilAndroid::kSubUserScoreMethod).empty());
    EXPECT_EQ(answers, 0);
    SDKAdapter::SubUserScore(0, "coin", 10, [&] { ++answers; }, [&] { ++answers; });
    const auto calls = javaHost->CallsTo(PlatformUtilAndroid::kSubUserScoreMethod);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args[0]), "cash");
    currencies = saved;
}

TEST_F(SDKAdapterTest, AnAdvertPaysOnlyWhenReportedWatchedAndEveryOtherEndFails) {
    struct Case {
        std::vector<const char*> answers;
        std::optional<bool> result;  // none: still pending
    } cases[] = {
        {{"loadShow", "willShow", "playFinish", "close"}, true},
        {{"rewardFinish", "close", "close"}, true},
        {{"loadShow", "close"}, false},  // closed early: not watched
        {{"willShowFail"}, false},
        {{"willShowFail", "playFinish", "close"}, false},
        {{"loadFail", "close"}, false},
        {{"loadShow", "willShow", "click"}, std::nullopt},
    };
    for (const Case& c : cases) {
        int successes = 0;
        int failures = 0;
        SDKAdapter::AdPlay("Refill", AdType::reward, [&] { ++successes; }, [&] { ++failures; });
        for (const char* answer : c.answers) AnswerAd(answer);
        const std::string name = c.answers.front();
        EXPECT_LE(successes + failures, 1) << name;
        if (!c.result) {
            EXPECT_EQ(successes + failures, 0) << name;
        } else {
            EXPECT_EQ(successes, *c.result ? 1 : 0) << name;
            EXPECT_EQ(failures, *c.result ? 0 : 1) << name;
        }
    }
}

}  // namespace

#ifndef NDEBUG
namespace {

class SDKAdapterCountryTest : public SDKAdapterTest {
protected:
    void SetUp() override {
        SDKAdapterTest::SetUp();
        fake = std::make_shared<engine::FakeHttpTransport>();
        engine::HttpClient::SetTransport(fake);
    }
    void TearDown() override {
        engine::HttpClient::SetTransport(nullptr);
        SDKAdapterTest::TearDown();
    }
    static std::string CountryUrl() { return FrameConst::AccountServerHost() + std::string(SDKAdapter::kCountryPath); }
    std::shared_ptr<engine::FakeHttpTransport> fake;
};

TEST_F(SDKAdapterCountryTest, TheAccountMovesOnlyWhenTheServerAgreesThenTheGameLogsInAgain) {
    engine::LogCapture log;
    SDKAdapter::ChangeCountryCode();  // not logged in: nothing is sent
    EXPECT_TRUE(fake->Sent().empty());
    SDKAdapter::InitSDK({}, {});
    LoginInfo info;
    info.accountDto.userId = 42;
    info.accountDto.countryCode = "BR";
    AnswerLogin(true, info);
    struct Case {
        const char* name;
        std::string body;
        std::string country;
        std::size_t logins;
    } cases[] = {
        {"refused", R"({"status":4001,"message":"not yours"})", "BR", 1},
        {"malformed", "not json", "BR", 1},
        {"status of the wrong type", R"({"status":"0"})", "BR", 1},
        {"agreed", R"({"status":0,"data":{"countryCode":"ID"}})", "ID", 2},
    };
    for (const Case& c : cases) {
        fake->ClearScripts();
        fake->Script(engine::HttpTexts::kGet, CountryUrl(), engine::FakeHttpTransport::Reply::Ok(c.body));
        SDKAdapter::ChangeCountryCode();
        Step(3);
        EXPECT_EQ(FrameConst::loginInfo()->accountDto.countryCode, c.country) << c.name;
        EXPECT_EQ(javaHost->CallsTo(PlatformUtilAndroid::kSDKInitMethod).size(), c.logins) << c.name;
        ASSERT_FALSE(fake->Sent().empty());
        EXPECT_EQ(fake->Sent().back().url, CountryUrl() + "?test=1&userId=42&countryCode=ID") << c.name;
    }
    EXPECT_TRUE(log.Contains(std::string(SDKAdapter::kCountryRefusedLog) + " not yours"));
}

}  // namespace
#endif

namespace {

// Moving an account to another country is a development tool only.
template <class T>
constexpr bool kHasChangeCountryCode = requires { T::ChangeCountryCode(); };
#ifdef NDEBUG
static_assert(!kHasChangeCountryCode<SDKAdapter>);
#else
static_assert(kHasChangeCountryCode<SDKAdapter>);
#endif

}  // namespace
