#include "reward/core/FrameConst.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/SDKConfig.h"

namespace {

class FrameConstTest : public foundationtest::FoundationTest {
protected:
    static LoginConfig& Config() { return SDKConfig::Instance().loginConfig; }
};

TEST_F(FrameConstTest, TheHostIsTheTestHostInDebugElseTheAllowedCustomHostElseTheBuiltInOne) {
    struct Case {
        bool isDebug;
        std::string customHost;
        std::string host;
        std::string centerHost;
    };
    const std::string test(FrameConst::kTestHost), builtIn(FrameConst::kBuiltInHost),
        center(FrameConst::kBuiltInCenterHost);
    const Case cases[] = {
        {true, "", test, test},
        {true, "https://partner.example", test, test},
        {false, "", builtIn, center},
        {false, "https://partner.example", "https://partner.example", center},
        // The local reward server the desktop game starts.
        {false, "http://127.0.0.1:40123", "http://127.0.0.1:40123", center},
    };
    for (const Case& c : cases) {
        Config().isDebug = c.isDebug;
        Config().customHost = c.customHost;
        EXPECT_EQ(FrameConst::Host(), c.host) << c.customHost;
        EXPECT_EQ(FrameConst::CenterHost(), c.centerHost) << c.customHost;
        EXPECT_EQ(FrameConst::ServerHost(), c.host + "/reward/api/v1/server/");
        EXPECT_EQ(FrameConst::AccountServerHost(), c.host + "/reward/api/v1/acct/user/");
        EXPECT_EQ(FrameConst::PayServerHost(), c.host + "/reward/api/v1/payee/");
        EXPECT_EQ(FrameConst::CoinServerHost(), c.host + "/reward/api/v1/wallet/");
        EXPECT_EQ(FrameConst::CommonServerHost(), c.host + "/reward/common/v1/basic/");
        EXPECT_EQ(FrameConst::AttributionServerHost(), c.centerHost + "/center/track/v1/attribution/");
    }
}

TEST_F(FrameConstTest, EveryBuiltInHostIsHttpsAndPlainHttpIsAllowedOnlyOnTheLoopbackAddress) {
    for (std::string_view host : {FrameConst::kTestHost, FrameConst::kBuiltInHost, FrameConst::kBuiltInCenterHost}) {
        EXPECT_EQ(host.substr(0, 8), "https://") << host;
        EXPECT_TRUE(FrameConst::IsAllowedHost(host)) << host;
    }
    for (const char* allowed : {"http://127.0.0.1", "http://127.0.0.1:8080", "http://localhost:9", "http://[::1]:65535",
                                "https://a.example"}) {
        EXPECT_TRUE(FrameConst::IsAllowedHost(allowed)) << allowed;
    }
    for (const char* refused :
         {"http://10.0.0.5:8080", "http://reward.example", "http://127.0.0.1.evil.example", "http://127.0.0.10",
          "http://127.0.0.1@evil.example", "http://127.0.0.1:0", "http://127.0.0.1:70000",
          "http://127.0.0.1:", "https://", "https://a b.example", "ftp://127.0.0.1", "127.0.0.1:8080", ""}) {
        EXPECT_FALSE(FrameConst::IsAllowedHost(refused)) << refused;
    }

    // A refused custom host is never used: the built-in host stands in, with one error line.
    engine::LogCapture log;
    Config().isDebug = false;
    Config().customHost = "http://10.0.0.5:8080";
    EXPECT_EQ(FrameConst::Host(), FrameConst::kBuiltInHost);
    EXPECT_EQ(FrameConst::ServerHost().rfind(FrameConst::kBuiltInHost, 0), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(FrameConst::kRefusedCustomHost, engine::LogLevel::Error));
}

TEST_F(FrameConstTest, TheMapsHoldTheTenRewardScenesOnly) {
    EXPECT_EQ(FrameConst::gameCodeMap().size(), 10u);
    EXPECT_EQ(FrameConst::gameStaticMap().size(), 10u);
    EXPECT_EQ(FrameConst::gameCodeMap().at(SceneType::OfflineBox), GameCode::Openbox__offline);
    EXPECT_EQ(FrameConst::gameCodeMap().at(SceneType::Achievement), GameCode::Achievement);
    EXPECT_EQ(GameCodeName(GameCode::Openbox__float), "Openbox__float");
    for (SceneType absent :
         {SceneType::Loading, SceneType::Toast, SceneType::Settlement, SceneType::Log, SceneType::AdLoad}) {
        EXPECT_EQ(FrameConst::gameCodeMap().count(absent), 0u);
        EXPECT_EQ(FrameConst::StaticName(absent), "");
    }
    EXPECT_EQ(FrameConst::StaticName(SceneType::Slot), FrameConst::kStaticSlot);
}

TEST_F(FrameConstTest, TheSessionLivesForTheRunAndIsAbsentBeforeTheLogin) {
    EXPECT_FALSE(FrameConst::loginInfo());
    EXPECT_FALSE(FrameConst::AdHeader());
    FrameConst::loginInfo() = LoginInfo{};
    FrameConst::AdHeader() = "{}";
    FrameConst::logList().push_back(LogVO{"line", "", LogType::Log});
    engine::Engine::Reset();
    EXPECT_FALSE(FrameConst::loginInfo());
    EXPECT_FALSE(FrameConst::AdHeader());
    EXPECT_TRUE(FrameConst::logList().empty());
    EXPECT_EQ(FrameConst::maxLogs, 1000);
}

}  // namespace
