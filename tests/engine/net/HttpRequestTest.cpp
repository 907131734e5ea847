#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

#include "engine/net/HttpTexts.h"

namespace {

using engine::HttpRequest;

TEST(HttpRequestTest, FullUrlEscapesQueryPairsInOrder) {
    struct Case {
        HttpRequest request;
        std::string expected;
    };
    const Case cases[] = {
        {HttpRequest::Get("http://h/p"), "http://h/p"},
        {HttpRequest::Get("http://h/p").Query("a", "1").Query("b", "2").Query("c", "3"), "http://h/p?a=1&b=2&c=3"},
        {HttpRequest::Get("http://h/p").Query("q", "a b&c=d/é"), "http://h/p?q=a%20b%26c%3Dd%2F%C3%A9"},
        {HttpRequest::Get("http://h/p?x=1").Query("y", "2"), "http://h/p?x=1&y=2"},
        {HttpRequest::Get("http://h/p").Query("k", ""), "http://h/p?k="},
        {HttpRequest::Get("http://h/p").Query("-._~", "AZaz09"), "http://h/p?-._~=AZaz09"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.request.FullUrl(), c.expected);
}

TEST(HttpRequestTest, ValidateRefusesLineBreaksAndBadTokens) {
    EXPECT_EQ(HttpRequest::Get("http://h/").Header("X-Key", "v 1").Validate(), "");
    EXPECT_EQ(HttpRequest::Post("http://h/", "{}").Validate(), "");
    // Texts from outside must not add header lines or change the request line.
    EXPECT_NE(HttpRequest::Get("http://h/").Header("X-Key", "v\r\nX-Admin: 1").Validate(), "");
    EXPECT_NE(HttpRequest::Get("http://h/").Header("X Key", "v").Validate(), "");
    EXPECT_NE(HttpRequest::Get("http://h/").Header("", "v").Validate(), "");
    EXPECT_NE(HttpRequest("GET /x HTTP/1.1\r\n", "http://h/").Validate(), "");
    EXPECT_NE(HttpRequest::Get("http://h/a b").Validate(), "");
    EXPECT_NE(HttpRequest::Get("").Validate(), "");
}

TEST(HttpRequestTest, HeaderLookupIgnoresCaseAndTimeoutIsNeverNegative) {
    HttpRequest request = HttpRequest::Get("http://h/").Header("Content-Type", "text/plain").Timeout(-3);
    EXPECT_EQ(request.HeaderValue("content-type"), "text/plain");
    EXPECT_EQ(request.HeaderValue("Accept"), "");
    EXPECT_EQ(request.timeoutSeconds, 0);
    EXPECT_EQ(request.method, engine::HttpTexts::kGet);
}

}  // namespace
