/*
 * These tests cover the login and what follows from it. SDKInit sends the login settings to the
 * scripted host, and the answer, made of a status, the login JSON and an optional header text,
 * decides which callback runs. A success is reported, kept in FrameConst, used to set the server
 * clock and the currency, and followed by configuration requests. The session is static, so logins
 * within one test build on each other unless Restart creates a new world. The remaining tests
 * cover the daily reset of scene levels, the scene switches and LoginAgain.
 */
#include "reward/core/ZySDK.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/NetUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKReport.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/TimeUtil.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/scratch/ScratchCardModel.h"
#include "reward/features/slot/SlotModel.h"

namespace {

using Android = PlatformUtilAndroid;
using Json = nlohmann::json;
using engine::HttpTexts;

// 2023-11-14 22:13:20.789 UTC
constexpr std::int64_t kServerMs = 1700000000789;

// The currency and symbol hold texts that no currency table would give, so a test can tell whether
// the login replaced them or left them as sent.
std::string LoginJson(const std::string& countryCode = "br", int clientJson = 0) {
    LoginInfo info;
    info.accountDto.userId = 42;
    info.accountDto.countryCode = countryCode;
    info.accountDto.currency = "host-currency";
    info.accountDto.symbol = "host-symbol";
    info.accountDto.currentTimeStamp = kServerMs;
    info.configDto.gameScenesMap.Openbox__offline = 1;
    // With 1 here the login also fetches the configuration at NetUtils::kConfigPath; with 0 it
    // does not.
    info.configDto.gameScenesMap.client_json = clientJson;
    return engine::JsonUtility::ToJson(info);
}

class ZySDKTest : public rewardtest::RewardNetTest {
protected:
    // Starts a login that records what it heard.
    void Init(bool isAutoInitScoreInfo = false) {
        // Both callbacks write to heard, so a missing, doubled or wrong callback shows in one
        // comparison.
        ZySDK::SDKInit(
            [this](const LoginInfo& info) {
                heard.push_back("success");
                successInfo = info;
            },
            [this] { heard.push_back("fail"); }, isAutoInitScoreInfo);
    }
    // The host's answer to the last login call.
    void AnswerLogin(const std::string& answer) {
        const auto calls = host->CallsTo(Android::kSDKInitMethod);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(calls.empty());
        // The newest login is answered by its own id, so a test can log in several times in a row.
        gaming->SDKCallBack(engine::ScriptedHost::LastText(calls.back()) + "|" + answer);
    }
    std::vector<Json> LoginReports() const { return Reports(SDKReportEvent::login); }
    // A new run: a fresh world, host and transport.
    void Restart() {
        // The fixture object itself lives on, so the world is torn down and set up by hand, and
        // heard, which belongs to the object, is cleared separately.
        TearDown();
        SetUp();
        heard.clear();
    }

    std::optional<LoginInfo> successInfo;
};

TEST_F(ZySDKTest, ASuccessAnswerReportsFirstThenStoresTheSessionSyncsTheClockAndSetsTheCurrency) {
    // The report goes out before anything is stored.
    std::vector<bool> loggedInAtReport;
    // The handler runs while the report is being sent, so it sees the session as it is at that
    // moment.
    host->OnCall(Android::kReportEventMethod, [&loggedInAtReport](const engine::ScriptedHost::Call&) -> JavaValue {
        loggedInAtReport.push_back(FrameConst::loginInfo().has_value());
        return {};
    });
    Init();
    const auto calls = host->CallsTo(Android::kSDKInitMethod);
    ASSERT_EQ(calls.size(), 1u);
    // The host gets the login settings as JSON.
    EXPECT_EQ(Json::parse(std::get<std::string>(calls[0].args[0]))["prdid"], SDKConfig::Instance().loginConfig.prdid);
    // The time between the request and its answer becomes the interval in the report, sent as the
    // text "1.5".
    clock->AdvanceSeconds(1.5);
    AnswerLogin("1|" + LoginJson() + "|{\"prdid\":\"10001\",\"signature\":\"s\"}");
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    EXPECT_EQ(loggedInAtReport, std::vector<bool>{false});
    const auto reports = LoginReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Json{{"interval", "1.5"}, {"is_success", "1"}}));

    ASSERT_TRUE(FrameConst::loginInfo());
    const AccountDto& account = FrameConst::loginInfo()->accountDto;
    EXPECT_EQ(account.userId, 42);
    EXPECT_EQ(account.countryCode, "br");  // looked up in upper case, kept as sent
    EXPECT_EQ(account.currency, "BRL");
    EXPECT_EQ(account.symbol, "R$");
    // The success callback gets the login after the currency was replaced, not the text the host
    // sent.
    EXPECT_EQ(successInfo->accountDto.currency, "BRL");
    // The third field is kept word for word as the header.
    EXPECT_EQ(*FrameConst::AdHeader(), "{\"prdid\":\"10001\",\"signature\":\"s\"}");
    // Milliseconds become whole seconds.
    EXPECT_EQ(TimeMgr::Instance().NowTime().Format("yyyy-MM-dd HH:mm:ss.fff"), "2023-11-14 22:13:20.000");
    // The login JSON turned this switch on, and the scene is open only because the login is now
    // stored.
    EXPECT_TRUE(ZySDK::SceneEntrance(SceneType::OfflineBox));
}

TEST_F(ZySDKTest, AnswerShapesTakeTheirPaths) {
    // An empty heard list means that neither callback ran, and an empty reportedSuccess list means
    // that no report was sent.
    struct Case {
        const char* name;
        std::string answer;
        std::vector<std::string> heard;
        bool loggedIn;
        std::vector<std::string> reportedSuccess;
    };
    const std::vector<Case> cases = {
        {"failure", "0", {"fail"}, false, {"0"}},
        {"failure with fields", "0|{}|{}", {"fail"}, false, {"0"}},
        {"other status", "2|" + LoginJson(), {}, false, {}},
        {"empty answer", "", {}, false, {}},
        // A success without readable login information is a failed login.
        {"success alone", "1", {"fail"}, false, {"0"}},
        {"success with an empty field", "1|", {"fail"}, false, {"0"}},
        {"success with no JSON", "1|not json|{}", {"fail"}, false, {"0"}},
        {"success with an array", "1|[1,2]|{}", {"fail"}, false, {"0"}},
        {"success with wrong types",
         "1|{\"accountDto\":{\"userId\":\"x\",\"countryCode\":\"US\"}}",
         {"success"},
         true,
         {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session outlives a login, so without a new world a success in one case would make
        // the next case look logged in.
        Restart();
        engine::LogCapture log;
        Init();
        AnswerLogin(c.answer);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(FrameConst::loginInfo().has_value(), c.loggedIn);
        std::vector<std::string> reported;
        for (const Json& report : LoginReports()) reported.push_back(report["is_success"]);
        EXPECT_EQ(reported, c.reportedSuccess);
        if (c.loggedIn) {
            EXPECT_EQ(FrameConst::loginInfo()->accountDto.userId, 0);  // the wrong member keeps its default
            // Only the member with the wrong type is lost. The country code next to it is still
            // read and gives USD.
            EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "USD");
        }
    }
}

TEST_F(ZySDKTest, ALoginWithTwoFieldsKeepsTheEarlierHeaderAndAFailureKeepsTheSession) {
    Init();
    AnswerLogin("1|" + LoginJson() + "|{\"h\":1}");
    Init();
    // Without a third field the header of the first login stays, while the account is replaced.
    AnswerLogin("1|" + LoginJson("MX"));
    EXPECT_EQ(*FrameConst::AdHeader(), "{\"h\":1}");
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "MXN");
    Init();
    // A failed login calls the failure callback but leaves the stored account as it was.
    AnswerLogin("0");
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "MXN");
    // A country without an entry keeps what the host sent.
    Init();
    AnswerLogin("1|" + LoginJson("ZZ"));
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "host-currency");
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.symbol, "host-symbol");
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "success", "fail", "success"}));
}

TEST_F(ZySDKTest, TheFirstStartDayIsWrittenOnTheFirstInitOnly) {
    clock->SetUtcMs(DateTime::FromFields(2021, 3, 6, 12, 0, 0, 0, DateTimeKind::Utc).ToUnixMs());
    Init();
    // 6 March 2021 is day 31 + 28 + 6 = 65.
    EXPECT_EQ(engine::Prefs::GetInt(ZySDK::kFirstStartDayKey), 65);
    clock->SetUtcMs(DateTime::FromFields(2022, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc).ToUnixMs());
    // The second start falls on day 182, but the key already exists and keeps 65.
    Init();
    EXPECT_EQ(engine::Prefs::GetInt(ZySDK::kFirstStartDayKey), 65);
}

TEST_F(ZySDKTest, TheDailyResetComparesOnlyTheDayOfTheYearOfTheServerClock) {
    // The daily reset has to reach all seven models, so they are set and summed together.
    const auto setAll = [](int value) {
        FloatModel::Instance().SetCurrentLevel(value);
        BubbleModel::Instance().SetCurrentLevel(value);
        PopupBoxModel::Instance().SetCurrentLevel(value);
        SlotModel::Instance().SetCurrentLevel(value);
        ScratchCardModel::Instance().SetCurrentLevel(value);
        OfflineBoxModel::Instance().SetCurrentLevel(value);
        ZyNewWheelModel::Instance().SetCurrentLevel(value);
    };
    const auto sum = [] {
        return FloatModel::Instance().currentLevel() + BubbleModel::Instance().currentLevel() +
               PopupBoxModel::Instance().currentLevel() + SlotModel::Instance().currentLevel() +
               ScratchCardModel::Instance().currentLevel() + OfflineBoxModel::Instance().currentLevel() +
               ZyNewWheelModel::Instance().currentLevel();
    };
    const auto syncTo = [](int year, int month, int day) {
        // The reset takes its day from the server clock, so each step synchronises it first.
        TimeMgr::Instance().SyncTime(DateTime::FromFields(year, month, day, 9));
    };
    setAll(3);
    syncTo(2023, 3, 1);
    ZySDK::ResetSceneCurrentLevel();
    EXPECT_EQ(sum(), 0);
    // 1 March 2023 is day 31 + 28 + 1 = 60. The reset stores it and compares the next day with it.
    EXPECT_EQ(engine::Prefs::GetInt(ZySDK::kLastResetDayKey), 60);
    setAll(2);
    ZySDK::ResetSceneCurrentLevel();  // the same day: kept
    // Seven models at level 2 give 14, so the second call on the same day reset none of them.
    EXPECT_EQ(sum(), 14);
    syncTo(2024, 2, 29);  // day 60 of a leap year, a year later: not a new day by this test
    ZySDK::ResetSceneCurrentLevel();
    EXPECT_EQ(sum(), 14);
    // 1 March 2024 is day 61, because February has 29 days. It differs from the stored 60, so the
    // levels are reset.
    syncTo(2024, 3, 1);
    ZySDK::ResetSceneCurrentLevel();
    EXPECT_EQ(sum(), 0);
}

TEST_F(ZySDKTest, OnlySixScenesHaveASwitchAndNoneIsOnBeforeTheLogin) {
    GameScenesMap all;
    all.LuckyScratch = all.Slot = all.Checkin = all.LuckyWheel = all.Openbox__bubble = all.Openbox__popup =
        all.Openbox__offline = all.Openbox__float = all.Balance = all.Achievement = 1;
    // The switches come from the stored login, so without one a scene is closed.
    EXPECT_FALSE(ZySDK::SceneEntrance(SceneType::Slot));
    LogIn(all);
    for (SceneType on : {SceneType::FloatBox, SceneType::BubbleBox, SceneType::PopupBox, SceneType::OfflineBox,
                         SceneType::Slot, SceneType::ScratchCard}) {
        EXPECT_TRUE(ZySDK::SceneEntrance(on)) << SceneTypeName(on);
    }
    // Balance and Achievement are 1 in the map as well, yet their scenes stay closed, because
    // SceneEntrance reads a switch for only six scenes.
    for (SceneType off : {SceneType::SignIn, SceneType::Turntable, SceneType::Loading, SceneType::Balance,
                          SceneType::Achievement, SceneType::None}) {
        EXPECT_FALSE(ZySDK::SceneEntrance(off)) << SceneTypeName(off);
    }
    all.Slot = 2;  // only 1 is on
    // The changed map takes effect only through a new login.
    LogIn(all);
    EXPECT_FALSE(ZySDK::SceneEntrance(SceneType::Slot));
}

TEST_F(ZySDKTest, LoginAgainHandsOverTheLoginAndChangesNoSession) {
    Init();
    AnswerLogin("1|" + LoginJson() + "|{\"h\":1}");
    // No frame runs until the clock is compared again, so the two times are equal unless
    // LoginAgain synchronises the clock.
    const DateTime clockBefore = TimeMgr::Instance().NowTime();
    std::vector<std::string> again;
    // Each use sends a request of its own and answers that one, so the outcomes do not mix.
    const auto ask = [&again, this](const std::string& answer) {
        ZySDK::LoginAgain([&again](const LoginInfo& info) { again.push_back(std::to_string(info.accountDto.userId)); },
                          [&again] { again.push_back("fail"); });
        gaming->SDKCallBack(engine::ScriptedHost::LastText(host->CallsTo(Android::kLoginAgainMethod).back()) + "|" +
                            answer);
    };
    // The user id and the time stamp both differ from the session, so storing either of them would
    // show in the checks below.
    ask(R"(1|{"accountDto":{"userId":7,"currentTimeStamp":5000}})");
    ask("0");
    ask("3");
    ask("1");
    // Four answers give three entries: status 3 calls neither callback, and a success without
    // login data counts as a failure.
    EXPECT_EQ(again, (std::vector<std::string>{"7", "fail", "fail"}));
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.userId, 42);
    EXPECT_EQ(*FrameConst::AdHeader(), "{\"h\":1}");
    EXPECT_EQ(TimeMgr::Instance().NowTime(), clockBefore);
    EXPECT_EQ(LoginReports().size(), 1u);  // only the first login reported

    engine::LogCapture log;
    bool called = false;
    // The request only writes a log line here. The callback is not called, not even after two more
    // frames.
    ZySDK::RequestIDFA([&called](const std::string&) { called = true; });
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(Android::kRequestIDFALog));
}

TEST_F(ZySDKTest, AfterTheLoginTheConfigurationsAreFetchedAndTheOfflineBoxAsked) {
    // The server's client_json and the automatic offline box are switched together, so the loop
    // covers both off and both on.
    for (int clientJson : {0, 1}) {
        SCOPED_TRACE(clientJson);
        Restart();
        SDKConfig::Instance().sceneCfg.isAutoPopOfflineBox = clientJson == 1;
        Init();
        AnswerLogin("1|" + LoginJson("BR", clientJson) + "|{}");
        EXPECT_EQ(heard.back(), "success");
        const std::string server = FrameConst::ServerHost();
        // The scene configuration is fetched once in both runs, even when the start-up and the
        // offline box both ask for it.
        EXPECT_EQ(SentTo(server + std::string(EnterSDKConfigManager::kScenePath)), 1u);
        // The number of requests equals the flag: none for 0, one for 1.
        EXPECT_EQ(SentTo(server + std::string(NetUtils::kConfigPath)), static_cast<std::size_t>(clientJson));
        // The offline box asked the scene configuration too, and waits with the start-up on one fetch.
        EXPECT_EQ(EnterSDKConfigManager::Instance().onFinish.size(), clientJson == 1 ? 2u : 1u);
    }
}

}  // namespace
