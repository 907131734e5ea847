#include "reward/core/PlatformUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/ScriptedHost.h"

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
