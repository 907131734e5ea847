// The reply envelope and the check of the signed request header.
#include "RewardServerHarness.h"

#include "tools/reward-server/HeaderSigner.h"

namespace rewardserver::test {
namespace {

class RewardServerEnvelopeTest : public RewardServerHarness {};

TEST_F(RewardServerEnvelopeTest, LoginAnswersLoginInformationAndASignedHeader) {
    const Answer login =
        Login("dev-1", {{"loginConfig", {{"channel", "organic"}, {"cversion", "1"}}}, {"countryCode", "ID"}});
    ASSERT_EQ(login.http, 200) << login.body;
    EXPECT_EQ(login.status(), 0);
    EXPECT_EQ(login.json.at("message"), "");
    const auto& account = login.data().at("loginInfo").at("accountDto");
    EXPECT_TRUE(account.at("newUser").get<bool>());
    EXPECT_EQ(account.at("countryCode"), "ID");
    EXPECT_EQ(account.at("currency"), "IDR");
    EXPECT_EQ(account.at("currentTimeStamp"), kStartMs);
    EXPECT_EQ(login.data().at("loginInfo").at("configDto").at("gameScenesMap").size(), 28u);
    const auto& header = login.data().at("header");
    EXPECT_EQ(header.at("userId"), std::to_string(account.at("userId").get<int64_t>()));
    EXPECT_EQ(header.at("token"), account.at("accessToken"));
    EXPECT_EQ(header.at("timestamp"), std::to_string(kStartMs / 1000));
    EXPECT_EQ(HeaderSigner::Verify(header, kKey), HeaderSigner::Check::Good);

    const Answer again = Login("dev-1");
    EXPECT_FALSE(again.data().at("loginInfo").at("accountDto").at("newUser").get<bool>());
    EXPECT_EQ(again.data().at("loginInfo").at("accountDto").at("userId"), account.at("userId"));
}

TEST_F(RewardServerEnvelopeTest, EveryReplyIsTheEnvelopeWithStatusMessageAndData) {
    Login("dev-1");
    const Answer scene = Post(std::string(kServer) + "scene/config", "{}", header_.dump());
    ASSERT_EQ(scene.http, 200);
    EXPECT_EQ(scene.json.size(), 3u);
    EXPECT_TRUE(scene.json.at("status").is_number_integer());
    EXPECT_TRUE(scene.json.at("message").is_string());
    EXPECT_TRUE(scene.data().contains("gameSceneConfigList"));

    const Answer unknown = Get(std::string(kServer) + "no/such/path");
    EXPECT_EQ(unknown.http, 404);
    EXPECT_EQ(unknown.status(), 4004);

    const Answer broken = Post(std::string(kServer) + "withdraw", "{not json", header_.dump());
    EXPECT_EQ(broken.http, 400);
    EXPECT_EQ(broken.status(), 4000);

    const Answer wrongMember =
        Post(std::string(kServer) + "withdraw", R"({"amount":"1","type":"bonus_pool","id":1,"withdrawType":"pix"})",
             header_.dump());
    EXPECT_EQ(wrongMember.http, 400);
    EXPECT_EQ(wrongMember.status(), 4001);
    EXPECT_EQ(wrongMember.json.at("message"), "missing or wrong member: amount");
}

TEST_F(RewardServerEnvelopeTest, RejectsMissingMalformedForgedAndForeignHeaders) {
    Login("dev-1");
    const nlohmann::json good = header_;
    const std::string path = std::string(kServer) + "bonus/pool";
    ASSERT_EQ(Get(path, good.dump()).status(), 0);

    nlohmann::json forged = good;
    forged["deviceId"] = "dev-2";  // someone else's device under this signature
    nlohmann::json resigned = good;
    resigned["token"] = "0123456789abcdef0123456789abcdef";  // valid signature, wrong token
    HeaderSigner::Sign(resigned, kStartMs / 1000, kKey);
    nlohmann::json otherKey = good;
    HeaderSigner::Sign(otherKey, kStartMs / 1000, "another-key-0016");
    nlohmann::json numericStamp = good;
    numericStamp["timestamp"] = kStartMs / 1000;

    struct Case {
        const char* name;
        std::string header;
        int status;
    };
    const Case cases[] = {
        {"missing", "", 1001},
        {"not JSON", "{oops", 1002},
        {"time stamp not a text", numericStamp.dump(), 1002},
        {"signed members changed", forged.dump(), 1003},
        {"signed with another key", otherKey.dump(), 1003},
        {"token of no player", resigned.dump(), 1005},
    };
    for (const Case& c : cases) {
        const Answer answer = Get(path, c.header);
        EXPECT_EQ(answer.http, 401) << c.name;
        EXPECT_EQ(answer.status(), c.status) << c.name;
        EXPECT_FALSE(answer.json.at("message").get<std::string>().empty()) << c.name;
    }
    const auto log = server_->RequestLog();
    EXPECT_EQ(log.back().status, 1005);
    EXPECT_EQ(log.back().userId, 0);
}

TEST_F(RewardServerEnvelopeTest, LoginNeedsAFreshSignedHeader) {
    nlohmann::json header = server_->LoginHeader(kPrdid, "dev-1");
    header["signature"] = std::string(32, '0');
    EXPECT_EQ(Post(kLoginPath, "{}", header.dump()).status(), 1003);
    EXPECT_EQ(Post(kLoginPath, "{}", "").status(), 1001);

    const nlohmann::json stale = server_->LoginHeader(kPrdid, "dev-1");
    now_ += 301 * 1000;
    EXPECT_EQ(Post(kLoginPath, "{}", stale.dump()).status(), 1004);
    EXPECT_EQ(Login("dev-1").status(), 0);
}

TEST_F(RewardServerEnvelopeTest, HeaderAgeLimitWhenSet) {
    server_.reset();
    ServerSettings settings = Settings();
    settings.maxHeaderAgeSeconds = 3600;
    StartServer(settings);
    Login("dev-1");
    const std::string path = std::string(kServer) + "bonus/pool";
    now_ += 3600 * 1000;
    EXPECT_EQ(Get(path).status(), 0);
    now_ += 1000;
    EXPECT_EQ(Get(path).status(), 1004);
}

TEST_F(RewardServerEnvelopeTest, RefusesToStartWithoutASigningKey) {
    ServerSettings settings = Settings();
    settings.signingKey.clear();
    RewardServer server(settings);
    EXPECT_THROW(server.Start(), std::runtime_error);
    EXPECT_FALSE(server.running());
}

TEST_F(RewardServerEnvelopeTest, AnOpenedServerAnswersInProcessWithoutListening) {
    ServerSettings settings = Settings();
    settings.dataFile.clear();
    RewardServer server(settings);
    httplib::Request login;
    login.method = "POST";
    login.path = kLoginPath;
    login.headers.emplace(RewardServer::kHeaderName, server_->LoginHeader(kPrdid, "dev-1").dump());
    httplib::Response before;
    server.Dispatch(login, before);
    EXPECT_EQ(before.status, 404) << "nothing is routed before the server opens";

    server.Open();
    EXPECT_FALSE(server.running());
    httplib::Response response;
    server.Dispatch(login, response);
    ASSERT_EQ(response.status, 200) << response.body;
    const auto reply = nlohmann::json::parse(response.body);
    EXPECT_EQ(reply.at("status"), 0);
    EXPECT_TRUE(reply.at("data").at("loginInfo").at("accountDto").at("newUser").get<bool>());
    ASSERT_EQ(server.RequestLog().size(), 2u);
    EXPECT_EQ(server.RequestLog()[1].status, 0);
}

TEST_F(RewardServerEnvelopeTest, RequestLogRecordsWhatWasAsked) {
    Login("dev-1");
    server_->ClearRequestLog();
    Get(std::string(kServer) + "invite/rank?pageNum=2&pageSize=5");
    Post(std::string(kServer) + "task/newcomer/claim", nlohmann::json{{"id", 1}});
    const auto log = server_->RequestLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, std::string(kServer) + "invite/rank");
    EXPECT_EQ(log[0].query, "pageNum=2&pageSize=5");
    EXPECT_EQ(log[0].header, header_.dump());
    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].body, R"({"id":1})");
    EXPECT_EQ(log[1].httpStatus, 200);
    EXPECT_EQ(log[1].userId, std::stoll(header_.at("userId").get<std::string>()));
}

}  // namespace
}  // namespace rewardserver::test
