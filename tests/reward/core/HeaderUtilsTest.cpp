#include "reward/core/HeaderUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/FrameConst.h"
#include "reward/core/LocalHost.h"

namespace {

TEST(HeaderUtilsTest, UrlEncodeKeepsLettersDigitsMarksAndSpacesAndEscapesTheRestInUpperCase) {
    EXPECT_EQ(HeaderUtils::UrlEncode("abcXYZ019"), "abcXYZ019");
    EXPECT_EQ(HeaderUtils::UrlEncode("a b-_.!*()"), "a b-_.!*()");
    EXPECT_EQ(HeaderUtils::UrlEncode("k=v&x/y"), "k%3Dv%26x%2Fy");
    EXPECT_EQ(HeaderUtils::UrlEncode("\xc3\xa9"), "%C3%A9");  // é as its UTF-8 bytes
    EXPECT_EQ(HeaderUtils::UrlEncode(""), "");
}

TEST(HeaderUtilsTest, TheSignatureIsTheMd5OfTheEscapedSignedText) {
    const std::string text = HeaderUtils::SignedText("10001", "dev-1", "1614988800", "k3y");
    EXPECT_EQ(text, "prdid=10001&deviceId=dev-1&timestamp=1614988800&key=k3y");
    const std::string signature = HeaderUtils::Signature("10001", "dev-1", "1614988800", "k3y");
    EXPECT_EQ(signature, engine::Hash::Md5Hex("prdid%3D10001%26deviceId%3Ddev-1%26timestamp%3D1614988800%26key%3Dk3y"));
    EXPECT_EQ(signature.size(), 32u);
    EXPECT_EQ(signature.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(signature, HeaderUtils::Signature("10001", "dev-1", "1614988801", "k3y"));
    EXPECT_EQ(HeaderUtils::TimeStampText(1614988800), "1614988800");
}

}  // namespace

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kTestKey = "header-test-key!";

class ChangeHeaderTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        HeaderUtils::SetSigningKey(kTestKey);
    }
};

TEST_F(ChangeHeaderTest, ReSignsTheHeaderWithTheTimeNowAndKeepsEveryOtherMemberInPlace) {
    HeaderUtils::ChangeHeader();  // before the login: nothing to sign, nothing raised
    EXPECT_FALSE(FrameConst::AdHeader());

    FrameConst::AdHeader() =
        R"({"userId":"5","prdid":"10001","deviceId":"dev-1","timestamp":"1","signature":"old","token":"t","n":3})";
    engine::LogCapture log;
    HeaderUtils::ChangeHeader();
    const Json header = Json::parse(*FrameConst::AdHeader());
    const std::string now = std::to_string(foundationtest::kMar6Utc / 1000);
    EXPECT_EQ(header["timestamp"], now);
    EXPECT_EQ(header["signature"], HeaderUtils::Signature("10001", "dev-1", now, kTestKey));
    std::vector<std::string> order;
    for (const auto& [name, value] : header.items()) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"userId", "prdid", "deviceId", "timestamp", "signature", "token", "n"}));
    EXPECT_EQ(header["n"], 3);
    // The key shows nowhere.
    EXPECT_EQ(FrameConst::AdHeader()->find(kTestKey), std::string::npos);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(kTestKey), std::string::npos);

    // Within the same second the header comes out the same; a second later it changes.
    const std::string first = *FrameConst::AdHeader();
    clock->AdvanceSeconds(0.9);
    HeaderUtils::ChangeHeader();
    EXPECT_EQ(*FrameConst::AdHeader(), first);
    clock->AdvanceSeconds(0.2);
    HeaderUtils::ChangeHeader();
    EXPECT_NE(*FrameConst::AdHeader(), first);
}

TEST_F(ChangeHeaderTest, MissingMembersAndMembersThatAreNoTextsAddNothingToTheSignedText) {
    FrameConst::AdHeader() = R"({"prdid":10001})";
    HeaderUtils::ChangeHeader();
    const Json header = Json::parse(*FrameConst::AdHeader());
    const std::string now = std::to_string(foundationtest::kMar6Utc / 1000);
    EXPECT_EQ(header["prdid"], 10001);
    EXPECT_EQ(header["signature"], HeaderUtils::Signature("", "", now, kTestKey));
}

TEST_F(ChangeHeaderTest, WithoutAKeyOrWithAHeaderThatIsNoObjectTheHeaderStaysAsTheHostSentIt) {
    struct Case {
        const char* header;
        const char* key;
        std::string_view log;
    };
    const Case cases[] = {
        {R"({"prdid":"1","deviceId":"d","timestamp":"9","signature":"host"})", "", HeaderUtils::kNoKeyLog},
        {R"(["not","an","object"])", kTestKey, HeaderUtils::kBadHeaderLog},
        {R"({"prdid":)", kTestKey, HeaderUtils::kBadHeaderLog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        HeaderUtils::SetSigningKey(c.key);
        FrameConst::AdHeader() = c.header;
        engine::LogCapture log;
        HeaderUtils::ChangeHeader();
        EXPECT_EQ(*FrameConst::AdHeader(), c.header);
        EXPECT_TRUE(log.Contains(c.log, engine::LogLevel::Error));
    }
}

TEST_F(ChangeHeaderTest, TheKeyIsTheDeploymentSettingTheLocalHostReads) {
    engine::Engine::Reset();  // forgets the key set above
    ::setenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str(), "key-from-environ", 1);
    ::setenv(std::string(LocalHostSettings::kSettingsFileEnv).c_str(), "/nonexistent/local-host.json", 1);
    EXPECT_EQ(HeaderUtils::SigningKey(), "key-from-environ");
    ::unsetenv(std::string(LocalHostSettings::kSigningKeyEnv).c_str());
    ::unsetenv(std::string(LocalHostSettings::kSettingsFileEnv).c_str());
    EXPECT_EQ(HeaderUtils::SigningKey(), "key-from-environ");  // read once per run
    engine::Engine::Reset();
    HeaderUtils::SetSigningKey("own");
    EXPECT_EQ(HeaderUtils::SigningKey(), "own");
}

}  // namespace
