// The whole start-up against the local reward server, in-process, over real sockets: the local
// host logs in at the server, the reward layer turns the answer into its session and fetches its
// configurations with the signed header. Frames are stepped with a millisecond's pause while the
// server answers on its own threads; the wall clock is a fake one that the server shares.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/NetUtils.h"
#include "reward/core/RewardServerTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/TimeMgr.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/notice/ZyNoticeTipsModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "tools/reward-server/RewardServer.h"

namespace {

using Json = nlohmann::json;
using rewardserver::Fault;

using RewardLoginIntegrationTest = rewardtest::RewardServerTest;
using rewardtest::kLoginPath;

TEST_F(RewardLoginIntegrationTest, TheWholeLoginSetsTheSessionAndFetchesBothConfigurations) {
    FloatModel::Instance().SetCurrentLevel(4);
    std::vector<std::pair<double, double>> scores;
    UserScoreStore::scoreListener().Subscribe(
        [&scores](double coin, double bonus) { scores.emplace_back(coin, bonus); });
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard, std::vector<std::string>{"success"});

    // The login answer and the signed header it carried.
    ASSERT_TRUE(FrameConst::loginInfo());
    const AccountDto& account = FrameConst::loginInfo()->accountDto;
    EXPECT_NE(account.userId, 0);
    EXPECT_EQ(account.deviceId, "integration-device");
    ASSERT_TRUE(FrameConst::AdHeader());
    const Json header = Json::parse(*FrameConst::AdHeader());
    EXPECT_EQ(header["deviceId"], "integration-device");
    EXPECT_EQ(header["token"], account.accessToken);
    // The server clock, the daily reset and the currency of the account's country.
    EXPECT_EQ(TimeMgr::Instance().NowTime().Format("yyyy-MM-dd"), "2021-03-06");
    EXPECT_EQ(FloatModel::Instance().currentLevel(), 0);
    EXPECT_EQ(account.countryCode, "BR");
    EXPECT_EQ(account.currency, "BRL");
    EXPECT_EQ(account.symbol, "R$");

    // Scores and both configurations, fetched with the session's header.
    ASSERT_TRUE(FramesUntil([] {
        return UserScoreStore::scoreInfo() && EnterSDKConfigManager::Instance()._zyEnterSdkConfig &&
               ConfigManager::Instance()._configModel;
    }));
    EXPECT_EQ(scores.size(), 1u);
    EXPECT_FALSE(EnterSDKConfigManager::Instance()._zyEnterSdkConfig->gameSceneConfigList.empty());
    EXPECT_EQ(EnterSDKConfigManager::Instance().GetGameSceneConfig("Openbox__popup").firstInterstitial, 2);
    EXPECT_EQ(ConfigManager::Instance()._configModel->WeMedia->ClickURL, "https://social.example.com/slotgame");
    ASSERT_TRUE(ConfigManager::Instance().bannerItem);
    EXPECT_EQ(ConfigManager::Instance().bannerItem->type, ZyOtherItemType::Quelmor);
    EXPECT_EQ(ZyNoticeTipsModel::Instance().content, "Welcome! Spin, collect and cash out every day.");
    EXPECT_EQ(Answered("POST", Api("scene/config")), 1u);
    EXPECT_EQ(Answered("POST", Api("config")), 1u);
    EXPECT_EQ(Answered("GET", Api("bonus/pool")), 1u);
    for (const auto& entry : server->RequestLog()) {
        if (entry.path == kLoginPath) continue;
        EXPECT_EQ(entry.httpStatus, 200) << entry.path;
        EXPECT_EQ(entry.header, *FrameConst::AdHeader()) << entry.path;
    }
    EXPECT_EQ(heard.size(), 1u);  // the callback ran once
}

TEST_F(RewardLoginIntegrationTest, AReSignedHeaderIsAcceptedWhereTheAgedOneIsRefused) {
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_TRUE(FramesUntil([] { return EnterSDKConfigManager::Instance()._zyEnterSdkConfig.has_value(); }));
    // Two minutes later the login's header is older than the server's age limit.
    clock->AdvanceSeconds(120);
    serverNow += 120000;
    const auto ask = [] {
        std::optional<std::string> replied;
        NetUtils::Run(NetUtils::SendGetRequest(
            FrameConst::ServerHost() + "bonus/pool", std::nullopt,
            [&replied](const std::string& text) { replied = text; },
            [&replied](const std::string&) { replied = "fail"; }));
        EXPECT_TRUE(FramesUntil([&replied] { return replied.has_value(); }));
        return replied.value_or("");
    };
    EXPECT_EQ(ask(), "fail");
    HeaderUtils::ChangeHeader();
    EXPECT_EQ(Json::parse(ask())["status"], 0);
}

TEST_F(RewardLoginIntegrationTest, EachFailedLoginCallsFailAndLeavesNoSession) {
    struct Case {
        const char* name;
        std::function<void()> script;
    };
    const std::vector<Case> cases = {
        {"refused", [this] { server->ScriptFault("POST", kLoginPath, Fault::WithStatus(1003, "bad signature")); }},
        {"malformed", [this] { server->ScriptFault("POST", kLoginPath, Fault::Of(Fault::Kind::Malformed)); }},
        {"server error", [this] { server->ScriptFault("POST", kLoginPath, Fault::WithHttp(500, "broken")); }},
        {"transport", [this] { server->Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.script();
        engine::LogCapture log;
        Init();
        ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
        EXPECT_EQ(heard, std::vector<std::string>{"fail"});
        EXPECT_FALSE(FrameConst::loginInfo());
        EXPECT_FALSE(FrameConst::AdHeader());
        EXPECT_TRUE(log.Contains(LocalHost::kServerLoginFailed, engine::LogLevel::Warning));
    }
}

TEST_F(RewardLoginIntegrationTest, AFailedSceneConfigurationIsFetchedAgainOnTheNextAsk) {
    server->ScriptFault("POST", Api("scene/config"), Fault::Of(Fault::Kind::Malformed));
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_TRUE(FramesUntil([this] { return Answered("POST", Api("scene/config")) == 1; }));
    ASSERT_TRUE(FramesUntil([] { return !EnterSDKConfigManager::Instance().isLoading; }));
    EXPECT_FALSE(EnterSDKConfigManager::Instance()._zyEnterSdkConfig);
    const ZyEnterSdkConfig* got = nullptr;
    bool answered = false;
    EnterSDKConfigManager::Instance().GetConfig([&](const ZyEnterSdkConfig* config) {
        got = config;
        answered = true;
    });
    ASSERT_TRUE(FramesUntil([&answered] { return answered; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->announceConfig->marquee->interval, 120);
}

}  // namespace
