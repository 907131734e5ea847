#include "reward/core/PlatformUtilDefault.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "reward/core/RewardCoreTestUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/features/rate/ZyRateView.h"

namespace {

using Desktop = PlatformUtilDefault;

class PlatformUtilDefaultTest : public rewardtest::RewardCoreTest {
protected:
    void SetUp() override {
        RewardCoreTest::SetUp();
        system = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(system);
        PlatformUtil::UseBridge(PlatformUtil::Bridge::Desktop);
        bridge = PlatformUtil::GetInstance();
    }
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        RewardCoreTest::TearDown();
    }
    // Frames of 1/60 s with the wall clock following them.
    void Seconds(double seconds) {
        clock->SetFollowFrames(true);
        Frames(static_cast<int>(seconds * 60 + 0.5));
        clock->SetFollowFrames(false);
    }

    std::shared_ptr<engine::RecordingSystemBackend> system;
    PlatformUtil* bridge = nullptr;
};

TEST_F(PlatformUtilDefaultTest, RewardedPlaysAreAnswered18SecondsApartAndOtherKindsAtOnce) {
    MakeGaming();
    std::vector<std::string> first, second, other;
    bridge->PlayAd("Wheel", "0", "size_smart", Record(first));
    EXPECT_EQ(first, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));  // the first play at once
    const DateTime answered = static_cast<Desktop*>(bridge)->LastShowAdTime();

    Seconds(5);
    bridge->PlayAd("Wheel", "1", "size_smart", Record(second));
    // The third kind is not paced and moves nothing.
    bridge->PlayAd("Wheel", "2", "size_smart", Record(other));
    EXPECT_EQ(other.size(), 3u);
    EXPECT_EQ(static_cast<Desktop*>(bridge)->LastShowAdTime(), answered);

    Seconds(12.9);
    EXPECT_TRUE(second.empty());
    Seconds(0.2);
    EXPECT_EQ(second, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
    EXPECT_EQ(static_cast<Desktop*>(bridge)->LastShowAdTime().WallDifferenceMs(answered) / 1000, 18);
}

TEST_F(PlatformUtilDefaultTest, ADelayedAnswerOutlivesTheBridgeThatWasReplaced) {
    MakeGaming();
    std::vector<std::string> heard;
    bridge->PlayAd("Wheel", "0", "size_smart", nullptr);
    bridge->PlayAd("Wheel", "0", "size_smart", Record(heard));
    PlatformUtil::UseBridge(PlatformUtil::Bridge::Android);
    ASSERT_NE(PlatformUtil::GetInstance(), bridge);  // the desktop bridge is gone
    Seconds(19);
    EXPECT_EQ(heard, (std::vector<std::string>{"loadShow", "rewardFinish", "close"}));
}

TEST_F(PlatformUtilDefaultTest, CoinRepliesBecomeTheBridgesStatusAnswers) {
    struct Case {
        std::string reply;
        std::string member;
        std::string answer;
    };
    const Case cases[] = {
        {R"({"status":0,"data":{"userCoin":{"coin":12.5,"sysCode":"S"}}})", "userCoin",
         R"(1|{"coin":12.5,"sysCode":"S"})"},
        {R"({"status":0,"data":{"list":[{"sysCode":"S"}]}})", "list", R"(1|[{"sysCode":"S"}])"},
        {R"({"status":0,"data":{"sysCode":"S","coin":1}})", "", R"(1|{"coin":1,"sysCode":"S"})"},
        // A refusal answers exactly the failure status, with no separator.
        {R"({"status":301,"message":"insufficient coins"})", "userCoin", "0"},
        {R"({"status":0,"data":{}})", "coinConfig", "0"},
        {R"({"status":0})", "", "0"},
        {"not json", "list", "0"},
        {R"({"status":"0","data":{}})", "", "0"},
        {"[]", "", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Desktop::CoinReplyAnswer(c.reply, c.member), c.answer) << c.reply;
}

TEST_F(PlatformUtilDefaultTest, CoinRequestBodiesAreWrittenByTheJsonWriter) {
    const auto body = nlohmann::json::parse(Desktop::CoinRequestBody(R"(S","coinCode":"X)", "C"));
    EXPECT_EQ(body.size(), 2u);
    EXPECT_EQ(body["sysCode"], R"(S","coinCode":"X)");
    EXPECT_EQ(body["coinCode"], "C");
    EXPECT_EQ(nlohmann::json::parse(Desktop::CoinRequestBody("S")).size(), 1u);

    // Without a session a coin request answers the failure status.
    std::vector<std::string> heard;
    bridge->GetUserCoinInfo("S", Record(heard));
    bridge->GetCoinConfigList(Record(heard));
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "0"}));
}

TEST_F(PlatformUtilDefaultTest, FixedAnswersLinksAndTheClipboardAreHandledInsideTheProgram) {
    MakeGaming();
    std::vector<std::string> heard;
    EXPECT_EQ(bridge->GetAdId(), Desktop::kAdId);
    EXPECT_TRUE(bridge->IsOrviaReady("any"));
    EXPECT_FALSE(bridge->IsInstalled("com.other.app"));
    EXPECT_FLOAT_EQ(bridge->GetFirstAdEcpm(), 0.f);
    EXPECT_EQ(bridge->GetBazariMacro("tok", "ev"), "bazari_macro_tok_ev");
    bridge->ReportEvent("game_in", {}, Record(heard));
    bridge->OpenGame("pkg", "cls", "https://partner.example/app", Record(heard));
    bridge->Invite(Record(heard));
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "0", ""}));
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"https://partner.example/app"});
    bridge->OpenBazari("deep", "https://store.example/x");
    EXPECT_EQ(system->openedUrls.back(), "https://store.example/x");
    bridge->CopyToClipBoard("copied");
    EXPECT_EQ(system->clipboard, "copied");

    // The operations that never answer, also over frames.
    heard.clear();
    bridge->SDKInit(Record(heard));
    bridge->LoginAgain(Record(heard));
    bridge->GetLanguagesAndCountry(Record(heard));
    bridge->RequestIDFA(Record(heard));
    bridge->AddUserScore("S", "C", "b", 1, Record(heard));
    bridge->SubUserScore("S", "C", "b", 1, Record(heard));
    bridge->OpenWithdraw("S", Record(heard));
    bridge->ReportUserProfile({}, Record(heard));
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(PlatformUtilDefaultTest, TheVersionCodeIsTheLoginSettingsVersionOr0) {
    LoginConfig& config = SDKConfig::Instance().loginConfig;
    for (const auto& [text, code] :
         std::vector<std::pair<std::string, int>>{{"1", 1}, {"204", 204}, {"", 0}, {"12a", 0}, {"99999999999", 0}}) {
        config.cversion = text;
        EXPECT_EQ(bridge->GetVersionCode(), code) << text;
    }
}

TEST_F(PlatformUtilDefaultTest, ReleaseLogLinesShowSizesInsteadOfAddressesSettingsAndValues) {
    LogIn("SECRETCODE");
    for (bool release : {false, true}) {
        LogPrivacy::SetShowsContent(!release);
        engine::LogCapture log;
        bridge->SendEmail("player@mail.example", "Subject", "Body text");
        bridge->ReportAttrEvent("attr", {{"email", "player@mail.example"}});
        bridge->Invite(nullptr);
        EXPECT_EQ(log.Contains("player@mail.example"), !release);
        EXPECT_EQ(log.Contains("SECRETCODE"), !release);
        EXPECT_EQ(log.Contains(LogPrivacy::kSizeClose), release);
        EXPECT_TRUE(log.Contains(Desktop::kSendEmailLog));
    }
    // A refused coin reply logs its message only in debug builds.
    LogPrivacy::SetShowsContent(false);
    engine::LogCapture log;
    EXPECT_EQ(Desktop::CoinReplyAnswer(R"({"status":301,"message":"balance 12.5 of player 7"})", ""), "0");
    EXPECT_FALSE(log.Contains("balance 12.5"));
}

TEST_F(PlatformUtilDefaultTest, TheRateGuideOpensThePromptOnlyForAPlayerWhoHasNotRated) {
    engine::LogCapture log;
    bridge->OpenRateGuide();
    Frames(1);
    EXPECT_TRUE(log.Contains(ZyRateView::kFailedLog));  // it asked for the configuration (no session here)
    engine::Prefs::SetInt(ZyRateView::kRatedKey, ZyRateView::kRated);
    log.Clear();
    bridge->OpenRateGuide();
    EXPECT_TRUE(log.Contains(ZyRateView::kRatedLog));
    Frames(1);
    EXPECT_FALSE(log.Contains(ZyRateView::kFailedLog));
}

}  // namespace
