// The desktop bridge's four coin operations against the local reward server: each POSTs its body
// to the coin service with the session's header and answers its callback exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "reward/core/PlatformUtil.h"
#include "reward/core/PlatformUtilDefault.h"
#include "reward/core/RewardServerTest.h"
#include "reward/core/SDKConfig.h"

namespace {

using Json = nlohmann::json;
using rewardserver::Fault;

class PlatformUtilDefaultCoinTest : public rewardtest::RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        // The session comes from a login through the local host; the coins then go through the
        // desktop bridge.
        ZySDK::SDKInit([this](const LoginInfo&) { heard.push_back("success"); }, nullptr, false);
        ASSERT_TRUE(FramesUntil([this] { return !heard.empty(); }));
        PlatformUtil::UseBridge(PlatformUtil::Bridge::Desktop);
        bridge = PlatformUtil::GetInstance();
        server->ClearRequestLog();
    }

    using Ask = std::function<void(PlatformUtil*, PlatformUtil::Callback)>;
    // The answers of one operation, after the request ended and some frames more.
    std::vector<std::string> Answers(const Ask& ask) {
        std::vector<std::string> answers;
        ask(bridge, [&answers](const std::string& answer) { answers.push_back(answer); });
        EXPECT_TRUE(FramesUntil([&answers] { return !answers.empty(); }));
        Frames(10);
        return answers;
    }
    static std::string Wallet(const std::string& path) { return std::string(FrameConst::kCoinPath) + path; }
    // The coin service's requests the server answered (the login's own requests may still run).
    std::vector<rewardserver::LoggedRequest> CoinRequests() const {
        std::vector<rewardserver::LoggedRequest> coins;
        for (const auto& entry : server->RequestLog()) {
            if (entry.path.rfind(FrameConst::kCoinPath, 0) == 0) coins.push_back(entry);
        }
        return coins;
    }

    PlatformUtil* bridge = nullptr;
};

TEST_F(PlatformUtilDefaultCoinTest, EachOperationAnswersItsMemberOfTheServersData) {
    struct Case {
        const char* path;
        Ask ask;
        Json body;
        std::function<void(const Json&)> check;
    };
    const std::vector<Case> cases = {
        {"coin/generate",
         [](PlatformUtil* b, auto cb) { b->GenerateCoinSysCode("cash", cb); },
         {{"sysCode", "cash"}},
         [](const Json& a) { EXPECT_EQ(a["configName"], "Cash"); }},
        {"coin/info",
         [](PlatformUtil* b, auto cb) { b->GetUserCoinInfo("gold", cb); },
         {{"sysCode", "gold"}},
         [](const Json& a) { EXPECT_EQ(a["sysCode"], "gold"); }},
        {"coin/info/code",
         [](PlatformUtil* b, auto cb) { b->GetUserCoinInfoSysCode("cash", "C7", cb); },
         {{"sysCode", "cash"}, {"coinCode", "C7"}},
         [](const Json& a) {
             EXPECT_EQ(a["coinCode"], "C7");
             EXPECT_TRUE(a.contains("balance"));
         }},
        {"coin/config/list", [](PlatformUtil* b, auto cb) { b->GetCoinConfigList(cb); }, nullptr,
         [](const Json& a) { EXPECT_EQ(a.size(), 2u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::vector<std::string> answers = Answers(c.ask);
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_EQ(answers[0].rfind(PlatformUtilDefault::kSuccessPrefix, 0), 0u) << answers[0];
        c.check(Json::parse(answers[0].substr(PlatformUtilDefault::kSuccessPrefix.size())));

        const auto log = CoinRequests();
        ASSERT_EQ(log.size(), 1u);
        server->ClearRequestLog();
        EXPECT_EQ(log[0].method, "POST");
        EXPECT_EQ(log[0].path, Wallet(c.path));
        EXPECT_EQ(log[0].header, *FrameConst::AdHeader());
        EXPECT_EQ(log[0].body.empty() ? Json() : Json::parse(log[0].body), c.body);
    }
}

TEST_F(PlatformUtilDefaultCoinTest, EveryFailureAnswersTheFailureStatusOnce) {
    const std::string info = Wallet("coin/info");
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* sysCode;
    };
    const std::vector<Case> cases = {
        {"refused", [] {}, "unknown"},
        {"server error", [&] { server->ScriptFault("POST", info, Fault::WithHttp(500, "broken")); }, "cash"},
        {"no content", [&] { server->ScriptFault("POST", info, Fault::Of(Fault::Kind::NoContent)); }, "cash"},
        {"malformed", [&] { server->ScriptFault("POST", info, Fault::Of(Fault::Kind::Malformed)); }, "cash"},
        // Nothing listens on port 1 of the loopback address.
        {"transport", [] { SDKConfig::Instance().loginConfig.customHost = "http://127.0.0.1:1"; }, "cash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        const std::string sysCode = c.sysCode;
        EXPECT_EQ(Answers([&sysCode](PlatformUtil* b, auto cb) { b->GetUserCoinInfo(sysCode, cb); }),
                  std::vector<std::string>{"0"});
    }
}

TEST_F(PlatformUtilDefaultCoinTest, WithoutASessionNothingIsSentAndTheFailureStatusAnswers) {
    FrameConst::loginInfo().reset();
    EXPECT_EQ(Answers([](PlatformUtil* b, auto cb) { b->GetCoinConfigList(cb); }), std::vector<std::string>{"0"});
    EXPECT_TRUE(CoinRequests().empty());
}

}  // namespace
