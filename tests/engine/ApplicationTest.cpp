#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Log.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetBackend(backend); }
    void TearDown() override { Application::SetBackend(nullptr); }
    std::shared_ptr<RecordingSystemBackend> backend = std::make_shared<RecordingSystemBackend>();
};

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
    LogCapture log;
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.example.com/store?id=1", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(backend->openedUrls,
              (std::vector<std::string>{"https://play.example.com/store?id=1", "HTTP://example.com"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 8u);
}

TEST_F(ApplicationTest, ClipboardAndReachabilityComeFromTheBackend) {
    Application::SetClipboard("code-42");
    EXPECT_EQ(Application::GetClipboard(), "code-42");
    backend->reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

}  // namespace
