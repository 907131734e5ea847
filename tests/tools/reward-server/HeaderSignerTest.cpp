#include "tools/reward-server/HeaderSigner.h"

#include <gtest/gtest.h>

namespace rewardserver {
namespace {

TEST(HeaderSignerTest, EscapesLikeFormEncodingButKeepsSpacesAndUsesUpperCase) {
    EXPECT_EQ(HeaderSigner::UrlEncode("Abc019"), "Abc019");
    EXPECT_EQ(HeaderSigner::UrlEncode("a b"), "a b");
    EXPECT_EQ(HeaderSigner::UrlEncode("-_.!*()"), "-_.!*()");
    EXPECT_EQ(HeaderSigner::UrlEncode("k=v&x/y"), "k%3Dv%26x%2Fy");
    EXPECT_EQ(HeaderSigner::UrlEncode("\xC3\xA9"), "%C3%A9");  // é as its UTF-8 bytes
}

TEST(HeaderSignerTest, SignatureIsMd5OfTheEscapedSignedText) {
    // md5("prdid%3D10001%26deviceId%3Ddev-1%26timestamp%3D1700000000%26key%3Dlocal-test-key-16")
    EXPECT_EQ(HeaderSigner::Signature("10001", "dev-1", "1700000000", "local-test-key-16"),
              "7123eb8fb7b4c6e322170f6d34696927");
}

TEST(HeaderSignerTest, VerifiesWhatItSignsAndRejectsChanges) {
    nlohmann::json header = {{"prdid", "10001"}, {"deviceId", "dev-1"}, {"userId", "100001"}};
    HeaderSigner::Sign(header, 1700000000, "key");
    EXPECT_EQ(header["timestamp"], "1700000000");
    EXPECT_EQ(header["signature"].get<std::string>().size(), 32u);
    EXPECT_EQ(HeaderSigner::Verify(header, "key"), HeaderSigner::Check::Good);
    EXPECT_EQ(HeaderSigner::Verify(header, "other key"), HeaderSigner::Check::BadSignature);

    nlohmann::json moved = header;
    moved["deviceId"] = "dev-2";
    EXPECT_EQ(HeaderSigner::Verify(moved, "key"), HeaderSigner::Check::BadSignature);
    nlohmann::json numeric = header;
    numeric["timestamp"] = 1700000000;
    EXPECT_EQ(HeaderSigner::Verify(numeric, "key"), HeaderSigner::Check::Malformed);
    EXPECT_EQ(HeaderSigner::Verify(nlohmann::json::array(), "key"), HeaderSigner::Check::Malformed);
}

TEST(HeaderSignerTest, AccessTokenIsStablePerPlayerAndKey) {
    const std::string token = HeaderSigner::AccessToken(100001, "key");
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(HeaderSigner::AccessToken(100001, "key"), token);
    EXPECT_NE(HeaderSigner::AccessToken(100002, "key"), token);
    EXPECT_NE(HeaderSigner::AccessToken(100001, "other key"), token);
}

}  // namespace
}  // namespace rewardserver
