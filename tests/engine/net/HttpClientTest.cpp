// The client's reporting rules (callbacks, promises, routines, owners), over the fake transport.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../EngineTestUtil.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpTexts.h"

namespace {

using engine::FakeHttpTransport;
using engine::HttpCall;
using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpTexts;
using Reply = FakeHttpTransport::Reply;

constexpr const char* kUrl = "https://reward.test/api/info";
constexpr const char* kOther = "https://reward.test/api/other";

class Host : public engine::Behaviour {};

class HttpClientTest : public enginetest::EngineTest {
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
    Host* MakeHost() { return engine::GameObject::Create("Host")->AddComponent<Host>(); }

    std::shared_ptr<FakeHttpTransport> fake;
};

TEST_F(HttpClientTest, CallbackGetsReplyAtTheStartOfTheFrame) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("{\"code\":0}").WithHeader("Content-Type", "application/json"));
    std::vector<HttpResponse> got;
    HttpCall call = HttpClient::Send(HttpRequest::Get(kUrl).KeepReplyHeaders(),
                                     [&got](const HttpResponse& r) { got.push_back(r); });
    EXPECT_TRUE(call.IsPending());
    EXPECT_EQ(HttpClient::InFlight(), 1u);
    EXPECT_TRUE(got.empty());  // never inside Send
    Frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body, "{\"code\":0}");
    EXPECT_EQ(got[0].Header("content-type"), "application/json");
    EXPECT_TRUE(got[0].Succeeded());
    EXPECT_TRUE(call.IsDone());
    EXPECT_EQ(call.DownloadProgress(), 1.f);
    EXPECT_EQ(HttpClient::InFlight(), 0u);
    // A callback added once done runs at once.
    int late = 0;
    call.OnDone([&late](const HttpResponse& r) { late = static_cast<int>(r.status); });
    EXPECT_EQ(late, 200);
}

TEST_F(HttpClientTest, PromiseResolvesOnAnyReplyAndRejectsOnTransportError) {
    fake->Script(HttpTexts::kPost, kUrl, Reply::Status(500, "server says no"));
    fake->Script(HttpTexts::kGet, kOther, Reply::Fail(HttpErrorKind::Connect, "Cannot connect to destination host"));
    auto served = HttpClient::Send(HttpRequest::Post(kUrl, "{}")).AsPromise();
    auto failed = HttpClient::Send(HttpRequest::Get(kOther)).AsPromise();
    std::string body;
    std::string error;
    served.Done([&body](const HttpResponse& r) { body = r.body; });
    failed.Done([](const HttpResponse&) {}, [&error](const std::string& e) { error = e; });
    Frames(1);
    EXPECT_TRUE(served.IsResolved());
    EXPECT_EQ(body, "server says no");
    EXPECT_TRUE(failed.IsRejected());
    EXPECT_EQ(error, "Cannot connect to destination host");
}

engine::Routine AwaitOne(HttpRequest request, std::vector<std::string>* journal) {
    journal->push_back("sent");
    HttpResponse response = co_await HttpClient::Send(std::move(request));
    journal->push_back(std::to_string(response.status) + ":" + response.body + "@" +
                       std::to_string(engine::Time::frameCount()));
}

TEST_F(HttpClientTest, RoutineAwaitsTheReply) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("hello").AfterFrames(2));
    std::vector<std::string> journal;
    Host* host = MakeHost();
    host->StartCoroutine(AwaitOne(HttpRequest::Get(kUrl), &journal));
    ASSERT_EQ(journal, std::vector<std::string>{"sent"});
    Frames(2);
    EXPECT_EQ(journal.size(), 1u);
    Frames(1);
    // Resumed in the frame the reply arrived.
    EXPECT_EQ(journal, (std::vector<std::string>{"sent", "200:hello@3"}));
}

TEST_F(HttpClientTest, RoutineGetsTransportErrorsAsResponses) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Never());
    std::vector<std::string> journal;
    Host* host = MakeHost();
    host->StartCoroutine(AwaitOne(HttpRequest::Get(kUrl).Timeout(0.5), &journal));
    Frames(29);
    EXPECT_EQ(journal.size(), 1u);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"sent", "0:@30"}));
}

TEST_F(HttpClientTest, StoppedRoutineCancelsItsRequest) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("late").AfterFrames(5));
    std::vector<std::string> journal;
    Host* host = MakeHost();
    auto routine = host->StartCoroutine(AwaitOne(HttpRequest::Get(kUrl), &journal));
    Frames(1);
    engine::Destroy(host->gameObject());
    Frames(1);  // the frame is freed at the end of this frame
    EXPECT_EQ(HttpClient::InFlight(), 0u);
    EXPECT_EQ(fake->Pending(), 0u);
    EXPECT_EQ(fake->Cancelled().size(), 1u);
    Frames(10);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(HttpClientTest, DestroyedOwnerCancelsAndSilences) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("x").AfterFrames(3));
    Host* host = MakeHost();
    const engine::Ref<engine::Object> owner(host);  // still names the host once it is gone
    int calls = 0;
    HttpCall call = HttpClient::Send(
        HttpRequest::Get(kUrl), [&calls](const HttpResponse&) { calls++; }, owner);
    auto promise = call.AsPromise();
    Frames(1);
    engine::Destroy(host->gameObject());
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call.IsCancelled());
    EXPECT_TRUE(promise.IsPending());
    EXPECT_EQ(fake->Cancelled(), std::vector<engine::HttpTransferId>{call.Id()});
    // An owner already gone sends nothing at all.
    const std::size_t sent = fake->Sent().size();
    HttpCall none = HttpClient::Send(
        HttpRequest::Get(kUrl), [&calls](const HttpResponse&) { calls++; }, owner);
    EXPECT_TRUE(none.IsCancelled());
    Frames(2);
    EXPECT_EQ(fake->Sent().size(), sent);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, OwnerDestroyedInTheReplyFrameHearsNothing) {
    // The reply is due in the very frame the owner goes (destroyed by an earlier callback).
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("first"));
    fake->Script(HttpTexts::kGet, kOther, Reply::Ok("second"));
    Host* host = MakeHost();
    std::vector<std::string> heard;
    HttpClient::Send(HttpRequest::Get(kUrl), [&](const HttpResponse& r) {
        heard.push_back(r.body);
        engine::Destroy(host->gameObject());
    });
    HttpCall second = HttpClient::Send(
        HttpRequest::Get(kOther), [&heard](const HttpResponse& r) { heard.push_back(r.body); }, host);
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_TRUE(second.IsCancelled());
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancel) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("a"));
    fake->Script(HttpTexts::kGet, kOther, Reply::Ok("b"));
    std::vector<std::string> heard;
    HttpCall second;
    HttpClient::Send(HttpRequest::Get(kUrl), [&](const HttpResponse& r) {
        heard.push_back(r.body);
        second.Cancel();  // done in the same frame, not reported yet
        HttpClient::Send(HttpRequest::Get(kOther),
                         [&heard](const HttpResponse& r2) { heard.push_back("again " + r2.body); });
    });
    second = HttpClient::Send(HttpRequest::Get(kOther), [&heard](const HttpResponse& r) { heard.push_back(r.body); });
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    EXPECT_TRUE(second.IsCancelled());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "again b"}));
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("a"));
    engine::LogCapture log;
    int later = 0;
    HttpClient::Send(HttpRequest::Get(kUrl))
        .OnDone([](const HttpResponse&) { throw std::runtime_error("boom"); })
        .OnDone([&later](const HttpResponse&) { later++; });
    Frames(1);
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
    EXPECT_EQ(later, 1);
}

TEST_F(HttpClientTest, ResetAndTransportChangeCancelEverything) {
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("x").AfterFrames(2));
    int calls = 0;
    HttpCall a = HttpClient::Send(HttpRequest::Get(kUrl), [&calls](const HttpResponse&) { calls++; });
    engine::Engine::Reset();
    EXPECT_TRUE(a.IsCancelled());
    HttpCall b = HttpClient::Send(HttpRequest::Get(kUrl), [&calls](const HttpResponse&) { calls++; });
    HttpClient::SetTransport(std::make_shared<FakeHttpTransport>());
    EXPECT_TRUE(b.IsCancelled());
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fake->Cancelled().size(), 2u);
}

}  // namespace
