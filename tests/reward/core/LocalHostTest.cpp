#include "reward/core/LocalHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/input/Device.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/AdModel.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace {

using Json = nlohmann::json;
using Android = PlatformUtilAndroid;

constexpr const char* kKey = "test-signing-key";
constexpr const char* kLoginConfig = R"({"prdid":"10001","channel":"local","cversion":"7","isDebug":true})";

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('|', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

// The local host attached as the Android host, SDKGaming taking its answers.
class LocalHostTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        gaming = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    }
    void TearDown() override {
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }
    std::shared_ptr<LocalHost> Attach(LocalHostSettings settings) {
        auto host = std::make_shared<LocalHost>(std::move(settings));
        JavaHost::Attach(host);
        return host;
    }
    static LocalHostSettings Settings() {
        LocalHostSettings settings;
        settings.signingKey = kKey;
        settings.loginInfo.accountDto.userId = 77;
        settings.loginInfo.accountDto.countryCode = "BR";
        settings.loginInfo.accountDto.email = "a|b@example.com";  // a separator inside a member
        settings.loginInfo.configDto.gameScenesMap.Slot = 1;
        return settings;
    }
    // Calls a host method with a bound callback id last, and collects the answers.
    std::vector<std::string>& Ask(std::string_view method, std::vector<JavaValue> args) {
        answers.emplace_back();
        auto* list = &answers.back();
        args.push_back(gaming->bindCallBack([list](const std::string& a) { list->push_back(a); }));
        JavaHost::Current()->CallStatic(Android::kUtilsClassName, method, args);
        return *list;
    }
    SDKGaming* gaming = nullptr;
    std::list<std::vector<std::string>> answers;
};

TEST_F(LocalHostTest, TheLoginAnswersStatusLoginInfoAndASignedHeaderAtTheNextFrame) {
    Attach(Settings());
    auto& heard = Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    EXPECT_TRUE(heard.empty());
    engine::Engine::Tick(1.f / 60.f);
    ASSERT_EQ(heard.size(), 1u);
    const std::vector<std::string> fields = Split(heard[0]);
    ASSERT_EQ(fields.size(), 3u) << heard[0];
    EXPECT_EQ(fields[0], LocalHost::kSuccessStatus);

    LoginInfo info;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(fields[1], info)) << fields[1];
    EXPECT_EQ(info.accountDto.userId, 77);
    EXPECT_EQ(info.accountDto.countryCode, "BR");
    EXPECT_EQ(info.accountDto.email, "a|b@example.com");  // escaped in transit, intact after
    EXPECT_EQ(info.accountDto.deviceId, engine::Device::deviceUniqueIdentifier());
    EXPECT_EQ(info.accountDto.currentTimeStamp, foundationtest::kMar6Utc);
    EXPECT_FALSE(info.accountDto.accessToken.empty());
    EXPECT_EQ(info.configDto.gameScenesMap.Slot, 1);

    const Json header = Json::parse(fields[2]);
    EXPECT_EQ(header["prdid"], "10001");
    EXPECT_EQ(header["deviceId"], info.accountDto.deviceId);
    EXPECT_EQ(header["timestamp"], "1614988800");
    EXPECT_EQ(header["signature"], HeaderUtils::Signature("10001", info.accountDto.deviceId, "1614988800", kKey));
    EXPECT_EQ(header["userId"], "77");
    EXPECT_EQ(header["token"], info.accountDto.accessToken);
    EXPECT_EQ(header["channel"], "local");
    EXPECT_EQ(header["cversion"], "7");
    EXPECT_EQ(fields[2].find(kKey), std::string::npos);  // the key never travels

    // A second login keeps the account's token; LoginAgain answers the login information only.
    auto& again = Ask(Android::kLoginAgainMethod, {});
    engine::Engine::Tick(1.f / 60.f);
    ASSERT_EQ(again.size(), 1u);
    const auto againFields = Split(again[0]);
    ASSERT_EQ(againFields.size(), 2u);
    LoginInfo second;
    ASSERT_TRUE(engine::JsonUtility::FromJsonOverwrite(againFields[1], second));
    EXPECT_EQ(second.accountDto.accessToken, info.accountDto.accessToken);
}

TEST_F(LocalHostTest, WithoutASigningKeyOrWithAFailureStatusTheLoginFails) {
    LocalHostSettings settings = Settings();
    settings.signingKey.clear();
    Attach(settings);
    engine::LogCapture log;
    auto& noKey = Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(noKey, std::vector<std::string>{std::string(LocalHost::kFailureStatus)});
    EXPECT_TRUE(log.Contains(LocalHost::kNoSigningKey, engine::LogLevel::Error));

    settings = Settings();
    settings.loginStatus = "0";
    Attach(settings);
    auto& refused = Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(refused, std::vector<std::string>{"0"});
}

TEST_F(LocalHostTest, AdvertsDeviceAndInstallQueriesAreAnsweredFromTheSettings) {
    LocalHostSettings settings = Settings();
    settings.installedPackages = {"com.other.app"};
    settings.versionCode = 12;
    settings.firstAdEcpm = 0.5f;
    settings.languageAndCountry = "pt-BR";
    Attach(settings);
    PlatformUtil* bridge = PlatformUtil::GetInstance();
    EXPECT_TRUE(bridge->IsInstalled("com.other.app"));
    EXPECT_FALSE(bridge->IsInstalled("com.absent.app"));
    EXPECT_EQ(bridge->GetVersionCode(), 12);
    EXPECT_FLOAT_EQ(bridge->GetFirstAdEcpm(), 0.5f);
    EXPECT_EQ(bridge->GetAdId(), "");  // no advertising id configured

    std::vector<std::string> heard;
    AdModel::Callbacks callbacks;
    for (adCallbackType kind :
         {adCallbackType::loadShow, adCallbackType::playFinish, adCallbackType::rewardFinish, adCallbackType::close})
        callbacks[kind] = [&heard, kind] { heard.emplace_back(AdModel::Name(kind)); };
    AdModel::Play("Refill", AdType::reward, BannerType::size_smart, callbacks);
    EXPECT_TRUE(heard.empty());
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"loadShow", "playFinish", "rewardFinish", "close"}));
    EXPECT_TRUE(AdModel::IsRewardCounted());

    auto& language = Ask(Android::kGetLanguagesAndCountryMethod, {});
    auto& report = Ask(Android::kReportEventMethod, {std::string("sdk_login"), std::string("{}")});
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(language, std::vector<std::string>{"pt-BR"});
    EXPECT_EQ(report, std::vector<std::string>{"1"});

    // Unknown methods and bad arguments throw, as a host does; the bridge turns that into its default.
    EXPECT_THROW(JavaHost::Current()->CallStatic(Android::kUtilsClassName, "noSuchMethod", {}), JavaHost::CallError);
    EXPECT_THROW(JavaHost::Current()->CallStatic(Android::kUtilsClassName, Android::kIsInstalledMethod, {}),
                 JavaHost::CallError);
    EXPECT_THROW(JavaHost::Current()->CallStatic("com.other.Class", Android::kGetAdIdMethod, {}), JavaHost::CallError);
}

TEST_F(LocalHostTest, ALoginThroughTheRewardServerSendsASignedRequestAndPassesItsReplyOn) {
    auto host = Attach(Settings());
    LocalHost::LoginRequest sent;
    std::function<void(bool, std::string)> reply;
    host->SetLoginService([&](const LocalHost::LoginRequest& request, std::function<void(bool, std::string)> done) {
        sent = request;
        reply = std::move(done);
    });
    auto& heard = Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    EXPECT_EQ(sent.path, LocalHost::kLoginPath);
    EXPECT_EQ(sent.headerName, LocalHost::kHeaderName);
    const Json header = Json::parse(sent.headerValue);
    EXPECT_EQ(header["signature"], HeaderUtils::Signature("10001", engine::Device::deviceUniqueIdentifier(),
                                                          header["timestamp"].get<std::string>(), kKey));
    EXPECT_EQ(Json::parse(sent.body)["loginConfig"]["prdid"], "10001");

    reply(true, R"({"status":0,"data":{"loginInfo":{"accountDto":{"userId":5}},"header":{"token":"t|1"}}})");
    engine::Engine::Tick(1.f / 60.f);
    ASSERT_EQ(heard.size(), 1u);
    const auto fields = Split(heard[0]);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], "1");
    EXPECT_EQ(Json::parse(fields[1])["accountDto"]["userId"], 5);
    EXPECT_EQ(Json::parse(fields[2])["token"], "t|1");

    // Refusals, malformed replies and no reply all answer the failure status alone.
    engine::LogCapture log;
    for (const auto& [replied, body] :
         std::vector<std::pair<bool, std::string>>{{true, R"({"status":1003,"message":"bad signature"})"},
                                                   {true, R"({"status":0,"data":{"loginInfo":{}}})"},
                                                   {true, R"({"status":"0","data":{}})"},
                                                   {true, "{\"status\":0,"},
                                                   {false, ""}}) {
        EXPECT_EQ(LocalHost::AnswerFromServerReply(replied, body, true), "0") << body;
    }
    EXPECT_TRUE(log.Contains("bad signature", engine::LogLevel::Warning));
    EXPECT_EQ(LocalHost::AnswerFromServerReply(true, R"({"status":0,"data":{"loginInfo":{}}})", false), "1|{}");
}

TEST_F(LocalHostTest, LoginAgainSignsForTheLastSdkInitsProductAndOnlyTheFirstLoginCarriesTheCodes) {
    LocalHostSettings settings = Settings();
    settings.prdid = "settings-product";
    settings.countryCode = "DE";
    settings.inviterCode = "INV42";
    auto host = Attach(settings);
    std::vector<LocalHost::LoginRequest> sent;
    host->SetLoginService([&](const LocalHost::LoginRequest& request, std::function<void(bool, std::string)>) {
        sent.push_back(request);
    });
    Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    Ask(Android::kLoginAgainMethod, {});
    ASSERT_EQ(sent.size(), 2u);
    const Json first = Json::parse(sent[0].body);
    EXPECT_EQ(first["countryCode"], "DE");
    EXPECT_EQ(first["inviterCode"], "INV42");
    // The second login is the same player: same product, same device, no first-login codes.
    const Json again = Json::parse(sent[1].body);
    const Json againHeader = Json::parse(sent[1].headerValue);
    EXPECT_EQ(againHeader["prdid"], "10001");
    EXPECT_EQ(againHeader["deviceId"], Json::parse(sent[0].headerValue)["deviceId"]);
    EXPECT_EQ(again["loginConfig"]["prdid"], "10001");
    EXPECT_FALSE(again.contains("countryCode"));
    EXPECT_FALSE(again.contains("inviterCode"));
}

TEST_F(LocalHostTest, AServerReplyFromAWorkerThreadArrivesAtTheNextFrameWithItsReasonLoggedOnTheMainThread) {
    auto host = Attach(Settings());
    std::function<void(bool, std::string)> reply;
    host->SetLoginService(
        [&](const LocalHost::LoginRequest&, std::function<void(bool, std::string)> done) { reply = std::move(done); });
    auto& heard = Ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    engine::LogCapture log;
    std::thread worker([&] { reply(false, "Connection refused"); });
    worker.join();
    EXPECT_TRUE(log.Entries().empty());  // nothing logged off the main thread
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(heard, std::vector<std::string>{"0"});
    EXPECT_TRUE(log.Contains(
        std::string(LocalHost::kServerLoginFailed) + std::string(LocalHost::kTransportFailed) + ": Connection refused",
        engine::LogLevel::Warning));
}

TEST_F(LocalHostTest, SettingsComeFromJsonWithTheKeyFromTheEnvironment) {
    LocalHostSettings settings;
    EXPECT_TRUE(LocalHostSettings::Parse(
        R"({"signingKey":"file-key","installedPackages":["a.b"],"loginInfo":{"accountDto":{"userId":9}},
            "advertAnswers":["loadFail"]})",
        settings));
    EXPECT_EQ(settings.signingKey, "file-key");
    EXPECT_EQ(settings.installedPackages, std::vector<std::string>{"a.b"});
    EXPECT_EQ(settings.loginInfo.accountDto.userId, 9);
    EXPECT_EQ(settings.advertAnswers, std::vector<std::string>{"loadFail"});
    EXPECT_EQ(settings.versionCode, 1);  // missing members keep their defaults

    engine::LogCapture log;
    LocalHostSettings broken;
    EXPECT_FALSE(LocalHostSettings::Parse(R"({"versionCode":"twelve"})", broken));
    EXPECT_EQ(broken.versionCode, 1);
    EXPECT_TRUE(log.Contains(LocalHostSettings::kMalformed, engine::LogLevel::Error));

    char pattern[] = "/tmp/local-host-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string file = dir + "/host.json";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(R"({"signingKey":"file-key","versionCode":3,"rewardServerHost":"http://file:1"})", f);
    std::fclose(f);
    ::setenv(std::string(LocalHostSettings::kSettingsFileEnv).c_str(), file.c_str(), 1);
    ::setenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str(), "env-key", 1);
    ::setenv(std::string(LocalHostSettings::kRewardServerEnv).c_str(), "http://127.0.0.1:9", 1);
    const LocalHostSettings loaded = LocalHostSettings::Load();
    ::unsetenv(std::string(LocalHostSettings::kRewardServerEnv).c_str());
    ::unsetenv(std::string(LocalHostSettings::kSettingsFileEnv).c_str());
    ::unsetenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str());
    std::remove(file.c_str());
    std::remove(dir.c_str());
    EXPECT_EQ(loaded.versionCode, 3);
    EXPECT_EQ(loaded.signingKey, "env-key");
    EXPECT_EQ(loaded.rewardServerHost, "http://127.0.0.1:9");
    for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find("-key"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(LocalHostTest, TheClipboardLinksAndInvitationsAreHandledOnTheDesktop) {
    Attach(Settings());
    auto system = std::make_shared<engine::RecordingSystemBackend>();
    engine::Application::SetBackend(system);
    const JavaObject activity{std::string(LocalHost::kActivityHandle)};
    JavaHost::Current()->CallStatic(Android::kUtilsClassName, Android::kCopyToClipBoardMethod,
                                    {activity, std::string("copied")});
    auto& game = Ask(Android::kOpenGameMethod,
                     {activity, std::string("pkg"), std::string("cls"), std::string("https://partner.example/app")});
    auto& invite = Ask(Android::kInviteMethod, {activity, std::string("{}")});
    auto& withdraw = Ask(Android::kOpenWithdrawMethod, {activity, std::string("USD")});
    EXPECT_EQ(std::get<bool>(JavaHost::Current()->CallStatic(Android::kUtilsClassName, Android::kIsOrviaReadyMethod,
                                                             {std::string("home")})),
              false);
    for (std::string_view quiet : {Android::kOpenOrviaMethod, Android::kShowMediationDebuggerMethod,
                                   Android::kSendEmailMethod, Android::kInitOrviaMethod}) {
        EXPECT_NO_THROW(JavaHost::Current()->CallStatic(Android::kUtilsClassName, quiet, {activity})) << quiet;
    }
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(system->clipboard, "copied");
    EXPECT_EQ(system->openedUrls, std::vector<std::string>{"https://partner.example/app"});
    EXPECT_EQ(game, std::vector<std::string>{std::string(LocalHost::kFailureStatus)});
    EXPECT_EQ(invite, std::vector<std::string>{""});
    EXPECT_EQ(withdraw, std::vector<std::string>{std::string(LocalHost::kFailureStatus)});
    engine::Application::SetBackend(nullptr);
}

}  // namespace

namespace {

TEST_F(LocalHostTest, ReleaseBuildsLogTheSizeOfARefusalNotTheServersText) {
    const bool shows = LogPrivacy::ShowsContent();
    LogPrivacy::SetShowsContent(false);
    engine::LogCapture log;
    EXPECT_EQ(LocalHost::AnswerFromServerReply(true, R"({"status":1005,"message":"unknown player 77"})", true), "0");
    LogPrivacy::SetShowsContent(shows);
    EXPECT_FALSE(log.Contains("unknown player"));
    EXPECT_TRUE(log.Contains(std::string(LocalHost::kServerLoginFailed) + "<17 bytes>", engine::LogLevel::Warning));
}

}  // namespace
