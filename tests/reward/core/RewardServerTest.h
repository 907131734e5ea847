#pragma once
// A reward-layer world that talks to the local reward server, in-process, over real sockets: the
// local host logs in at the server and the reward layer signs with the same key. Frames are stepped
// with a millisecond's pause while the server answers on its own threads; the wall clock is a fake
// one that the server shares.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/JavaHost.h"
#include "reward/core/LocalHost.h"
#include "reward/core/LocalHostHttp.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ZySDK.h"
#include "tools/reward-server/RewardServer.h"

namespace rewardtest {

inline constexpr const char* kServerKey = "integration-key-1";
inline constexpr int kFrameLimit = 5000;  // about five seconds of frames
inline constexpr const char* kLoginPath = "/reward/host/v1/login";

class RewardServerTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        rewardserver::ServerSettings settings;
        settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
        settings.signingKey = kServerKey;
        settings.randomSeed = 7;
        settings.maxHeaderAgeSeconds = 60;
        settings.nowMs = [this] { return serverNow.load(); };
        server = std::make_unique<rewardserver::RewardServer>(settings);
        server->Start();

        LocalHostSettings hostSettings;
        hostSettings.signingKey = kServerKey;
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
        HeaderUtils::SetSigningKey(kServerKey);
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

}  // namespace rewardtest
