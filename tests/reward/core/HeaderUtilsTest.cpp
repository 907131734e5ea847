#include "reward/core/HeaderUtils.h"

#include <gtest/gtest.h>

#include "engine/Hash.h"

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
