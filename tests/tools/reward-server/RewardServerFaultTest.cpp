// Scripted faults: what the client must survive.
#include "RewardServerHarness.h"

namespace rewardserver::test {
namespace {

class RewardServerFaultTest : public RewardServerHarness {
protected:
    void SetUp() override {
        RewardServerHarness::SetUp();
        Login("dev-1");
        path_ = std::string(kServer) + "bonus/pool";
    }
    std::string path_;
};

TEST_F(RewardServerFaultTest, StatusHttpNoContentAndMalformedReplies) {
    server_->ScriptFault("GET", path_, Fault::WithStatus(7, "refused for the test"));
    server_->ScriptFault("GET", path_, Fault::WithHttp(500, "server broke"));
    server_->ScriptFault("GET", path_, Fault::Of(Fault::Kind::NoContent));
    server_->ScriptFault("GET", path_, Fault::Of(Fault::Kind::Malformed));

    const Answer refused = Get(path_);
    EXPECT_EQ(refused.http, 200);
    EXPECT_EQ(refused.status(), 7);
    EXPECT_EQ(refused.json.at("message"), "refused for the test");
    const Answer broke = Get(path_);
    EXPECT_EQ(broke.http, 500);
    EXPECT_EQ(broke.body, "server broke");
    const Answer empty = Get(path_);
    EXPECT_EQ(empty.http, 204);
    EXPECT_TRUE(empty.body.empty());
    const Answer cut = Get(path_);
    EXPECT_EQ(cut.http, 200);
    EXPECT_TRUE(cut.json.is_null()) << cut.body;
    // Each fault answered once, in order; then the normal reply is back.
    EXPECT_EQ(Get(path_).status(), 0);
    // Other paths and methods were never touched.
    EXPECT_EQ(Post(std::string(kServer) + "bonus/daily", nlohmann::json()).status(), 0);
}

TEST_F(RewardServerFaultTest, WrongTypesKeepsTheEnvelopeButBreaksEveryDataMember) {
    server_->ScriptFault("GET", path_, Fault::Of(Fault::Kind::WrongTypes));
    const Answer answer = Get(path_);
    ASSERT_EQ(answer.status(), 0);
    const auto& data = answer.data();
    EXPECT_TRUE(data.at("coin").is_string());
    EXPECT_TRUE(data.at("take").is_string());
    EXPECT_TRUE(data.at("curTime").is_string());
    for (const auto& [key, value] : data.items()) EXPECT_FALSE(value.is_number()) << key;
}

TEST_F(RewardServerFaultTest, DelayOnTheServerThreadOutlastsAShortClientTimeOut) {
    server_->ScriptFault("GET", path_, Fault::Delayed(400));
    auto client = Client();
    client.set_read_timeout(0, 100 * 1000);
    httplib::Headers headers{{RewardServer::kHeaderName, header_.dump()}};
    const auto result = client.Get(path_.c_str(), headers);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), httplib::Error::Read);
}

TEST_F(RewardServerFaultTest, CountedAndStandingFaultsAndClearing) {
    Fault twice = Fault::WithStatus(9, "twice");
    twice.count = 2;
    server_->ScriptFault("GET", path_, twice);
    EXPECT_EQ(Get(path_).status(), 9);
    EXPECT_EQ(Get(path_).status(), 9);
    EXPECT_EQ(Get(path_).status(), 0);

    Fault always = Fault::WithHttp(503, "down");
    always.count = -1;
    server_->ScriptFault("GET", path_, always);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get(path_).http, 503);
    server_->ClearFaults();
    EXPECT_EQ(Get(path_).status(), 0);
    const auto log = server_->RequestLog();
    EXPECT_TRUE(log[log.size() - 2].faulted);
    EXPECT_FALSE(log.back().faulted);
}

TEST_F(RewardServerFaultTest, ManyRequestsAtOnce) {
    server_->ScriptFault("GET", path_, Fault::Delayed(50));
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([&] {
            if (Get(path_).status() == 0) ++good;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(good.load(), 16);
}

}  // namespace
}  // namespace rewardserver::test
