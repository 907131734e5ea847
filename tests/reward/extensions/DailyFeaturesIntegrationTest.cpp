// The daily features against the local reward server, in-process, over real sockets: every
// request the client sends is one the server reads, and every reply reads into the client's data.
#include <gtest/gtest.h>

#include <any>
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
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ZySDK.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "tools/reward-server/RewardServer.h"

namespace {

using Json = nlohmann::json;
using rewardserver::Fault;

constexpr const char* kKey = "integration-key-1";
constexpr int kFrameLimit = 5000;  // about five seconds of frames
constexpr const char* kLoginPath = "/reward/host/v1/login";

class DailyFeaturesIntegrationTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        rewardserver::ServerSettings settings;
        settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
        settings.signingKey = kKey;
        settings.randomSeed = 7;
        settings.maxHeaderAgeSeconds = 60;
        settings.nowMs = [this] { return serverNow.load(); };
        server = std::make_unique<rewardserver::RewardServer>(settings);
        server->Start();

        LocalHostSettings hostSettings;
        hostSettings.signingKey = kKey;
        hostSettings.rewardServerHost = server->host();
        hostSettings.loginInfo.accountDto.deviceId = "integration-device";
        host = std::make_shared<LocalHost>(hostSettings);
        http = std::make_shared<LocalHostHttp>(server->host(), 5000);
        host->SetLoginService(LocalHostHttp::LoginService(http));
        JavaHost::Attach(host);

        // The reward layer talks to the same server and signs with the same key.
        LoginConfig& login = SDKConfig::Instance().loginConfig;
        login.isDebug = false;
        login.customHost = server->host();
        HeaderUtils::SetSigningKey(kKey);
        engine::HttpClient::SetTransport(std::make_shared<engine::CurlTransport>());
        engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    }
    void TearDown() override {
        http->WaitIdle();
        engine::HttpClient::SetTransport(nullptr);
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
        server->Stop();
    }
    // Steps frames until done() holds; false when the limit came first.
    static bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            engine::Engine::Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void Init() {
        ZySDK::SDKInit([this](const LoginInfo&) { heard.push_back("success"); }, [this] { heard.push_back("fail"); },
                       true);
    }
    // Requests the server answered for a path of the reward API.
    std::size_t Answered(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& entry : server->RequestLog()) count += entry.method == method && entry.path == path ? 1 : 0;
        return count;
    }
    static std::string Api(const std::string& path) { return std::string(FrameConst::kApiPath) + path; }

    std::atomic<std::int64_t> serverNow{foundationtest::kMar6Utc};
    std::unique_ptr<rewardserver::RewardServer> server;
    std::shared_ptr<LocalHost> host;
    std::shared_ptr<LocalHostHttp> http;
    std::vector<std::string> heard;
};

TEST_F(DailyFeaturesIntegrationTest, EveryDailyRequestIsReadByTheServerAndItsReplyByTheClient) {
    Init();
    ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
    ASSERT_EQ(heard, std::vector<std::string>{"success"});

    std::optional<ZyAdRebateCoinInfo> pool;
    ZyBonusPoolModel::Instance().ReqConfig([&pool](const ZyAdRebateCoinInfo& i) { pool = i; }, nullptr);
    std::optional<ZyDailyBonusConfigModel> daily;
    ZyDailyBonusModel::Instance().ReqConfig([&daily](const ZyDailyBonusConfigModel& c) { daily = c; }, nullptr);
    std::optional<ZyNewUserAmount> envelope;
    NoviceTaskModel::Instance().ReqNewUserEnvelope([&envelope](const ZyNewUserAmount& a) { envelope = a; }, nullptr);
    std::optional<ZynewcomerTask> newcomer;
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig([&newcomer](const ZynewcomerTask& t) { newcomer = t; }, nullptr);
    DailyTaskModel::Instance().Show(nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        return pool && daily && envelope && newcomer && DailyTaskModel::Instance().commonData.has_value();
    }));
    EXPECT_GT(pool->rate, 0);
    EXPECT_GT(daily->curTime, 0);
    EXPECT_GT(envelope->cash, 0);  // sent as text
    EXPECT_GT(newcomer->LeftSeconds(), 0);
    ASSERT_FALSE(newcomer->taskList.empty());
    const auto& tasks = std::any_cast<const QoData_DailyTask&>(DailyTaskModel::Instance().commonData);
    ASSERT_FALSE(tasks.tasks.empty());
    EXPECT_FALSE(tasks.withdrawAmounts.empty());

    // A claim of each kind is read: answered with a status (done or refused), never a bad request.
    bool claimed = false;
    bool refused = false;
    ZyNewcomerWelfareTaskModel::Instance().TakeNewcomerTask(newcomer->taskList.front().id, [&claimed] { claimed = true; },
                                                            [&refused](const std::string&) { refused = true; });
    double added = 0;
    NoviceTaskModel::Instance().isLoading = false;
    NoviceTaskModel::Instance().ReqCoin([&added](double a) { added = a == 0 ? -2 : a; });
    auto* row = engine::GameObject::Create("Row")->AddComponent<TaskItem>();
    row->ShowContent(nullptr, tasks.tasks.front());
    row->OnClaimClick();
    ASSERT_TRUE(FramesUntil([&] { return (claimed || refused) && added != 0; }));
    ASSERT_TRUE(FramesUntil([&] { return Answered("POST", Api("task/daily/claim")) == 1; }));
    for (const auto& entry : server->RequestLog()) EXPECT_EQ(entry.httpStatus, 200) << entry.path;
    EXPECT_EQ(Answered("POST", Api("task/newcomer/claim")), 1u);
    EXPECT_EQ(Answered("POST", Api("envelope/coin")), 1u);
}

}  // namespace
