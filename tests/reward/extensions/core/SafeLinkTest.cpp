/*
 * Checks which links SafeLink hands to the system, what it logs on refusal, and how it encodes
 * values. A recording backend stands in for the system, so nothing is really opened.
 */
#include "reward/extensions/core/SafeLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"

namespace {

TEST(SafeLinkTest, OnlyWellFormedWebLinksOpenAndRefusalsLogNoMoreThanTheHost) {
    auto backend = std::make_shared<engine::RecordingSystemBackend>();
    engine::Application::SetBackend(backend);
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case, and a host must follow it directly: an empty
    // host, a user part or a bare port is refused, as is white space anywhere in the link.
    const Case cases[] = {
        {"https://go.example.com/star?af=1", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/x", false},
        {"https://:8080/x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        EXPECT_EQ(SafeLink::Open(c.url), c.opens);
        EXPECT_EQ(log.Contains(SafeLink::kRefusedLog), !c.opens);
    }
    // Exactly the two accepted rows reached the backend.
    EXPECT_EQ(backend->openedUrls.size(), 2u);
    engine::LogCapture log;
    SafeLink::Open("https://user@evil.example/invite?code=SECRET42");
    EXPECT_FALSE(log.Contains("SECRET42"));
    EXPECT_EQ(SafeLink::Redacted("https://go.example.com/x?code=SECRET42"), "https://go.example.com");
    EXPECT_EQ(SafeLink::Redacted("javascript:alert(1)"), "javascript:");
    // The backend is global to the process, so it is reset for later tests.
    engine::Application::SetBackend(nullptr);
}

TEST(SafeLinkTest, ValuesArePercentEncoded) {
    EXPECT_EQ(SafeLink::Encode("coin_wall-1.x~"), "coin_wall-1.x~");
    EXPECT_EQ(SafeLink::Encode("a b&c=d?#/"), "a%20b%26c%3Dd%3F%23%2F");
    // Encoding works byte by byte, so one two-byte UTF-8 character becomes two escapes.
    EXPECT_EQ(SafeLink::Encode("\xc3\xa9"), "%C3%A9");
}

}  // namespace
