// The reward layer's requests on a scripted transport: addresses, headers, time-outs, what each
// callback hears, and the client configuration fetch.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTexts.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LogPrivacy.h"
#include "reward/core/NetUtils.h"
#include "reward/core/ReplyEnvelope.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKConfig.h"

namespace {

using engine::HttpTexts;

constexpr const char* kUrl = "https://reward.test/api/x";

class NetUtilsRequestTest : public rewardtest::RewardNetTest {
protected:
    // Records what each callback heard; nullopt while it has not been called.
    struct Heard {
        std::optional<std::string> success;
        std::optional<std::string> fail;
        int calls = 0;
    };
    NetUtils::TextAction Success(Heard& heard) {
        return [&heard](const std::string& text) {
            heard.success = text;
            ++heard.calls;
        };
    }
    NetUtils::TextAction Fail(Heard& heard) {
        return [&heard](const std::string& text) {
            heard.fail = text;
            ++heard.calls;
        };
    }
    void Get(Heard& heard, std::optional<NetUtils::QueryData> data = std::nullopt, std::string url = kUrl) {
        NetUtils::Run(NetUtils::SendGetRequest(std::move(url), std::move(data), Success(heard), Fail(heard)));
    }
    void Post(Heard& heard, std::string body, std::string url = kUrl) {
        NetUtils::Run(NetUtils::SendPostRequest(std::move(url), std::move(body), Success(heard), Fail(heard)));
    }
};

TEST_F(NetUtilsRequestTest, BeforeTheLoginBothRequestsFailAtOnceWithoutTouchingTheNetwork) {
    for (bool withLogin : {false, true}) {
        SCOPED_TRACE(withLogin);
        // With the login information but no signed header the requests fail the same way.
        if (withLogin) FrameConst::loginInfo() = LoginInfo{};
        Heard get, post;
        engine::LogCapture log;
        Get(get);
        EXPECT_EQ(get.fail, std::string(NetUtils::kGetNotLoggedIn));
        EXPECT_TRUE(log.Contains(NetUtils::kGetNotLoggedIn, engine::LogLevel::Error));
        const std::size_t lines = log.Entries().size();
        Post(post, "{}");
        EXPECT_EQ(post.fail, std::string(NetUtils::kPostNotLoggedIn));
        EXPECT_EQ(log.Entries().size(), lines);  // POST refuses without a log line
        EXPECT_TRUE(fake->Sent().empty());
        EXPECT_FALSE(get.success || post.success);
    }
}

TEST_F(NetUtilsRequestTest, GetAddressesCarryAnEscapedQueryOnlyWhenDataIsGiven) {
    SignIn();
    struct Case {
        const char* name;
        std::optional<NetUtils::QueryData> data;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"no data", std::nullopt, kUrl},
        {"empty data", NetUtils::QueryData{}, std::string(kUrl) + "?"},
        {"three pairs", NetUtils::QueryData{{"pageNum", "1"}, {"pageSize", "10"}, {"test", "1"}},
         std::string(kUrl) + "?pageNum=1&pageSize=10&test=1"},
        // Keys and values cannot add pairs or change the path.
        {"escaped", NetUtils::QueryData{{"country code", "BR&userId=1"}, {"x/y", "é"}},
         std::string(kUrl) + "?country%20code=BR%26userId%3D1&x%2Fy=%C3%A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearSent();
        Heard heard;
        Get(heard, c.data);
        ASSERT_EQ(fake->Sent().size(), 1u);
        const engine::HttpRequest& sent = fake->Sent()[0];
        EXPECT_EQ(sent.FullUrl(), c.address);
        EXPECT_EQ(sent.method, HttpTexts::kGet);
        EXPECT_EQ(sent.HeaderValue(NetUtils::kSignedHeaderName), kHeader);
        EXPECT_EQ(sent.HeaderValue(NetUtils::kFixedHeaderName), NetUtils::kFixedHeaderValue);
        EXPECT_EQ(sent.timeoutSeconds, 10);
    }
}

TEST_F(NetUtilsRequestTest, AGetSucceedsOnlyWithStatus200AndHandsOnTheTextWithPlainSlashes) {
    SignIn();
    struct Case {
        const char* name;
        Reply reply;
        std::optional<std::string> success;
        std::optional<std::string> fail;
    };
    const std::vector<Case> cases = {
        // An escaped backslash before a slash is no escaped slash: "C:\\/x" keeps its meaning.
        // An escaped backslash before a slash is no escaped slash: "C:\\/x" keeps its meaning.
        {"200", Reply::Ok(R"({"url":"https:\/\/a.example\/b","path":"C:\\/x"})"),
         R"({"url":"https://a.example/b","path":"C:\\/x"})", std::nullopt},
        {"204 without error text", Reply::Status(204), std::nullopt, ""},
        {"201", Reply::Status(201, "{}"), std::nullopt, ""},
        {"500", Reply::Status(500, "broken"), std::nullopt, ""},
        {"transport", Reply::Fail(engine::HttpErrorKind::Connect, "Connection refused"), std::nullopt,
         "Connection refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearScripts();
        fake->Script(HttpTexts::kGet, kUrl, c.reply);
        Heard heard;
        Get(heard);
        Frames(2);
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.success, c.success);
        EXPECT_EQ(heard.fail, c.fail);
    }
}

TEST_F(NetUtilsRequestTest, APostSendsItsBodyAsIsAndFailsWithTheServersTextWhenOneCame) {
    SignIn();
    Heard ok;
    fake->Script(HttpTexts::kPost, kUrl, Reply::Ok(R"({"a":"x\/y"})"));
    Post(ok, R"({"data":{"gameCode":"Slot"}})");
    Frames(2);
    ASSERT_EQ(fake->Sent().size(), 1u);
    const engine::HttpRequest& sent = fake->Sent()[0];
    EXPECT_EQ(sent.method, NetUtils::kPostMethod);
    EXPECT_EQ(sent.body, R"({"data":{"gameCode":"Slot"}})");
    EXPECT_EQ(sent.HeaderValue(NetUtils::kSignedHeaderName), kHeader);
    EXPECT_EQ(sent.HeaderValue(NetUtils::kFixedHeaderName), NetUtils::kFixedHeaderValue);
    EXPECT_EQ(sent.timeoutSeconds, 20);
    EXPECT_EQ(ok.success, R"({"a":"x\/y"})");  // no replacement on POST

    fake->ClearScripts();
    fake->ClearSent();
    Heard empty, refused, lost;
    fake->Script(HttpTexts::kPost, kUrl, Reply::Status(500, "server broke"));
    Post(empty, "");
    EXPECT_TRUE(fake->Sent()[0].body.empty());
    Frames(2);
    EXPECT_EQ(empty.fail, "server broke");

    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, kUrl, Reply::Status(401, ""));
    Post(refused, "{}");
    Frames(2);
    EXPECT_EQ(refused.fail, "");

    fake->ClearScripts();
    fake->Script(HttpTexts::kPost, kUrl, Reply::Never());
    Post(lost, "{}");
    Frames(60 * 19);
    EXPECT_EQ(lost.calls, 0);
    Frames(62);
    EXPECT_EQ(lost.fail, std::string(HttpTexts::kTimedOut));
    EXPECT_EQ(lost.calls, 1);
}

TEST_F(NetUtilsRequestTest, ReleaseLogLinesShowTheSizesOfAddressesBodiesAndRepliesNotTheirContents) {
    SignIn();
    LogPrivacy::SetShowsContent(false);
    fake->Script(HttpTexts::kPost, kUrl, Reply::Ok(R"({"email":"player@example.com"})"));
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok(R"({"token":"t0k"})"));
    engine::LogCapture log;
    Heard post, get;
    Post(post, R"({"payeeAccount":"12345678"})");
    Get(get, NetUtils::QueryData{{"userId", "42"}});
    Frames(2);
    LogPrivacy::SetShowsContent(true);
    ASSERT_TRUE(post.success && get.success);
    for (const char* secret : {"player@example.com", "12345678", "t0k", "userId"}) {
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(log.Contains("<27 bytes>"));  // the POST body's size
}

TEST_F(NetUtilsRequestTest, ARequestWhoseHostBehaviourGoesCallsNothing) {
    SignIn();
    fake->Script(HttpTexts::kGet, kUrl, Reply::Ok("{}").AfterFrames(3));
    Heard heard;
    Get(heard);
    engine::Destroy(gaming->gameObject());
    Frames(6);
    EXPECT_EQ(heard.calls, 0);
    EXPECT_EQ(engine::HttpClient::InFlight(), 0u);
}

TEST_F(NetUtilsRequestTest, PingsAndOutsideRequestsCarryNoSessionHeadersAndNeedNoLogin) {
    fake->Script(HttpTexts::kGet, "https://track.example/t", Reply::Ok("ok"));
    fake->Script(HttpTexts::kGet, "https://materials.example/list", Reply::Ok(R"(["a\/b"])"));
    NetUtils::PingUrl("https://track.example/t?id=7");
    Heard outside;
    NetUtils::Run(NetUtils::SendPlainGetRequest("https://materials.example/list", NetUtils::QueryData{{"appKey", "k"}},
                                                Success(outside), Fail(outside)));
    Frames(2);
    ASSERT_EQ(fake->Sent().size(), 2u);
    EXPECT_EQ(fake->Sent()[0].FullUrl(), "https://track.example/t?id=7");
    EXPECT_EQ(fake->Sent()[1].FullUrl(), "https://materials.example/list?appKey=k");
    for (const auto& sent : fake->Sent()) {
        EXPECT_TRUE(sent.headers.empty());
        EXPECT_EQ(sent.timeoutSeconds, 10);
    }
    EXPECT_EQ(outside.success, R"(["a/b"])");
}

TEST_F(NetUtilsRequestTest, InvokeWaitsScaledGameTime) {
    int called = 0;
    NetUtils::Run(NetUtils::Invoke(0.5f, [&called] { ++called; }));
    engine::Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(called, 0);
    engine::Time::SetTimeScale(1.f);
    Frames(29);
    EXPECT_EQ(called, 0);
    Frames(3);
    EXPECT_EQ(called, 1);
    NetUtils::Run(NetUtils::Invoke(0.f, nullptr));  // no action: nothing to call
    Frames(2);
}

TEST_F(NetUtilsRequestTest, TheClientConfigurationComesFromTheConfigMemberOfAnAcceptedReply) {
    SignIn();
    const std::string url = FrameConst::ServerHost() + std::string(NetUtils::kConfigPath);
    struct Case {
        const char* name;
        Reply reply;
        std::optional<std::string> fail;
    };
    const std::vector<Case> cases = {
        {"accepted",
         Reply::Ok(R"({"status":0,"data":{"config":{"Quelmor":{"type":1,"url":"https:\/\/q.example"},)"
                   R"("WeMedia":{"ShowURL":"s","ClickURL":"c"}}}})"),
         std::nullopt},
        {"refused", Reply::Ok(R"({"status":7,"message":"no config"})"), "no config"},
        {"refused without message", Reply::Ok(R"({"status":7})"), ""},
        {"malformed", Reply::Ok(R"({"status":0,"data":{"conf)"), std::string(ReplyEnvelope::kMalformedMessage)},
        {"no config member", Reply::Ok(R"({"status":0,"data":{}})"), std::string(NetUtils::kConfigMalformed)},
        {"wrong types", Reply::Ok(R"({"status":0,"data":{"config":{"Quelmor":{"url":5}}}})"),
         std::string(NetUtils::kConfigMalformed)},
        {"transport", Reply::Fail(engine::HttpErrorKind::Timeout, "Request timeout"), "Request timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake->ClearScripts();
        fake->ClearSent();
        fake->Script(HttpTexts::kPost, url, c.reply);
        std::optional<ConfigModel> got;
        std::optional<std::string> failed;
        NetUtils::GetConfig([&got](const ConfigModel& config) { got = config; },
                            [&failed](const std::string& error) { failed = error; });
        Frames(2);
        ASSERT_EQ(fake->Sent().size(), 1u);
        EXPECT_EQ(fake->Sent()[0].body, R"({"data":{"kind":"client"}})");
        EXPECT_EQ(failed, c.fail);
        EXPECT_EQ(got.has_value(), !c.fail.has_value());
        if (got) {
            ASSERT_TRUE(got->Quelmor);
            EXPECT_EQ(got->Quelmor->url, "https://q.example");
            EXPECT_EQ(got->WeMedia->ClickURL, "c");
            EXPECT_FALSE(got->Orvia);
        }
    }
}

}  // namespace
