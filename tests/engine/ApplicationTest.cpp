#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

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

TEST_F(ApplicationTest, LogLinesShowTheSchemeAndHostOnly) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("intent://user:secret@shop.example.com/invite?code=ABC123"));
    EXPECT_FALSE(Application::OpenURL("javascript:alert('code=XYZ789')"));
    EXPECT_TRUE(log.Contains("intent://shop.example.com (", LogLevel::Warning));
    for (const LogEntry& entry : log.Entries()) {
        for (const char* hidden : {"ABC123", "secret", "invite", "XYZ789", "alert"}) {
            EXPECT_EQ(entry.message.find(hidden), std::string::npos) << entry.message;
        }
    }
    DesktopSystemBackend failing("/nonexistent/opener");
    EXPECT_FALSE(failing.OpenURL("https://example.org/path?token=T0KEN"));
    EXPECT_TRUE(log.Contains("https://example.org (", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("T0KEN"));
}

TEST_F(ApplicationTest, ClipboardAndReachabilityComeFromTheBackend) {
    Application::SetClipboard("code-42");
    EXPECT_EQ(Application::GetClipboard(), "code-42");
    backend->reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

}  // namespace

TEST(DesktopSystemBackendTest, OpenersThatHaveExitedAreCollected) {
    DesktopSystemBackend backend("/bin/true");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(backend.OpenURL("https://example.org/"));
    // The children exit at once; collecting them needs the process table, not the frame clock.
    for (int tries = 0; tries < 500 && backend.RunningOpeners() > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend.ReapOpeners();
    }
    EXPECT_EQ(backend.RunningOpeners(), 0u);
    int status = 0;
    errno = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "an opener was left as a zombie";
    EXPECT_EQ(errno, ECHILD);
}

TEST(DesktopSystemBackendTest, AnOpenerThatCannotStartIsReported) {
    LogCapture log;
    DesktopSystemBackend backend("/nonexistent/opener");
    EXPECT_FALSE(backend.OpenURL("https://example.org/"));
    EXPECT_EQ(backend.RunningOpeners(), 0u);
}
