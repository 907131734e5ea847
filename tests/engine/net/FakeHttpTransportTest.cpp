// The scripted transport: replies in order, delays in frames and seconds, time-outs, the log.
#include "engine/net/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <memory>

#include "../EngineTestUtil.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"

namespace {

using engine::FakeHttpTransport;
using engine::HttpCall;
using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpRequest;
using engine::HttpTexts;
using Reply = FakeHttpTransport::Reply;

constexpr const char* kUrl = "https://reward.test/api/config";

class FakeHttpTransportTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fake = std::make_shared<FakeHttpTransport>();
        HttpClient::SetTransport(fake);
    }
    void TearDown() override {
        HttpClient::SetTransport(nullptr);
        EngineTest::TearDown();
    }
    // Frames stepped until the call is no longer pending (at most limit).
    static int FramesUntilDone(const HttpCall& call, int limit = 10000) {
        int n = 0;
        while (call.IsPending() && n < limit) {
            Frames(1);
            n++;
        }
        return n;
    }
    std::shared_ptr<FakeHttpTransport> fake;
};

TEST_F(FakeHttpTransportTest, LogsWhatWasSent) {
    fake->Script(HttpTexts::kPost, kUrl, Reply::Ok("{}"));
    HttpClient::Send(HttpRequest::Post(kUrl, "{\"a\":\"é\"}").Header("X-Sign", "abc").Timeout(20));
    HttpClient::Send(HttpRequest::Get(kUrl).Query("uid", "7"));
    ASSERT_EQ(fake->Sent().size(), 2u);
    const HttpRequest& post = fake->Sent()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, "{\"a\":\"é\"}");
    EXPECT_EQ(post.HeaderValue("x-sign"), "abc");
    EXPECT_EQ(post.timeoutSeconds, 20);
    EXPECT_EQ(fake->Sent()[1].FullUrl(), std::string(kUrl) + "?uid=7");
}

TEST_F(FakeHttpTransportTest, RepliesPerRouteInOrderAndLastRepeats) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("one"));
    fake->Script(HttpTexts::kGet, kUrl, Reply::Status(204));
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i) {
        // The query does not take part in matching.
        HttpClient::Send(HttpRequest::Get(kUrl).Query("n", std::to_string(i)),
                         [&got](const engine::HttpResponse& r) { got.push_back(std::to_string(r.status) + r.body); });
    }
    HttpCall post = HttpClient::Send(HttpRequest::Post(kUrl));  // another method: not scripted
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"200one", "204", "204"}));
    EXPECT_EQ(post.Response().errorKind, HttpErrorKind::Connect);
    EXPECT_NE(post.Response().error.find(kUrl), std::string::npos);
}

TEST_F(FakeHttpTransportTest, DelaysInFramesAndSeconds) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("f").AfterFrames(4));
    EXPECT_EQ(FramesUntilDone(HttpClient::Send(HttpRequest::Get(kUrl))), 5);
    fake->ClearScripts();
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("s").AfterSeconds(0.5));
    HttpCall call = HttpClient::Send(HttpRequest::Get(kUrl));
    Frames(15);
    EXPECT_TRUE(call.IsPending());
    EXPECT_NEAR(call.DownloadProgress(), 0.5f, 0.01f);
    EXPECT_EQ(FramesUntilDone(call), 15);  // 30 frames of 1/60 s
    EXPECT_EQ(call.Response().body, "s");
}

TEST_F(FakeHttpTransportTest, TimeOutsEndSlowAndSilentRequests) {
    struct Case {
        Reply reply;
        double timeout;
        int frames;  // frames of 1/60 s until done
        HttpErrorKind kind;
    };
    const Case cases[] = {
        {Reply::Never(), 10, 600, HttpErrorKind::Timeout},
        {Reply::Ok("late").AfterSeconds(25), 20, 1200, HttpErrorKind::Timeout},  // reply past the time-out
        {Reply::Ok("in time").AfterSeconds(5), 20, 300, HttpErrorKind::None},
        {Reply::Fail(HttpErrorKind::Tls, "SSL CA certificate error").AfterFrames(2), 10, 3, HttpErrorKind::Tls},
    };
    for (const auto& c : cases) {
        fake->ClearScripts();
        fake->Script(HttpTexts::kGet, kUrl, c.reply);
        HttpCall call = HttpClient::Send(HttpRequest::Get(kUrl).Timeout(c.timeout));
        EXPECT_EQ(FramesUntilDone(call), c.frames);
        EXPECT_EQ(call.Response().errorKind, c.kind);
        if (c.kind == HttpErrorKind::Timeout) {
            EXPECT_EQ(call.Response().error, HttpTexts::kTimedOut);
            EXPECT_EQ(call.Response().status, 0);
            EXPECT_TRUE(call.Response().body.empty());
        }
    }
    // Without a time-out a silent request waits for ever.
    fake->ClearScripts();
    fake->Script(HttpTexts::kGet, kUrl, Reply::Never());
    HttpCall forever = HttpClient::Send(HttpRequest::Get(kUrl));
    Frames(6000);
    EXPECT_TRUE(forever.IsPending());
}

TEST_F(FakeHttpTransportTest, HeaderWithLineBreakIsRefused) {
    fake->SetFallback(Reply::Ok("served"));
    HttpCall call = HttpClient::Send(HttpRequest::Get(kUrl).Header("X-Sign", "a\r\nX-Admin: 1"));
    Frames(1);
    EXPECT_EQ(call.Response().errorKind, HttpErrorKind::InvalidRequest);
    EXPECT_EQ(call.Response().body, "");
}

}  // namespace
