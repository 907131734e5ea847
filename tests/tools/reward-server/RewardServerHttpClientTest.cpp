// The engine's HTTP client against the in-process reward server: what the reward layer's requests
// rely on (signed header, query, raw body, time-out, faults), over real sockets. Frames are
// stepped with a millisecond's pause while the server answers on its own threads.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RewardServerHarness.h"
#include "engine/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"

namespace rewardserver::test {
namespace {

using engine::HttpCall;
using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr int kFrameLimit = 5000;  // about five seconds of frames
constexpr const char* kJsonHeader = "Content-Type";
constexpr const char* kJsonType = "application/json";

class RewardServerHttpClientTest : public RewardServerHarness {
protected:
    void SetUp() override {
        RewardServerHarness::SetUp();
        engine::Engine::Reset();
        HttpClient::SetTransport(std::make_shared<engine::CurlTransport>());
        Login("dev-1");
    }
    void TearDown() override {
        HttpClient::SetTransport(nullptr);
        engine::Engine::Reset();
        RewardServerHarness::TearDown();
    }
    // A request of the reward layer: the signed header and the fixed second header.
    HttpRequest Signed(HttpRequest request) const {
        return std::move(request.Header(RewardServer::kHeaderName, header_.dump()).Header(kJsonHeader, kJsonType));
    }
    std::string Url(const std::string& path) const { return server_->host() + path; }
    // Frames stepped until done() holds; -1 when the limit came first.
    static int FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return i;
            engine::Engine::Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done() ? kFrameLimit : -1;
    }
    static HttpResponse Wait(const HttpCall& call) {
        EXPECT_GE(FramesUntil([&call] { return !call.IsPending(); }), 0);
        return call.Response();
    }
    static nlohmann::json Json(const HttpResponse& response) {
        return nlohmann::json::parse(response.body, nullptr, false);
    }
};

TEST_F(RewardServerHttpClientTest, SignedGetWithQueryAndPostWithRawBody) {
    const std::string body = R"({"data":{"kind":"client"}})";
    HttpCall get = HttpClient::Send(Signed(HttpRequest::Get(Url(std::string(kServer) + "invite/rebate"))
                                               .Query("pageNum", "1")
                                               .Query("pageSize", "10")
                                               .Timeout(10)));
    HttpCall post = HttpClient::Send(Signed(HttpRequest::Post(Url(std::string(kServer) + "config"), body).Timeout(20)));
    const HttpResponse got = Wait(get);
    const HttpResponse posted = Wait(post);
    ASSERT_EQ(got.status, 200) << got.error << got.body;
    EXPECT_EQ(Json(got).at("status"), 0) << got.body;
    EXPECT_TRUE(Json(got).at("data").contains("invitedUserNum"));
    ASSERT_EQ(posted.status, 200) << posted.error << posted.body;
    EXPECT_EQ(Json(posted).at("status"), 0) << posted.body;
    EXPECT_TRUE(Json(posted).at("data").at("config").is_object());

    // The server saw exactly what was sent (the login went first).
    const auto log = server_->RequestLog();
    ASSERT_EQ(log.size(), 3u);
    const LoggedRequest& getLog = log[1].method == "GET" ? log[1] : log[2];
    const LoggedRequest& postLog = log[1].method == "GET" ? log[2] : log[1];
    EXPECT_EQ(getLog.query, "pageNum=1&pageSize=10");
    EXPECT_EQ(getLog.header, header_.dump());
    EXPECT_NE(getLog.userId, 0);
    EXPECT_EQ(postLog.body, body);
    EXPECT_EQ(postLog.header, header_.dump());
}

TEST_F(RewardServerHttpClientTest, ScriptedFaultsReachTheCallerAsRepliesOrErrors) {
    const std::string path = std::string(kServer) + "bonus/pool";
    struct Case {
        const char* name;
        std::function<void()> script;
        bool signedHeader;
        long status;
        HttpErrorKind kind;
        std::string body;  // expected body; "*" for any
    };
    const std::vector<Case> cases = {
        {"server error with a body", [&] { server_->ScriptFault("GET", path, Fault::WithHttp(500, "server broke")); },
         true, 500, HttpErrorKind::None, "server broke"},
        {"no content", [&] { server_->ScriptFault("GET", path, Fault::Of(Fault::Kind::NoContent)); }, true, 204,
         HttpErrorKind::None, ""},
        {"refused header", [] {}, false, 401, HttpErrorKind::None, "*"},
        {"delay past the time-out", [&] { server_->ScriptFault("GET", path, Fault::Delayed(800)); }, true, 0,
         HttpErrorKind::Timeout, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        HttpRequest request = HttpRequest::Get(Url(path)).Timeout(0.25);
        HttpCall call = HttpClient::Send(c.signedHeader ? Signed(std::move(request)) : std::move(request));
        int frames = 0;
        ASSERT_GE(frames = FramesUntil([&call] { return !call.IsPending(); }), 0);
        const HttpResponse& r = call.Response();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.errorKind, c.kind) << r.error;
        if (c.body != "*") {
            EXPECT_EQ(r.body, c.body);
        }
        if (c.kind == HttpErrorKind::Timeout) {
            EXPECT_EQ(r.error, engine::HttpTexts::kTimedOut);
            EXPECT_GT(frames, 20);  // frames went on while the server held the request
        } else {
            EXPECT_TRUE(r.error.empty()) << r.error;
        }
    }
    // After its faults the path answers normally again.
    const HttpResponse normal = Wait(HttpClient::Send(Signed(HttpRequest::Get(Url(path)).Timeout(10))));
    EXPECT_EQ(normal.status, 200);
    EXPECT_EQ(Json(normal).at("status"), 0);
}

TEST_F(RewardServerHttpClientTest, ManyRequestsAtOnceAllAnswerWithinTheirTimeOut) {
    constexpr int kCount = 64;
    std::vector<HttpCall> calls;
    for (int i = 0; i < kCount; ++i) {
        calls.push_back(HttpClient::Send(Signed(HttpRequest::Get(Url(std::string(kServer) + "invite/rebate"))
                                                    .Query("pageNum", std::to_string(i + 1))
                                                    .Query("pageSize", "10")
                                                    .Timeout(2))));
    }
    ASSERT_GE(FramesUntil([] { return HttpClient::InFlight() == 0; }), 0);
    for (const HttpCall& call : calls) {
        EXPECT_EQ(call.Response().status, 200) << call.Response().error;
        EXPECT_EQ(Json(call.Response()).at("status"), 0);
    }
}

}  // namespace
}  // namespace rewardserver::test
