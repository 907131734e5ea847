#include "reward/core/PlatformUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/PlatformUtilDefault.h"
#include "reward/core/RewardCoreTestUtil.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/ScriptedHost.h"
#include "reward/extensions/core/SDKExtendsResConfig.h"

namespace {

using Android = PlatformUtilAndroid;

class PlatformUtilTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        host = std::make_shared<rewardtest::ScriptedHost>();
        JavaHost::Attach(host);
    }
    void TearDown() override {
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }
    std::shared_ptr<rewardtest::ScriptedHost> host;
};

TEST_F(PlatformUtilTest, SynchronousQueriesPassTheActivityAndReturnTheHostsTypedAnswer) {
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    EXPECT_EQ(bridge, PlatformUtil::GetInstance());
    host->OnCall(Android::kIsInstalledMethod, [](const engine::ScriptedHost::Call& call) -> JavaValue {
        return std::get<std::string>(call.args.at(1)) == "com.other.app";
    });
    host->Returns(Android::kGetVersionCodeMethod, std::int32_t{42});
    host->Returns(Android::kGetFirstAdEcpmMethod, 1.75f);
    host->Returns(Android::kGetAdIdMethod, std::string("6f1c2b1e-0000-4000-8000-123456789abc"));
    EXPECT_TRUE(bridge->IsInstalled("com.other.app"));
    EXPECT_FALSE(bridge->IsInstalled("com.absent.app"));
    EXPECT_EQ(bridge->GetVersionCode(), 42);
    EXPECT_FLOAT_EQ(bridge->GetFirstAdEcpm(), 1.75f);
    EXPECT_EQ(bridge->GetAdId(), "6f1c2b1e-0000-4000-8000-123456789abc");
    host->Returns(Android::kGetAdIdMethod, std::string(Android::kUnavailableAdId));
    EXPECT_EQ(bridge->GetAdId(), "");  // the no-id placeholder

    const auto installs = host->CallsTo(Android::kIsInstalledMethod);
    ASSERT_EQ(installs.size(), 2u);
    EXPECT_EQ(installs[0].className, Android::kUtilsClassName);
    EXPECT_EQ(std::get<JavaObject>(installs[0].args.at(0)).handle, rewardtest::ScriptedHost::kActivity);
    EXPECT_TRUE(host->CallsTo(Android::kGetAdIdMethod).front().args.empty());
}

TEST_F(PlatformUtilTest, AFailedOrMistypedQueryLogsAWarningAndGivesItsDefault) {
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    engine::LogCapture log;
    host->Throws(Android::kIsInstalledMethod, "no such method");
    host->Returns(Android::kGetVersionCodeMethod, std::string("42"));  // text where an int belongs
    host->Throws(Android::kGetAdIdMethod, "no id service");
    EXPECT_FALSE(bridge->IsInstalled("com.other.app"));
    EXPECT_EQ(bridge->GetVersionCode(), 0);
    EXPECT_FLOAT_EQ(bridge->GetFirstAdEcpm(), 0.f);  // unscripted: the host answers none
    EXPECT_EQ(bridge->GetAdId(), std::nullopt);
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const engine::LogEntry& e) {
                                return e.message.find(Android::kCallFailedPrefix) != std::string::npos;
                            }),
              4);
    EXPECT_TRUE(log.Contains(std::string(Android::kCallFailedPrefix) + std::string(Android::kIsInstalledMethod) +
                             std::string(Android::kCallFailedMiddle) + "no such method"));

    // Without any host: the same defaults.
    JavaHost::Attach(nullptr);
    engine::Engine::Reset();
    EXPECT_FALSE(PlatformUtil::GetInstance()->IsInstalled("com.other.app"));
    EXPECT_TRUE(log.Contains(JavaHost::kNoHost));
}

TEST_F(PlatformUtilTest, AnswersReachTheCallbackOnlyAtTheNextFrame) {
    auto* gaming = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    (void)gaming;
    host->QueueReplies(Android::kPlayAdMethod, {"loadShow", "close"});
    std::vector<std::string> heard;
    PlatformUtil::GetInstance()->PlayAd("Wheel", "0", "size_smart", [&](const std::string& a) { heard.push_back(a); });
    EXPECT_TRUE(heard.empty());
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"loadShow", "close"}));
}

}  // namespace

// ---- The full operation set, the start-up bridge choice and the invitation texts.

namespace {

using Android = PlatformUtilAndroid;
using rewardtest::RewardCoreTest;

class BridgeOperationsTest : public RewardCoreTest {
protected:
    static std::string Text(const JavaValue& value) { return std::get<std::string>(value); }
};

TEST_F(BridgeOperationsTest, TheBridgeIsAStartUpSettingAndTheAndroidOneUnlessToldOtherwise) {
    EXPECT_NE(dynamic_cast<PlatformUtilAndroid*>(PlatformUtil::GetInstance()), nullptr);
    PlatformUtil::UseBridge(PlatformUtil::Bridge::Desktop);
    PlatformUtil* desktop = PlatformUtil::GetInstance();
    EXPECT_NE(dynamic_cast<PlatformUtilDefault*>(desktop), nullptr);
    EXPECT_EQ(PlatformUtil::GetInstance(), desktop);
    engine::Engine::Reset();
    EXPECT_EQ(PlatformUtil::CurrentBridge(), PlatformUtil::Bridge::Android);
    EXPECT_NE(dynamic_cast<PlatformUtilAndroid*>(PlatformUtil::GetInstance()), nullptr);
}

TEST_F(BridgeOperationsTest, AnsweringOperationsPassTheirArgumentsInOrderAndTheCallbackIdLast) {
    MakeGaming();
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    const std::string activity(rewardtest::ScriptedHost::kActivity);
    struct Case {
        std::string_view method;
        std::function<void(PlatformUtil::Callback)> call;
        std::vector<std::string> textArgs;  // the arguments before the id; "@" is the activity
    };
    const Case cases[] = {
        {Android::kGetUserCoinInfoSysCodeMethod,
         [&](auto cb) { bridge->GetUserCoinInfoSysCode("S", "C", cb); },
         {"S", "C"}},
        {Android::kGenerateCoinSysCodeMethod, [&](auto cb) { bridge->GenerateCoinSysCode("S", cb); }, {"S"}},
        {Android::kPlayAdMethod,
         [&](auto cb) { bridge->PlayAd("Wheel", "0", "size_smart", cb); },
         {"@", "Wheel", "0", "size_smart"}},
        {Android::kOpenGameMethod,
         [&](auto cb) { bridge->OpenGame("pkg", "cls", "https://l.example", cb); },
         {"@", "pkg", "cls", "https://l.example"}},
        {Android::kGetLanguagesAndCountryMethod, [&](auto cb) { bridge->GetLanguagesAndCountry(cb); }, {}},
        // Coin counts travel in the invariant culture's shortest round-trip form.
        {Android::kAddUserScoreMethod,
         [&](auto cb) { bridge->AddUserScore("S", "C", "b", 0.1, cb); },
         {"S", "C", "b", "0.1"}},
        {Android::kSubUserScoreMethod,
         [&](auto cb) { bridge->SubUserScore("S", "C", "b", 1234567.125, cb); },
         {"S", "C", "b", "1234567.125"}},
        {Android::kGetCoinConfigListMethod, [&](auto cb) { bridge->GetCoinConfigList(cb); }, {}},
        {Android::kGetUserCoinInfoMethod, [&](auto cb) { bridge->GetUserCoinInfo("S", cb); }, {"S"}},
        {Android::kLoginAgainMethod, [&](auto cb) { bridge->LoginAgain(cb); }, {}},
        {Android::kReportEventMethod,
         [&](auto cb) {
             bridge->ReportEvent("game_in", {{"level", "3"}}, cb);
         },
         {"game_in", R"({"level":"3"})"}},
        {Android::kOpenWithdrawMethod, [&](auto cb) { bridge->OpenWithdraw("S", cb); }, {"@", "S"}},
        {Android::kReportUserProfileMethod,
         [&](auto cb) {
             bridge->ReportUserProfile({{"k", "v"}}, cb);
         },
         {R"({"k":"v"})"}},
    };
    int expectedId = 0;
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        c.call(Record(heard));
        const auto calls = host->CallsTo(c.method);
        ASSERT_EQ(calls.size(), 1u) << c.method;
        const auto& args = calls.front().args;
        ASSERT_EQ(args.size(), c.textArgs.size() + 1) << c.method;
        for (std::size_t i = 0; i < c.textArgs.size(); ++i) {
            if (c.textArgs[i] == "@") {
                EXPECT_EQ(std::get<JavaObject>(args[i]).handle, activity) << c.method;
            } else {
                EXPECT_EQ(Text(args[i]), c.textArgs[i]) << c.method << " argument " << i;
            }
        }
        EXPECT_EQ(Text(args.back()), std::to_string(++expectedId)) << c.method;
        host->Send(Text(args.back()) + "|1|{\"a\":1}");
        Frames(1);
        EXPECT_EQ(heard, std::vector<std::string>{"1|{\"a\":1}"}) << c.method;
    }
}

TEST_F(BridgeOperationsTest, OneWayOperationsPassTheActivityFirstWhereTheHostTakesIt) {
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    bridge->OpenOrvia("home");
    bridge->CopyToClipBoard("text");
    bridge->ShowMediationDebugger();
    bridge->SendEmail("a@b.example", "title", "body");
    bridge->ReportAttrEvent("attr", {{"k", "v"}});
    bridge->OpenBazari("deep", "https://c.example");
    bridge->InitOrvia("key", {"p1", "p2"});
    bridge->HideBanner();
    bridge->ShowBanner();
    bridge->InitSecondMediation();
    host->Returns(Android::kGetBazariMacroMethod, std::string("macro"));
    EXPECT_EQ(bridge->GetBazariMacro("tok", "ev"), "macro");
    host->Returns(Android::kIsOrviaReadyMethod, true);
    EXPECT_TRUE(bridge->IsOrviaReady("home"));

    auto first = [&](std::string_view method) { return host->CallsTo(method).at(0).args; };
    EXPECT_EQ(first(Android::kOpenOrviaMethod), (std::vector<JavaValue>{std::string("home")}));
    EXPECT_EQ(first(Android::kCopyToClipBoardMethod).size(), 2u);
    EXPECT_EQ(first(Android::kShowMediationDebuggerMethod).size(), 1u);
    EXPECT_EQ(Text(first(Android::kSendEmailMethod).at(1)), "a@b.example");
    EXPECT_EQ(Text(first(Android::kReportAttrEventMethod).at(2)), R"({"k":"v"})");
    EXPECT_EQ(Text(first(Android::kOpenBazariMethod).at(2)), "https://c.example");
    EXPECT_EQ(std::get<std::vector<std::string>>(first(Android::kInitOrviaMethod).at(2)),
              (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(first(Android::kHideBannerMethod).empty());
    EXPECT_TRUE(first(Android::kShowBannerMethod).empty());
    EXPECT_EQ(first(Android::kGetBazariMacroMethod).size(), 3u);
    for (std::string_view withActivity :
         {Android::kCopyToClipBoardMethod, Android::kShowMediationDebuggerMethod, Android::kSendEmailMethod,
          Android::kReportAttrEventMethod, Android::kOpenBazariMethod, Android::kInitOrviaMethod,
          Android::kInitSecondMediationMethod, Android::kGetBazariMacroMethod}) {
        EXPECT_TRUE(std::holds_alternative<JavaObject>(first(withActivity).at(0))) << withActivity;
    }

    // A failed query gives its default.
    host->Throws(Android::kGetBazariMacroMethod, "gone");
    host->Throws(Android::kIsOrviaReadyMethod, "gone");
    EXPECT_EQ(bridge->GetBazariMacro("tok", "ev"), std::nullopt);
    EXPECT_FALSE(bridge->IsOrviaReady("home"));
}

TEST_F(BridgeOperationsTest, TheLoginSendsTheLoginSettingsAndIdfaAndRatingNeverReachTheHost) {
    MakeGaming();
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    std::vector<std::string> heard;
    bridge->SDKInit(Record(heard));
    const auto calls = host->CallsTo(Android::kSDKInitMethod);
    ASSERT_EQ(calls.size(), 1u);
    LoginConfig sent;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(Text(calls[0].args.at(0)), sent));
    EXPECT_EQ(sent.prdid, SDKConfig::Instance().loginConfig.prdid);
    EXPECT_FALSE(sent.isDebug);

    const std::size_t before = host->calls.size();
    bridge->RequestIDFA(Record(heard));
    bridge->OpenRateGuide();
    Frames(1);
    EXPECT_EQ(host->calls.size(), before);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BridgeOperationsTest, AnswersSplitAtTheFirstSeparatorKeepTheirJsonWhole) {
    const auto one = PlatformUtil::SplitStatusAnswer(R"(1|{"name":"a|b|c|d"})");
    EXPECT_EQ(one.status, "1");
    EXPECT_EQ(one.data, R"({"name":"a|b|c|d"})");
    EXPECT_EQ(PlatformUtil::SplitStatusAnswer("0").status, "0");
    EXPECT_EQ(PlatformUtil::SplitStatusAnswer("0").data, "");
    // The login answer keeps its three fields.
    EXPECT_EQ(PlatformUtil::SplitFields("1|{}|{\"h\":1}"), (std::vector<std::string>{"1", "{}", "{\"h\":1}"}));
    EXPECT_EQ(PlatformUtil::SplitFields(""), std::vector<std::string>{""});
}

class InviteTest : public RewardCoreTest {
protected:
    void SetUp() override {
        RewardCoreTest::SetUp();
        config = SDKExtendsResConfig::Instance();
        ASSERT_NE(config, nullptr);
        config->shareConfig.ShareContentDefault = "default text";
        config->shareConfig.OneLinkId_Android = "link-android";
        SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::TH));
    }
    // The share settings the host got with the last invitation.
    SDKExtendsShareConfig Sent() {
        SDKExtendsShareConfig shared;
        const auto calls = host->CallsTo(Android::kInviteMethod);
        EXPECT_FALSE(calls.empty());
        if (!calls.empty()) {
            EXPECT_TRUE(engine::JsonUtility::FromJsonOverwrite(std::get<std::string>(calls.back().args.at(1)), shared));
        }
        return shared;
    }
    SDKExtendsResConfig* config = nullptr;
};

TEST_F(InviteTest, TheLastNonBlankTextOfTheCurrentCountryIsSharedWithTheLoginsInviteCode) {
    MakeGaming();
    LogIn("CODE7");
    struct Case {
        std::vector<ShareContent> contents;
        std::string shared;
    };
    const Case cases[] = {
        {{}, "default text"},
        {{{ECountryCode::TH, "first"}, {ECountryCode::BR, "other"}, {ECountryCode::TH, "second"}}, "second"},
        {{{ECountryCode::TH, "first"}, {ECountryCode::TH, "  \t "}}, "first"},
        {{{ECountryCode::TH, " "}}, "default text"},
        {{{ECountryCode::BR, "other"}}, "default text"},
    };
    for (const Case& c : cases) {
        config->ShareContents = c.contents;
        PlatformUtil::GetInstance()->Invite(nullptr);
        const SDKExtendsShareConfig shared = Sent();
        EXPECT_EQ(shared.ShareContent, c.shared);
        EXPECT_EQ(shared.inviteCode, "CODE7");
        EXPECT_EQ(shared.OneLinkId_Android, "link-android");
        EXPECT_EQ(config->shareConfig.ShareContent, c.shared);
    }
    const auto json = nlohmann::json::parse(std::get<std::string>(host->CallsTo(Android::kInviteMethod)[0].args[1]));
    EXPECT_EQ(json.size(), 5u);

    // Before a login there is no invite code to share (and nothing fails).
    FrameConst::loginInfo().reset();
    PlatformUtil::GetInstance()->Invite(nullptr);
    EXPECT_EQ(Sent().inviteCode, "");
}

TEST_F(InviteTest, WithoutTheRegistryAssetTheInvitationStillGoesOutWithEmptySettings) {
    foundationtest::TempAssets empty;
    engine::Engine::Reset();
    MakeGaming();
    LogIn("CODE7");
    engine::LogCapture log;
    PlatformUtil::GetInstance()->Invite(nullptr);
    EXPECT_TRUE(log.Contains(SDKExtendsResConfig::kMissingLog, engine::LogLevel::Error));
    const SDKExtendsShareConfig shared = Sent();
    EXPECT_EQ(shared.inviteCode, "CODE7");
    EXPECT_EQ(shared.ShareContent, "");
}

}  // namespace
