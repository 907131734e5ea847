// The affiliate campaign request: its signature against values computed independently, what it
// sends and never logs, and which offer each answer gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/system/Guid.h"
#include "reward/core/NetUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/luckydraw/AffiliateCampaignClient.h"

namespace {

using Client = AffiliateCampaignClient;
using Reply = engine::FakeHttpTransport::Reply;

constexpr const char* kSecret = "s3cret";
constexpr const char* kEndpoint = "https://affiliate.test/campaigns";
constexpr std::int64_t kNowMs = 1700000000123;

AffiliateSettings Settings() {
    AffiliateSettings settings;
    settings.endpoint = kEndpoint;
    settings.appKey = "app-1";
    settings.signingSecret = kSecret;
    settings.channelValue = "ch";
    settings.campaigns = {{"C1", "first", "bazari://c1", "https://bazari.test/c1", "https://t.test/i1", "https://t.test/c1"},
                          {"c2", "other", "bazari://c2", "https://bazari.test/c2", "https://t.test/i2", "https://t.test/c2"}};
    return settings;
}

std::string ServiceAnswer(const std::string& entries, const std::string& status = "\"0\"") {
    return R"({"status":)" + status + R"(,"data":{"token":"tok-9","entries":[)" + entries + "]}}";
}

class AffiliateCampaignClientTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        clock->SetUtcMs(kNowMs);
        Client::Configure(Settings());
    }
    void TearDown() override {
        Client::Reset();
        RewardNetTest::TearDown();
    }
    // Runs one request to its end; every finish call is kept.
    std::vector<BazariBean> Request(Reply reply, const std::string& gaid = "gaid-1") {
        fake->SetFallback(std::move(reply));
        std::vector<BazariBean> heard;
        Client::RatRequest(gaid, "BR", [&heard](const BazariBean& bean) { heard.push_back(bean); });
        Frames(5);
        return heard;
    }
};

// Values from `printf TEXT | openssl dgst -sha256 -hmac s3cret`.
TEST_F(AffiliateCampaignClientTest, TheSignatureIsTheHmacOfTheSortedNonEmptyPairs) {
    // Upper-case keys sort before lower-case ones; an empty value is left out of the signed text.
    EXPECT_EQ(Client::SignParams({{"b", "2"}, {"a", ""}, {"A", "1"}}, kSecret, Client::kSignPrefix),
              "ee9f0b88e42157547bbd0252aff2ddf868a391f2d62fddb8b9eb71c7c0228f38");

    // The request's own parameters: insertion order, a millisecond time stamp, the signature last.
    const auto params = Client::RequestParams(Settings(), "gaid-1", "BR", kNowMs);
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"appKey", "timestamp", "format", "country", "channel", "gaid",
                                              "campaignIds", "sign"}));
    EXPECT_EQ(params[1].second, "1700000000123");
    EXPECT_EQ(params[6].second, R"(["C1","c2"])");
    EXPECT_EQ(params.back().second, "cd76e33821c198d03d6f229c1acb149a79c3b7acfd940f88b50242e2be3092f8");
}

TEST_F(AffiliateCampaignClientTest, TheRequestCarriesEscapedValuesAndOnlyTheFixedHeaderAndLogsNoSecrets) {
    SignIn();  // a session exists, but its signed header must not travel to the outside service
    engine::LogCapture log;
    const auto heard = Request(Reply::Ok(ServiceAnswer(R"({"campaignId":"C1","available":true})")), "gaid secret&1");
    ASSERT_EQ(fake->Sent().size(), 1u);
    const auto& sent = fake->Sent()[0];
    EXPECT_EQ(sent.url.rfind(std::string(kEndpoint) + "?appKey=app-1&timestamp=1700000000123&", 0), 0u) << sent.url;
    EXPECT_NE(sent.url.find("gaid=gaid%20secret%261"), std::string::npos) << sent.url;
    EXPECT_NE(sent.url.find("campaignIds=%5B%22C1%22%2C%22c2%22%5D"), std::string::npos) << sent.url;
    ASSERT_EQ(sent.headers.size(), 1u);
    EXPECT_EQ(sent.headers[0].name, NetUtils::kFixedHeaderName);
    EXPECT_EQ(sent.timeoutSeconds, Client::kTimeoutSeconds);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].show);

    // The raw values are signed: the signature matches the unescaped advertising id.
    const auto params = Client::RequestParams(Settings(), "gaid secret&1", "BR", kNowMs);
    EXPECT_NE(sent.url.find("sign=" + params.back().second), std::string::npos);
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(kSecret), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("gaid%20secret"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(params.back().second), std::string::npos) << entry.message;
    }
}

TEST_F(AffiliateCampaignClientTest, TheFirstAvailableKnownCampaignBecomesTheOffer) {
    // Unavailable entries and an available one missing from our table are passed over.
    const auto heard = Request(Reply::Ok(ServiceAnswer(R"({"campaignId":"C1","available":false},)"
                                                R"({"campaignId":"zz","available":true},)"
                                                R"({"campaignId":"c2","name":"n","available":true})")));
    ASSERT_EQ(heard.size(), 1u);
    const BazariBean& bean = heard[0];
    EXPECT_TRUE(bean.show);
    EXPECT_EQ(bean.token, "tok-9");
    EXPECT_EQ(bean.campaignId, "c2");
    EXPECT_EQ(bean.campaignType, "other");
    EXPECT_EQ(bean.deeplink, "bazari://c2");
    EXPECT_EQ(bean.clickUrl, "https://bazari.test/c2");
    EXPECT_EQ(bean.impressionTrackingUrl, "https://t.test/i2");
    EXPECT_EQ(bean.clickTrackingUrl, "https://t.test/c2");
    EXPECT_EQ(bean.eventId.size(), engine::Guid::kTextLength - 4);
    EXPECT_EQ(bean.eventId.find('-'), std::string::npos);

    // Escaped slashes of the service read plain; every answer has an event id of its own.
    const auto again = Request(Reply::Ok(ServiceAnswer(R"({"campaignId":"C1","available":true})")));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].campaignId, "C1");
    EXPECT_NE(again[0].eventId, bean.eventId);
}

TEST_F(AffiliateCampaignClientTest, EveryFailureFinishesOnceWithoutAnOffer) {
    const std::string available = R"({"campaignId":"C1","available":true})";
    struct Case {
        const char* name;
        Reply reply;
    } cases[] = {
        {"another status", Reply::Ok(ServiceAnswer(available, "\"7\""))},
        {"status as a number", Reply::Ok(ServiceAnswer(available, "7"))},
        {"HTTP 500", Reply::Status(500, ServiceAnswer(available))},
        {"transport error", Reply::Fail(engine::HttpErrorKind::Timeout, "timed out")},
        {"not JSON", Reply::Ok("<html>")},
        {"data of the wrong shape", Reply::Ok(R"({"status":"0","data":{"entries":"x"}})")},
        {"nothing available", Reply::Ok(ServiceAnswer(R"({"campaignId":"C1","available":false})"))},
        {"empty list", Reply::Ok(ServiceAnswer(""))},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto heard = Request(c.reply);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FALSE(heard[0].show);
        EXPECT_TRUE(heard[0].campaignId.empty() && heard[0].token.empty() && heard[0].eventId.empty());
    }
}

TEST_F(AffiliateCampaignClientTest, SettingsComeFromTheirFileWithTheSecretFromTheEnvironment) {
    const auto path = std::filesystem::temp_directory_path() / "affiliate-settings-test.json";
    {
        std::ofstream out(path);
        out << R"({"endpoint":"https://a.test/x","appKey":"k","signingSecret":"from-file",)"
               R"("campaigns":[{"campaignId":"C9","deeplink":"bazari://c9"}]})";
    }
    setenv(std::string(AffiliateSettings::kSettingsFileEnv).c_str(), path.c_str(), 1);
    setenv(std::string(AffiliateSettings::kSecretEnv).c_str(), "from-env", 1);
    AffiliateSettings loaded = AffiliateSettings::Load();
    EXPECT_EQ(loaded.endpoint, "https://a.test/x");
    EXPECT_EQ(loaded.signingSecret, "from-env");
    ASSERT_EQ(loaded.campaigns.size(), 1u);
    EXPECT_EQ(loaded.campaigns[0].deeplink, "bazari://c9");

    // A damaged file gives no half-read settings: without them nothing is asked.
    { std::ofstream(path) << R"({"endpoint":"https://a.test/x","campaigns":"x"})"; }
    unsetenv(std::string(AffiliateSettings::kSecretEnv).c_str());
    loaded = AffiliateSettings::Load();
    EXPECT_FALSE(loaded.Usable());
    EXPECT_TRUE(loaded.endpoint.empty());
    Client::Configure(loaded);
    const auto heard = Request(Reply::Ok(ServiceAnswer(R"({"campaignId":"C1","available":true})")));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].show);
    EXPECT_TRUE(fake->Sent().empty());
    unsetenv(std::string(AffiliateSettings::kSettingsFileEnv).c_str());
    std::filesystem::remove(path);
}

}  // namespace
