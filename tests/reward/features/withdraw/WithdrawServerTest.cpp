// Withdrawals against the local reward server, in-process over real sockets: the player logs in
// through the local host, then cashes out through the withdrawal views. Frames are stepped with a
// millisecond's pause while the server answers on its own threads.
#include <gtest/gtest.h>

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
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/ZySDK.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/features/withdraw/ZyWithdrawPayeeForm.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"
#include "reward/features/withdraw/ZyWithdrawView.h"
#include "tools/reward-server/RewardServer.h"

namespace {

using rewardserver::Fault;

constexpr const char* kKey = "withdraw-key-0001";
constexpr int kFrameLimit = 5000;

class WithdrawServerTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        rewardserver::ServerSettings settings;
        settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
        settings.signingKey = kKey;
        settings.nowMs = [] { return foundationtest::kMar6Utc; };
        server = std::make_unique<rewardserver::RewardServer>(settings);
        server->Start();
        engine::HttpClient::SetTransport(std::make_shared<engine::CurlTransport>());
        engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    }
    void TearDown() override {
        if (http) http->WaitIdle();
        engine::HttpClient::SetTransport(nullptr);
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
        server->Stop();
    }
    // Logs a new device of that country in at the server.
    void LogIn(const std::string& countryCode) {
        LocalHostSettings hostSettings;
        hostSettings.signingKey = kKey;
        hostSettings.rewardServerHost = server->host();
        hostSettings.countryCode = countryCode;
        hostSettings.loginInfo.accountDto.deviceId = "withdraw-device-" + countryCode;
        host = std::make_shared<LocalHost>(hostSettings);
        http = std::make_shared<LocalHostHttp>(server->host(), 5000);
        host->SetLoginService(LocalHostHttp::LoginService(http));
        JavaHost::Attach(host);
        LoginConfig& login = SDKConfig::Instance().loginConfig;
        login.isDebug = false;
        login.customHost = server->host();
        HeaderUtils::SetSigningKey(kKey);
        bool answered = false;
        ZySDK::SDKInit([&answered](const LoginInfo&) { answered = true; }, [] {}, false);
        ASSERT_TRUE(FramesUntil([&answered] { return answered; }));
    }
    static bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            engine::Engine::Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // At least the one-second wait of a withdrawal, then until nothing is loading.
    static bool Settled() {
        Frames(62);
        return FramesUntil([] { return !SDKUIManager::Instance().IsShow(SceneType::Loading); });
    }
    std::vector<rewardserver::LoggedRequest> Logged(const std::string& path) const {
        std::vector<rewardserver::LoggedRequest> out;
        for (const auto& entry : server->RequestLog())
            if (entry.path == path) out.push_back(entry);
        return out;
    }
    static std::string WithdrawPath() {
        return std::string(FrameConst::kApiPath) + std::string(ZyWithdrawUtils::kWithdrawPath);
    }
    static std::string ToastText() {
        return ZyToastView::Instance() ? ZyToastView::Instance()->contentText->text() : std::string{};
    }
    std::optional<ZyInvitationAdWithdrawRecord> Records(ZyWithdrawType type) {
        std::optional<ZyInvitationAdWithdrawRecord> record;
        bool done = false;
        ZyWithdrawUtils::GetWithdrawRecord(
            type, [&](const ZyInvitationAdWithdrawRecord& r) { record = r, done = true; }, [&] { done = true; });
        EXPECT_TRUE(FramesUntil([&done] { return done; }));
        return record;
    }

    std::unique_ptr<rewardserver::RewardServer> server;
    std::shared_ptr<LocalHost> host;
    std::shared_ptr<LocalHostHttp> http;
    int successes = 0;
};

TEST_F(WithdrawServerTest, AServerErrorIsNoAcceptanceAndTheRetryIsAnsweredOnce) {
    LogIn("PH");
    ASSERT_EQ(ZyWithdrawView::AccountCurrency(), "PHP");
    server->ScriptFault("POST", WithdrawPath(), Fault::WithHttp(500, "broken"));
    const ZyWithdrawInfo invitation{0, ZyWithdrawType::invitation, -1, "", ""};
    const auto open = [&] {
        ZyWithdrawView::ShowView(invitation, [this] { ++successes; });
        EXPECT_TRUE(FramesUntil([] { return SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw); }));
        auto* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw)->GetComponent<ZyWithdrawView>();
        EXPECT_EQ(view->_withdrawInfo.id, 1);  // the withdraw list's open amount
        return view;
    };
    ZyWithdrawView* view = open();
    view->emailInput->SetText("player@mail.example");
    view->btn_ok->Press();
    view->btn_send->Press();
    view->btn_send->Press();  // a repeated tap
    ASSERT_TRUE(Settled());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(ToastText(), SDKLanguageManager::Ins().GetTextByKey(ZyToastView::kNetworkErrorKey));
    ASSERT_EQ(Logged(WithdrawPath()).size(), 1u);
    EXPECT_EQ(Logged(WithdrawPath())[0].httpStatus, 500);

    // The e-mail is bound now; the retry opens on the confirmation panel and is accepted.
    view = open();
    EXPECT_TRUE(view->sendBg->activeSelf());
    view->OnSendClick();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(successes, 1);
    const auto sent = Logged(WithdrawPath());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].status, 0);
    EXPECT_EQ(nlohmann::json::parse(sent[1].body)["requestId"], nlohmann::json::parse(sent[0].body)["requestId"]);
    const auto records = Records(ZyWithdrawType::invitation);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->beanList.size(), 1u);
}

TEST_F(WithdrawServerTest, ANewThaiAccountIsBoundThenWithdrawnAndListedAsBound) {
    LogIn("TH");
    ASSERT_EQ(ZyWithdrawView::AccountCurrency(), "THB");
    ZyWithdrawView::ShowView({0, ZyWithdrawType::invitation, -1, "", ""}, [this] { ++successes; });
    ASSERT_TRUE(FramesUntil([] { return SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_THB); }));
    auto* form =
        SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_THB)->GetComponent<ZyWithdrawPayeeForm>();
    EXPECT_TRUE(form->inputBg->activeSelf());
    form->emailInput->SetText("0812345678");
    form->btn_ok->Press();
    form->btn_send->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(successes, 1);
    const auto sent = Logged(WithdrawPath());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["withdrawType"], ZyWithdrawView_THB::kChannel);

    std::vector<ZyAccountInfo> accounts;
    ZyWithdrawUtils::GetAccountInfo([&accounts](const std::vector<ZyAccountInfo>& got) { accounts = got; });
    ASSERT_TRUE(FramesUntil([&accounts] { return !accounts.empty(); }));
    EXPECT_EQ(accounts[0].withdrawType, ZyWithdrawView_THB::kChannel);
    EXPECT_EQ(accounts[0].exts.payeeAccount, "0812345678");
}

}  // namespace
