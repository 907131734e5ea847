/*
 * Drives the developer test panel against a fake HTTP transport and a scripted host, then judges
 * it by what it leaves behind: captured log lines, sent requests, host calls and widget text. Most
 * cases follow one path: build a panel, put login and configuration into shared singletons, press
 * a button or end an edit, run some frames, then read the results. Scripts for the transport have
 * to be in place before the button that uses them. Because log and host calls accumulate, cases
 * that count or look for a fresh entry clear them first.
 */
#include "reward/core/devtools/SdkTestPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "reward/extensions/luckydraw/ZyLuckyDrawPhoneModel.h"
#include "engine/Prefs.h"
#include "engine/net/HttpTexts.h"
#include "reward/core/DoubleExtensions.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/SDKReport.h"
#include "reward/core/ScoreInfoSys.h"
#include "reward/core/devtools/ConsoleMask.h"
#include "reward/core/devtools/GuideChainViewListener.h"
#include "reward/core/devtools/LoggingViewListener.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/promo/ZyAnnounceModel.h"
#include "reward/extensions/promo/ZyWeMediaAdModel.h"
#include "reward/features/achievement/AchievementModel.h"

namespace {

using engine::HttpTexts;
using Reply = engine::FakeHttpTransport::Reply;

// The base class's SetUp runs before the currency list is replaced. That list belongs to a
// singleton, so it is cleared first to keep entries from an earlier test out of the index-based
// cases.
class SdkTestPanelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        auto& currencies = SDKConfig::Instance().currencyConfig;
        currencies.clear();
        // The order matters: index 0 is "cash" and index 1 is "coin". Tests rely on this, for
        // example Withdraw(1) must send "coin" and Withdraw(2) must miss.
        for (const char* code : {"cash", "coin"}) {
            CoinCodes entry;
            entry.sysCode = code;
            currencies.push_back(entry);
        }
    }
    // Wires by hand the references the panel needs, then runs one frame, so that frame already
    // finds every field set here. AchievementView stays unset; the achievement test creates it
    // itself. Each call makes another panel, so a test that wants a fresh one destroys the
    // previous one first.
    SdkTestPanel* Panel() {
        auto* root = engine::GameObject::Create("SdkTestPanel");
        auto* panel = root->AddComponent<SdkTestPanel>();
        for (auto* field : {&panel->cashTxt, &panel->coinTxt, &panel->diamondTxt, &panel->currentCoinTxt, &panel->userIdText})
            *field = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
        panel->offlineInternal = engine::GameObject::Create("Offline", root->transform())->AddComponent<engine::InputField>();
        panel->countryInput = engine::GameObject::Create("Country", root->transform())->AddComponent<engine::InputField>();
        panel->newAccountToggle = engine::GameObject::Create("New", root->transform())->AddComponent<engine::Toggle>();
        panel->languagesDropdown = engine::GameObject::Create("Languages", root->transform())->AddComponent<engine::Dropdown>();
        panel->AchievementEntrance = engine::GameObject::Create("Achievement", root->transform());
        Frames(1);
        return panel;
    }
    // Mimics a user finishing an edit. The text is stored first without a notification, then the
    // end-edit event fires once with the same text, so a handler sees one value whether it reads
    // the field or its argument.
    static void EndEdit(engine::InputField* field, const std::string& text) {
        field->SetTextWithoutNotify(text);
        field->onEndEdit.Invoke(text);
    }
    // The account fields and the header are written after LogIn, on top of the login it set up.
    // The Balance switch is the only one this helper sets, which lets a test refuse withdrawals
    // while still being logged in.
    static void LogInAs(std::int64_t userId, const std::string& country, bool balanceOn = true) {
        GameScenesMap switches;
        switches.Balance = balanceOn ? 1 : 0;
        LogIn(switches);
        FrameConst::loginInfo()->accountDto.userId = userId;
        FrameConst::loginInfo()->accountDto.countryCode = country;
        FrameConst::AdHeader() = kHeader;
    }
    // Matches by prefix, because rfind with position 0 can only succeed at the start of the
    // string. A request for url + "?test=1" is therefore found by its bare url. Copies are
    // returned, so the result does not change when later frames send more.
    std::vector<engine::HttpRequest> SentStarting(const std::string& url) const {
        std::vector<engine::HttpRequest> out;
        for (const auto& request : fake->Sent())
            if (request.url.rfind(url, 0) == 0) out.push_back(request);
        return out;
    }
    engine::LogCapture log;
};

// Both listeners write "name: step" lines, with the failure reason appended to OnFail. The guide
// listener also reacts to its own name: only the novice task's name turns a failure into a popup
// box.
TEST_F(SdkTestPanelTest, ListenersLogEveryStepAndAFailedNoviceTaskOpensThePopupBox) {
    LoggingViewListener logging("Slot");
    struct Case {
        std::function<void()> step;
        std::string line;
    };
    const std::vector<Case> cases{{[&] { logging.OnShow(); }, "Slot: OnShow"},
                                  {[&] { logging.OnOpen(); }, "Slot: OnOpen"},
                                  {[&] { logging.OnFail("busy"); }, "Slot: OnFail busy"},
                                  {[&] { logging.OnHide(); }, "Slot: OnHide"},
                                  {[&] { logging.OnDestroy(); }, "Slot: OnDestroy"}};
    for (const auto& c : cases) {
        // Without clearing, a line from an earlier case could satisfy the check for this one.
        log.Clear();
        c.step();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }

    GameScenesMap switches;
    // The popup switch is on for both guide listeners below, so the name is the only thing that
    // differs between the silent failure and the one that sends a request.
    switches.Openbox__popup = 1;
    LogIn(switches);
    FrameConst::AdHeader() = kHeader;
    GuideChainViewListener other("Slot");
    other.OnFail("none");
    Frames(1);
    EXPECT_TRUE(fake->Sent().empty());
    GuideChainViewListener novice(std::string(GuideChainViewListener::kNoviceTaskName));
    novice.OnFail("off");
    Frames(1);
    EXPECT_TRUE(log.Contains("NoviceTask: OnFail off"));
    EXPECT_FALSE(fake->Sent().empty());  // the popup box asks for its configuration
}

TEST_F(SdkTestPanelTest, BalanceListenersWriteTheirTextsAndStopWithThePanel) {
    auto* panel = Panel();
    ScoreInfoSys::UpdateScore("cash", 12.5);
    ScoreInfoSys::UpdateScore("coin", 3);
    // A code that is neither "cash" nor "coin". The checks below still expect 12.5 and 3, so an
    // unknown code must not spill into either text.
    ScoreInfoSys::UpdateScore("other", 99);
    UserScoreStore::UpdateScore(7, 0);
    ZyCurrencyMallModel::SetGameCoin(2000);
    EXPECT_EQ(panel->cashTxt->text(), DoubleExtensions::ToCurrencyString(12.5, true));
    EXPECT_EQ(panel->coinTxt->text(), DoubleExtensions::ToCurrencyString(3, true));
    EXPECT_EQ(panel->diamondTxt->text(), DoubleExtensions::ToCurrencyString(7, true));
    EXPECT_EQ(panel->currentCoinTxt->text(), DoubleExtensions::ToCurrencyString(2000, true));
    // The test never sets a level itself; the value has to come from the panel's own handling.
    EXPECT_EQ(ZyCurrencyMallModel::GameLevel(), SdkTestPanel::kTestGameLevel);

    // A destroyed panel hears nothing more.
    engine::Destroy(panel->gameObject());
    // The frame lets the destruction take effect before the balances change again. A listener
    // still registered after this point would write to text objects that went away with the panel.
    Frames(1);
    ScoreInfoSys::UpdateScore("cash", 1);
    UserScoreStore::UpdateScore(1, 0);
    ZyCurrencyMallModel::SetGameCoin(1);
    // Zero is an exact count: the panel has to remove what it registered, and nothing else in this
    // test may stay subscribed.
    EXPECT_EQ(ScoreInfoSys::scoreSyncListener().Count(), 0u);
    EXPECT_EQ(UserScoreStore::scoreListener().Count(), 0u);
}

TEST_F(SdkTestPanelTest, TheOfflineIntervalTakesWholeNumbersOnly) {
    auto* panel = Panel();
    EndEdit(panel->offlineInternal.Get(), "120");
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kOfflineLog) + "120"));
    // Checked before any bad input, so the toast found after the loop can only come from a
    // rejected text, not from "120".
    EXPECT_EQ(ZyToastView::Instance(), nullptr);
    // Four ways to fail: letters, a fraction, nothing at all, and a number that is all digits but
    // larger than 2147483647, the top of a 32-bit int.
    for (const char* text : {"abc", "12.5", "", "99999999999"}) {
        log.Clear();
        EndEdit(panel->offlineInternal.Get(), text);
        EXPECT_TRUE(log.Contains(SdkTestPanel::kOfflineNotNumberLog, engine::LogLevel::Error)) << text;
    }
    ASSERT_NE(ZyToastView::Instance(), nullptr);
    EXPECT_EQ(ZyToastView::Instance()->contentText->text(), SdkTestPanel::kOfflineToast);
}

TEST_F(SdkTestPanelTest, TheLanguageListOffersFifteenAndSelectsTheStoredOneWithinRange) {
    struct Case {
        int stored;
        int selected;
    };
    // Valid positions run from 0 to 14. Stored values 7 and 14 are kept, while 15 is one past the
    // end and -2 lies below the start, so both fall back to 0.
    for (const Case c : {Case{7, 7}, Case{14, 14}, Case{15, 0}, Case{-2, 0}}) {
        engine::Prefs::SetInt(SDKLanguageManager::kLanguagesSaveKey, c.stored);
        auto* panel = Panel();
        EXPECT_EQ(panel->languagesDropdown->options.size(), SdkTestPanel::kLanguageLabels.size());
        EXPECT_EQ(panel->languagesDropdown->value(), c.selected) << c.stored;
        // The panel goes away before the next value is stored, so each round reads the preference
        // with a new panel.
        engine::Destroy(panel->gameObject());
        Frames(1);
    }
    auto* panel = Panel();
    // The last stored value was -2, so this panel starts at position 0 and choosing 7 is a real
    // change of selection.
    panel->languagesDropdown->SetValue(7);
    EXPECT_EQ(SDKLanguageManager::Ins().GetCountryCode(), ECountryCode::TH);
}

TEST_F(SdkTestPanelTest, WithdrawSkipsIndexThreeASwitchedOffBalanceAndMissingCurrencies) {
    auto* panel = Panel();
    const std::string url = FrameConst::PayServerHost() + std::string(SdkTestPanel::kWithdrawTestPath);
    Script(HttpTexts::kPost, url, Reply::Ok(R"({"status":5,"message":"no test account"})"));

    // Index 0 is a valid currency, so only the switched-off balance can stop this call.
    LogInAs(42, "BR", false);
    panel->Withdraw(0);
    LogInAs(42, "BR", true);
    // With the balance on, index 3 is still refused. Index 2 is refused for another reason: the
    // list holds "cash" and "coin" only, and the error line carries the missing index.
    panel->Withdraw(3);
    panel->Withdraw(2);  // two currencies only
    // Frames run before the check, so a request that was merely queued would have shown up by now.
    Frames(2);
    EXPECT_TRUE(SentStarting(url).empty());
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kNoCurrencyLog) + "2", engine::LogLevel::Error));

    panel->Withdraw(1);
    Frames(2);
    const auto sent = SentStarting(url);
    ASSERT_EQ(sent.size(), 1u);
    // Both sides are parsed before comparing, so member order and spacing in the body do not
    // matter.
    EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json::parse(R"({"data":{"sysCode":"coin"}})"));
    // The scripted status 5 is a refusal, and the server's message ends up in the log.
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kWithdrawTestLog) + "no test account"));
}

TEST_F(SdkTestPanelTest, ChangingTheCountryNeedsALoginAndACodeThenLogsInAgain) {
    auto* panel = Panel();
    // The guards are met in order: first with no login, then with a login but an empty country
    // field. Neither attempt may send anything.
    panel->ChangeCountryCode();
    EXPECT_TRUE(log.Contains(SdkTestPanel::kNotLoggedInLog));
    LogInAs(42, "BR");
    panel->ChangeCountryCode();
    EXPECT_TRUE(log.Contains(SdkTestPanel::kNoCountryLog));
    Frames(1);
    EXPECT_TRUE(fake->Sent().empty());

    const std::string url = FrameConst::AccountServerHost() + std::string(SdkTestPanel::kCountryPath);
    EndEdit(panel->countryInput.Get(), "TH");
    // The reply is scripted under the bare url, while the request carries its values in the query
    // string.
    Script(HttpTexts::kGet, url, Reply::Ok(R"({"status":3,"message":"locked"})"));
    panel->ChangeCountryCode();
    Frames(2);
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kCountryRefusedLog) + "locked"));
    ASSERT_EQ(SentStarting(url).size(), 1u);
    EXPECT_EQ(SentStarting(url)[0].url, url + "?test=1&userId=42&countryCode=TH");
    // A refused change leaves the account's country as it was; it becomes "TH" only after the
    // status 0 reply below.
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.countryCode, "BR");

    Script(HttpTexts::kGet, url, Reply::Ok(R"({"status":0})"));
    // Drops earlier host calls so that the count below covers just the login started by the
    // accepted change.
    host->calls.clear();
    panel->ChangeCountryCode();
    Frames(2);
    EXPECT_EQ(FrameConst::loginInfo()->accountDto.countryCode, "TH");
    const auto logins = host->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
    ASSERT_EQ(logins.size(), 1u);

    // The new login's answer shows the account on the panel.
    LoginInfo info;
    info.configDto.gameScenesMap.Achievement = 1;
    info.accountDto.userId = 42;
    info.accountDto.countryCode = "TH";
    // The host's answer is one text joined with "|": the text taken from the login call, then 1,
    // the login as JSON, and the header. Taking the first part from the recorded call ties the
    // answer to that login.
    gaming->SDKCallBack(engine::ScriptedHost::LastText(logins.back()) + "|1|" + engine::JsonUtility::ToJson(info) +
                        "|" + kHeader);
    Frames(2);
    EXPECT_EQ(panel->userIdText->text(), std::string(SdkTestPanel::kUserIdLabel) + "42" +
                                             std::string(SdkTestPanel::kCountryLabel) + "TH");
    EXPECT_FALSE(panel->newAccountToggle->isOn());
    EXPECT_TRUE(panel->AchievementEntrance->activeSelf());  // the switch block's member decides
}

TEST_F(SdkTestPanelTest, CoinButtonsWithTooFewCurrenciesLogInsteadOfReading) {
    auto* panel = Panel();
    // Leaves only "cash". The coin query then makes one host call for index 0 and logs an error
    // for index 1 instead of reading past the end.
    SDKConfig::Instance().currencyConfig.resize(1);
    host->calls.clear();
    panel->GetUserCoinInfo();
    EXPECT_EQ(host->calls.size(), 1u);  // the first currency only
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kNoCurrencyLog) + "1", engine::LogLevel::Error));

    SDKConfig::Instance().currencyConfig.clear();
    host->calls.clear();
    // With an empty list, none of these five may reach the host, including the score buttons whose
    // coin code is a constant of the panel.
    for (auto button : {&SdkTestPanel::GetUserCoinInfo, &SdkTestPanel::GenerateCoinSysCode,
                        &SdkTestPanel::GetUserCoinInfoSysCode, &SdkTestPanel::AddUserScore, &SdkTestPanel::SubUserScore})
        (panel->*button)();
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(SdkTestPanelTest, TheAttributionTestSendsItsRecordAndTheConsoleMasksTheLoggedIdentifiers) {
    auto* panel = Panel();
    LogInAs(4242424, "BR");
    FrameConst::loginInfo()->accountDto.deviceId = "device-987654";
    const std::string url = FrameConst::AttributionServerHost() + std::string(SdkTestPanel::kAttributionPath);
    Script(HttpTexts::kPost, url, Reply::Ok(R"({"status":0})"));
    panel->UploadTransformInfo();
    Frames(2);
    const auto sent = SentStarting(url);
    ASSERT_EQ(sent.size(), 1u);
    const auto json = nlohmann::json::parse(sent[0].body);
    // The attribution member is itself JSON stored as a string, so it takes a second parse to look
    // inside.
    const auto inner = nlohmann::json::parse(json.at("data").at("attribution").get<std::string>());
    EXPECT_EQ(inner.size(), 2u);
    EXPECT_EQ(json.at("data").at("source"), "test");
    EXPECT_EQ(json.at("data").at("channel"), "test");

    std::string line;
    // No early exit, so the last matching entry wins if several carry the label.
    for (const auto& entry : log.Entries())
        if (entry.message.find(SdkTestPanel::kAttributionLog) != std::string::npos) line = entry.message;
    ASSERT_FALSE(line.empty());
    const std::string shown = ConsoleMask::Mask(line);
    EXPECT_EQ(shown.find("device-987654"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("4242424"), std::string::npos) << shown;
    // The last four characters of "device-987654" must survive. This shows that the identifier was
    // in the line and was shortened, so the two checks above do not pass merely because it was
    // absent.
    EXPECT_NE(shown.find("7654"), std::string::npos) << shown;
}

TEST_F(SdkTestPanelTest, ServiceButtonsCallTheirHostOperations) {
    auto* panel = Panel();
    using Android = PlatformUtilAndroid;
    struct Case {
        void (SdkTestPanel::*button)();
        std::string_view method;
        // Left empty when a call has no text worth checking; such a case then tests only that the
        // method was called once.
        std::string arg;  // one text argument the call carries
    };
    // Adding and subtracting a score use the same host method, so only the coin code they carry
    // tells these two cases apart.
    const std::vector<Case> cases{
        {&SdkTestPanel::AdPlay, Android::kPlayAdMethod, std::string(SdkTestPanel::kAdPlacement)},
        {&SdkTestPanel::ShowMediationAdConfig, Android::kShowMediationDebuggerMethod, ""},
        {&SdkTestPanel::GetCoinConfigList, Android::kGetCoinConfigListMethod, ""},
        {&SdkTestPanel::GenerateCoinSysCode, Android::kGenerateCoinSysCodeMethod, "cash"},
        {&SdkTestPanel::GetUserCoinInfoSysCode, Android::kGetUserCoinInfoSysCodeMethod, std::string(SdkTestPanel::kCoinCode)},
        {&SdkTestPanel::AddUserScore, Android::kAddUserScoreMethod, std::string(SdkTestPanel::kCoinCode)},
        {&SdkTestPanel::SubUserScore, Android::kAddUserScoreMethod, std::string(SdkTestPanel::kSubCoinCode)},
        {&SdkTestPanel::ReportEvent, Android::kReportEventMethod, std::string(SdkTestPanel::kTestEvent)},
    };
    for (const auto& c : cases) {
        host->calls.clear();
        (panel->*c.button)();
        const auto calls = CallsOf(c.method);
        ASSERT_EQ(calls.size(), 1u) << c.method;
        if (c.arg.empty()) continue;
        bool carried = false;
        // Arguments are variants. get_if yields null for those that are not text, so the loop
        // passes over them, and the expected text may stand at any position.
        for (const auto& arg : calls[0].args)
            if (const auto* text = std::get_if<std::string>(&arg)) carried = carried || *text == c.arg;
        EXPECT_TRUE(carried) << c.method << " " << c.arg;
    }
}

TEST_F(SdkTestPanelTest, ScreenButtonsReachTheirScreensWithTheirListeners) {
    auto* panel = Panel();
    // Before a login every one of these screens refuses to open; its listener says so by name.
    struct Case {
        void (SdkTestPanel::*button)();
        std::string line;
    };
    const std::vector<Case> cases{
        {&SdkTestPanel::InitExtends, std::string(GuideChainViewListener::kSignInName) + ": OnFail"},
        {&SdkTestPanel::OpenNoviceTask, std::string(GuideChainViewListener::kNoviceTaskName) + ": OnFail"},
        {&SdkTestPanel::OpenNewcomerGuide, std::string(SdkTestPanel::kNewcomerWelfareName) + ": OnFail"},
    };
    for (const auto& c : cases) {
        log.Clear();
        (panel->*c.button)();
        Frames(2);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    // The rate guide asks for its configuration (refused before a login).
    log.Clear();
    panel->OpenRateGuide();
    Frames(2);
    EXPECT_TRUE(log.Contains("ZyRateView: rating configuration failed"));

    // The lucky draw asks for its configuration once its switch is on.
    panel->WithdrawPageBtn();
    Frames(2);
    const std::string drawConfig = FrameConst::ServerHost() + std::string(ZyLuckyDrawPhoneModel::kConfigPath);
    EXPECT_TRUE(SentStarting(drawConfig).empty());
    GameScenesMap switches;
    switches.lucky_draw = 1;
    LogIn(switches);
    FrameConst::AdHeader() = kHeader;
    panel->WithdrawPageBtn();
    Frames(2);
    ASSERT_EQ(SentStarting(drawConfig).size(), 1u);
    EXPECT_NE(SentStarting(drawConfig)[0].body.find(ZyLuckyDrawPhoneModel::kKindValue), std::string::npos);
}

TEST_F(SdkTestPanelTest, ALoginOpensTheAnnouncementTheMediaPromotionAndAFrameLaterTheSignIn) {
    auto* panel = Panel();
    panel->SDKInit();
    const auto logins = host->CallsTo(PlatformUtilAndroid::kSDKInitMethod);
    ASSERT_EQ(logins.size(), 1u);
    LoginInfo info;
    info.configDto.gameScenesMap.announce = 1;
    info.accountDto.userId = 7;
    log.Clear();
    gaming->SDKCallBack(engine::ScriptedHost::LastText(logins.back()) + "|1|" + engine::JsonUtility::ToJson(info) +
                        "|" + kHeader);
    const std::string signIn = std::string(GuideChainViewListener::kSignInName) + ": OnFail";
    // Waits for the sign-in's refusal for at most four frames and stops at the first one that logs
    // it, so a sign-in that never comes ends in a failed check, not an endless loop.
    for (int frame = 0; frame < 4 && !log.Contains(signIn); ++frame) {
        EXPECT_FALSE(log.Contains(signIn));
        Frames(1);
    }
    EXPECT_TRUE(log.Contains(signIn));  // the sign-in is switched off here, so it refuses by name
    // The two scene types serve as evidence that the announcement and the media promotion were
    // opened by the same login.
    EXPECT_EQ(ZyAnnounceModel::Instance().sceneType, ExtendsSceneType::Announce);
    EXPECT_EQ(ZyWeMediaAdModel::Instance().sceneType, ExtendsSceneType::WeMedia);
}

TEST_F(SdkTestPanelTest, TheAchievementButtonsShowTheStepTheAreaAndTheClaimsSettlement) {
    // The rows fit a ring of steps counted from 1. For level 7 of 3 steps, 7 % 3 = 1: opening
    // shows the next step, 2, and a claim shows 1. For level 6 the remainder is 0: opening shows
    // 1, and a claim wraps to 3. With no steps there is no placement.
    struct Placement {
        int level;
        std::size_t steps;
        bool claim;
        std::optional<int> placement;
    } placements[] = {{7, 3, false, 2}, {7, 3, true, 1}, {6, 3, true, 3}, {6, 3, false, 1}, {5, 0, false, std::nullopt},
                      {5, 0, true, std::nullopt}};
    for (const Placement& p : placements)
        EXPECT_EQ(SdkTestPanel::AchievementPlacement(p.level, p.steps, p.claim), p.placement) << p.level << p.claim;

    auto* panel = Panel();
    panel->AchievementView = engine::GameObject::Create("Area", panel->transform())->transform();
    // Starts at scale zero, so a scale of 1 after opening can only come from the panel.
    panel->AchievementView->SetLocalScale({0.f, 0.f, 0.f});
    LogInAs(7, "BR");
    const std::string data = FrameConst::ServerHost() + std::string(AchievementModel::kDataPath);
    const std::string reach = FrameConst::ServerHost() + std::string(AchievementModel::kReachPath);
    // Level 7 with three scores should place the opening at step 2. The claim's reply below moves
    // the level to 6, which should place it at step 3.
    fake->Script(HttpTexts::kPost, data, Reply::Ok(R"({"status":0,"data":{"ads":{"currentLevel":7},"config":{"scores":[5,10,20]}}})"));
    fake->Script(HttpTexts::kPost, reach,
                 Reply::Ok(R"({"status":0,"data":{"award":{"amount":30},"userCoin":{"sysCode":"cash","coin":130},)"
                           R"("ads":{"currentLevel":6},"config":{"scores":[5,10,20]}}})"));
    panel->OpenAchievement();
    Frames(12);
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kAchievementPlacementLog) + "2"));
    EXPECT_FLOAT_EQ(panel->AchievementView->localScale().x, 1.f);
    EXPECT_EQ(Reports(SDKReportEvent::achievement_ad_click).size(), 1u);

    panel->ReachAchievement();
    // Checked before any frame runs, so the success report has to be made within the call itself,
    // not when the claim's reply arrives.
    EXPECT_EQ(Reports(SDKReportEvent::achievement_ad_success).size(), 1u);
    Frames(12);
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kAchievementPlacementLog) + "3"));
    EXPECT_FLOAT_EQ(panel->AchievementView->localScale().x, 0.f);
    // The text ends at "On", so whichever step the listener logs first is enough.
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kAchievementName) + ": On"));  // the settlement's listener

    // Removes the earlier successful reply so that the refusal scripted next is the one that
    // answers.
    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, data, Reply::Ok(R"({"status":4,"message":"closed"})"));
    panel->OpenAchievement();
    Frames(2);
    EXPECT_TRUE(log.Contains(std::string(SdkTestPanel::kAchievementFailedLog) + "closed"));
}

TEST_F(SdkTestPanelTest, AddLevelAlsoCountsTheSeasonalEvent) {
    auto* panel = Panel();
    GameScenesMap switches;
    switches.christmas = 1;
    LogIn(switches);
    // The game level is compared with its value before the press, whereas the seasonal counter is
    // expected to be exactly 1.
    const int game = UserScoreStore::GameLevel();
    panel->AddLevel();
    EXPECT_EQ(ZyChristmasTaskModel::Instance().currentLevel(), 1);
    EXPECT_EQ(UserScoreStore::GameLevel(), game + 1);
}

}  // namespace
