// The libcurl transport against a local cpp-httplib server. The client is polled by stepping
// frames, with a millisecond's sleep between frames while the server works on its own thread.
#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include <unistd.h>

#include "../EngineTestUtil.h"
#include "LocalHttpServer.h"
#include "SlowResolver.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"

namespace {

using engine::HttpCall;
using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr int kFrameLimit = 5000;  // about five seconds of polling

class Host : public engine::Behaviour {};

class CurlTransportTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HttpClient::SetTransport(std::make_shared<engine::CurlTransport>());
        server.server.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            res.set_header("X-Reply", "yes");
            res.set_content("q=" + req.get_param_value("q") + " sign=" + req.get_header_value("X-Sign"), "text/plain");
        });
        server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Note(req);
            res.set_content("got " + req.body + " as " + req.get_header_value("Content-Type"), "text/plain");
        });
        server.server.Get("/status", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            res.set_content("status body", "text/plain");
        });
        server.server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            server.Hold();
            res.set_content("held", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        HttpClient::SetTransport(nullptr);
        server.Stop();
        EngineTest::TearDown();
    }
    void Note(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        remotePorts.push_back(req.remote_port);
    }
    // Steps frames until done() holds; false when the frame limit was reached first.
    static bool PollUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (done()) return true;
            engine::Engine::Tick(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool PollUntilDone(const HttpCall& call) {
        return PollUntil([&call] { return !call.IsPending(); });
    }

    nettest::LocalHttpServer server;
    std::mutex mutex;
    std::vector<int> remotePorts;
};

TEST_F(CurlTransportTest, RoundTripWithQueryHeadersAndBody) {
    ASSERT_TRUE(engine::CurlTransport::HasAsyncResolver());
    HttpCall get = HttpClient::Send(
        HttpRequest::Get(server.Url("/echo")).Query("q", "a b&c").Header("X-Sign", "s1").KeepReplyHeaders().Timeout(5));
    HttpCall post = HttpClient::Send(
        HttpRequest::Post(server.Url("/echo"), "{\"name\":\"Zoë\"}").Header("Content-Type", "application/json"));
    ASSERT_TRUE(PollUntilDone(get));
    ASSERT_TRUE(PollUntilDone(post));
    const HttpResponse& g = get.Response();
    EXPECT_EQ(g.status, 200);
    EXPECT_FALSE(g.HasError()) << g.error;
    EXPECT_EQ(g.body, "q=a b&c sign=s1");
    EXPECT_EQ(g.Header("x-reply"), "yes");
    EXPECT_EQ(post.Response().status, 200);
    EXPECT_EQ(post.Response().body, "got {\"name\":\"Zoë\"} as application/json");
    EXPECT_TRUE(post.Response().headers.empty());  // not asked for
}

TEST_F(CurlTransportTest, StatusCodesAreRepliesNotErrors) {
    HttpCall call = HttpClient::Send(HttpRequest::Get(server.Url("/status")).Query("code", "500"));
    ASSERT_TRUE(PollUntilDone(call));
    EXPECT_EQ(call.Response().status, 500);
    EXPECT_FALSE(call.Response().HasError());
    EXPECT_TRUE(call.Response().IsHttpError());
    EXPECT_EQ(call.Response().body, "status body");
}

TEST_F(CurlTransportTest, TimeOutEndsAHeldRequestWithoutBlockingFrames) {
    HttpCall call = HttpClient::Send(HttpRequest::Get(server.Url("/held")).Timeout(0.2));
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    ASSERT_TRUE(PollUntil([&] {
        frames++;
        return !call.IsPending();
    }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(call.Response().errorKind, HttpErrorKind::Timeout);
    EXPECT_EQ(call.Response().error, engine::HttpTexts::kTimedOut);
    EXPECT_EQ(call.Response().status, 0);
    EXPECT_GE(seconds, 0.19);
    EXPECT_LT(seconds, 2.0);
    EXPECT_GT(frames, 20);  // the frames went on meanwhile
    server.ReleaseHeld();
}

TEST_F(CurlTransportTest, ManyRequestsAtOnceEachGetTheirOwnReply) {
    constexpr int kCount = 64;
    std::vector<HttpCall> calls;
    for (int i = 0; i < kCount; ++i) {
        calls.push_back(
            HttpClient::Send(HttpRequest::Get(server.Url("/echo")).Query("q", std::to_string(i)).Timeout(10)));
    }
    EXPECT_EQ(HttpClient::InFlight(), static_cast<std::size_t>(kCount));
    ASSERT_TRUE(PollUntil([] { return HttpClient::InFlight() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(calls[i].Response().status, 200) << calls[i].Response().error;
        EXPECT_EQ(calls[i].Response().body, "q=" + std::to_string(i) + " sign=");
    }
}

TEST_F(CurlTransportTest, ConnectionsAreReused) {
    for (int i = 0; i < 3; ++i) {
        HttpCall call = HttpClient::Send(HttpRequest::Get(server.Url("/echo")));
        ASSERT_TRUE(PollUntilDone(call));
        ASSERT_EQ(call.Response().status, 200);
    }
    std::lock_guard lock(mutex);
    ASSERT_EQ(remotePorts.size(), 3u);
    EXPECT_EQ(std::set<int>(remotePorts.begin(), remotePorts.end()).size(), 1u);
}

TEST_F(CurlTransportTest, TlsFailureIsReportedAsAnError) {
    // https to a plain-http server: the handshake fails, and is never taken for a reply.
    HttpCall call = HttpClient::Send(HttpRequest::Get(server.Url("/echo", "https")).Timeout(5));
    ASSERT_TRUE(PollUntilDone(call));
    EXPECT_EQ(call.Response().errorKind, HttpErrorKind::Tls) << call.Response().error;
    EXPECT_FALSE(call.Response().error.empty());
    EXPECT_EQ(call.Response().status, 0);
    EXPECT_FALSE(call.Response().Succeeded());
}

TEST_F(CurlTransportTest, UntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    nettest::LocalHttpServer tls(nettest::SelfSignedTlsServer());
    ASSERT_TRUE(tls.server.is_valid());
    std::atomic<bool> served{false};
    tls.server.Get("/echo", [&served](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("secret reply", "text/plain");
    });
    tls.Start();
    HttpCall call =
        HttpClient::Send(HttpRequest::Get(tls.Url("/echo", "https")).Header("X-Sign", "not for strangers").Timeout(5));
    ASSERT_TRUE(PollUntilDone(call));
    const HttpResponse& r = call.Response();
    EXPECT_EQ(r.errorKind, HttpErrorKind::Tls) << r.error;
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.empty());
    EXPECT_FALSE(served);
}

TEST_F(CurlTransportTest, DestroyedOwnerDropsTheTransfer) {
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    int calls = 0;
    HttpCall call = HttpClient::Send(
        HttpRequest::Get(server.Url("/held")), [&calls](const HttpResponse&) { calls++; }, host);
    Frames(2);
    auto& transport = dynamic_cast<engine::CurlTransport&>(HttpClient::Transport());
    EXPECT_EQ(transport.Active(), 1u);
    engine::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(transport.Active(), 0u);
    EXPECT_TRUE(call.IsCancelled());
    server.ReleaseHeld();
    int frames = 0;
    PollUntil([&frames] { return ++frames > 100; });  // time for a reply that would have come
    EXPECT_EQ(calls, 0);
}

TEST_F(CurlTransportTest, StuckNameLookUpNeverStallsAFrame) {
    namespace slow = nettest::slowresolver;
    slow::Hold();
    const std::string url = std::string("http://") + slow::kHost + "/api";
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    HttpCall timedOut = HttpClient::Send(HttpRequest::Get(url).Timeout(0.2));
    HttpCall dropped = HttpClient::Send(HttpRequest::Get(url), host);
    ASSERT_TRUE(PollUntil([] { return slow::Waiting() == 2; }));
    engine::Destroy(host->gameObject());
    double longest = 0;
    const bool ended = PollUntil([&] {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Tick(1.f / 60.f);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return !timedOut.IsPending();
    });
    slow::Release();
    EXPECT_TRUE(ended);
    EXPECT_EQ(timedOut.Response().errorKind, HttpErrorKind::Timeout) << timedOut.Response().error;
    EXPECT_TRUE(dropped.IsCancelled());
    EXPECT_LT(longest, 1.0);  // a stuck look-up holds for five seconds
    // The resolver threads end before the next test.
    PollUntil([] { return slow::Waiting() == 0; });
}

TEST_F(CurlTransportTest, LocalFilesOnlyWhenAllowed) {
    const auto path = std::filesystem::temp_directory_path() / ("http-cache-" + std::to_string(::getpid()) + ".bin");
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string("\x89PNG\0bytes", 10);
    }
    const std::string url = "file://" + path.string();
    HttpCall refused = HttpClient::Send(HttpRequest::Get(url));
    HttpCall allowed = HttpClient::Send(HttpRequest::Get(url).AllowLocalFile());
    ASSERT_TRUE(PollUntilDone(refused));
    ASSERT_TRUE(PollUntilDone(allowed));
    EXPECT_EQ(refused.Response().errorKind, HttpErrorKind::InvalidRequest);
    EXPECT_FALSE(allowed.Response().HasError()) << allowed.Response().error;
    EXPECT_EQ(allowed.Response().body, std::string("\x89PNG\0bytes", 10));
    std::filesystem::remove(path);
}

}  // namespace
