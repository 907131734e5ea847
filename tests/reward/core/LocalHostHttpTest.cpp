#include "reward/core/LocalHostHttp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Device.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"

namespace {

using Json = nlohmann::json;
using Android = PlatformUtilAndroid;

constexpr const char* kKey = "http-test-key";
constexpr const char* kLoginConfig = R"({"prdid":"10001","channel":"local","cversion":"7"})";

// A login endpoint on 127.0.0.1 that checks the signed header as the reward server does.
class LoginServer {
public:
    LoginServer() {
        server.Post(std::string(LocalHost::kLoginPath), [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard guard(lock);
                seen.push_back(req);
            }
            {
                std::unique_lock wait(lock);
                if (hold) released.wait_for(wait, std::chrono::seconds(5), [this] { return release; });
            }
            const Json header = Json::parse(req.get_header_value(std::string(LocalHost::kHeaderName)), nullptr, false);
            const bool good = header.is_object() &&
                              header.value("signature", "") ==
                                  HeaderUtils::Signature(header.value("prdid", ""), header.value("deviceId", ""),
                                                         header.value("timestamp", ""), kKey);
            if (!good) {
                res.status = 401;
                res.set_content(R"({"status":1003,"message":"bad signature","data":{}})", "application/json");
                return;
            }
            const Json body = Json::parse(req.body);
            const Json reply = {{"status", 0},
                                {"message", ""},
                                {"data",
                                 {{"loginInfo", {{"accountDto", {{"userId", 12}, {"accessToken", "tok"}}}}},
                                  {"header",
                                   {{"prdid", header["prdid"]},
                                    {"token", "tok"},
                                    {"channel", body["loginConfig"].value("channel", "")}}}}}};
            res.set_content(reply.dump(), "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed and the join would hang.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoginServer() {
        Release();
        server.stop();
        thread.join();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Requests from now on wait in the handler until Release.
    void Hold() {
        std::lock_guard guard(lock);
        hold = true;
        release = false;
    }
    void Release() {
        std::lock_guard guard(lock);
        hold = false;
        release = true;
        released.notify_all();
    }
    std::vector<httplib::Request> Seen() {
        std::lock_guard guard(lock);
        return seen;
    }

private:
    bool hold = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex lock;
    std::condition_variable released;
    bool release = false;
    std::vector<httplib::Request> seen;
};

class LocalHostHttpTest : public foundationtest::FoundationTest {
protected:
    void TearDown() override {
        FoundationTest::TearDown();
        JavaHost::Attach(nullptr);
    }
    // Posts and waits for the worker; the reply as the done handler saw it.
    static LocalHostHttp::Reply PostAndWait(LocalHostHttp& http,
                                            std::vector<std::pair<std::string, std::string>> headers,
                                            std::string body) {
        LocalHostHttp::Reply got;
        http.Post(std::string(LocalHost::kLoginPath), std::move(headers), std::move(body),
                  [&got](LocalHostHttp::Reply reply) { got = std::move(reply); });
        http.WaitIdle();
        return got;
    }
    LoginServer server;
};

TEST_F(LocalHostHttpTest, APostCarriesItsHeadersAndBodyAndAnyHttpStatusIsAReply) {
    LocalHostHttp http(server.Host());
    const LocalHostHttp::Reply refused = PostAndWait(http, {{"X-Reward-Header", "{}"}}, R"({"a":1})");
    EXPECT_TRUE(refused.replied);
    EXPECT_EQ(refused.httpStatus, 401);
    EXPECT_EQ(Json::parse(refused.body)["status"], 1003);
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].get_header_value("X-Reward-Header"), "{}");
    EXPECT_EQ(seen[0].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].body, R"({"a":1})");
}

TEST_F(LocalHostHttpTest, NoServerATimeOutTlsOnAPlainServerAndOtherSchemesGiveNoReplyWithTheReason) {
    struct Case {
        std::string host;
        long timeoutMs;
        bool hold;
        std::string why;  // a piece of the transport's error text
    };
    std::string https = server.Host();
    https.replace(0, 4, "https");
    // Port 1: nothing listens there.
    // Only http and https: a settings file must not make the host read local files.
    for (const Case& c : std::vector<Case>{{"http://127.0.0.1:1", 2000, false, "connect"},
                                           {server.Host(), 100, true, "timed out"},
                                           {https, 2000, false, "SSL"},
                                           {"file:///etc", 2000, false, "file"},
                                           {"ftp://127.0.0.1:21", 2000, false, "ftp"}}) {
        if (c.hold) server.Hold();
        LocalHostHttp http(c.host, c.timeoutMs);
        const LocalHostHttp::Reply reply = PostAndWait(http, {}, "{}");
        server.Release();
        EXPECT_FALSE(reply.replied) << c.host;
        EXPECT_NE(reply.error.find(c.why), std::string::npos) << c.host << ": " << reply.error;
        EXPECT_TRUE(reply.body.empty()) << c.host;
    }
}

TEST_F(LocalHostHttpTest, AHeaderWithALineBreakIsRefusedBeforeAnythingIsSent) {
    LocalHostHttp http(server.Host());
    const LocalHostHttp::Reply reply = PostAndWait(http, {{"X-Reward-Header", "{}\r\nX-Other: 1"}}, "{}");
    EXPECT_FALSE(reply.replied);
    EXPECT_NE(reply.error.find(LocalHostHttp::kBadHeader), std::string::npos);
    EXPECT_TRUE(server.Seen().empty());
}

TEST_F(LocalHostHttpTest, TheGamesLoginGoesToTheServerAndItsAnswerReachesSdkGamingBetweenFrames) {
    auto* gaming = engine::GameObject::Create(std::string(SDKGaming::kHostObjectName))->AddComponent<SDKGaming>();
    LocalHostSettings settings;
    settings.signingKey = kKey;
    auto host = std::make_shared<LocalHost>(settings);
    auto http = std::make_shared<LocalHostHttp>(server.Host());
    host->SetLoginService(LocalHostHttp::LoginService(http));
    JavaHost::Attach(host);

    std::vector<std::string> heard;
    const auto ask = [&](std::string_view method, std::vector<JavaValue> args) {
        args.push_back(gaming->bindCallBack([&heard](const std::string& a) { heard.push_back(a); }));
        JavaHost::Current()->CallStatic(Android::kUtilsClassName, method, args);
    };
    ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    http->WaitIdle();
    EXPECT_TRUE(heard.empty());  // never inside the call or on the worker
    engine::Engine::Tick(1.f / 60.f);
    ASSERT_EQ(heard.size(), 1u);
    const std::string& answer = heard[0];
    EXPECT_EQ(answer.substr(0, 2), "1|") << answer;
    const auto second = answer.find('|', 2);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(Json::parse(answer.substr(2, second - 2))["accountDto"]["userId"], 12);
    EXPECT_EQ(Json::parse(answer.substr(second + 1))["channel"], "local");
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(Json::parse(seen[0].get_header_value("X-Reward-Header"))["deviceId"],
              engine::Device::deviceUniqueIdentifier());
    EXPECT_EQ(seen[0].body.find(kKey), std::string::npos);  // the key never travels
    EXPECT_EQ(seen[0].get_header_value("X-Reward-Header").find(kKey), std::string::npos);

    // A key the server does not share: refused, the reason logged, the failure status answered.
    LocalHostSettings wrongKey = settings;
    wrongKey.signingKey = "another-key";
    auto refusedHost = std::make_shared<LocalHost>(wrongKey);
    refusedHost->SetLoginService(LocalHostHttp::LoginService(http));
    JavaHost::Attach(refusedHost);
    heard.clear();
    engine::LogCapture log;
    ask(Android::kSDKInitMethod, {std::string(kLoginConfig)});
    http->WaitIdle();
    engine::Engine::Tick(1.f / 60.f);
    EXPECT_EQ(heard, std::vector<std::string>{"0"});
    EXPECT_TRUE(log.Contains(std::string(LocalHost::kServerLoginFailed) + "bad signature", engine::LogLevel::Warning));
}

}  // namespace
