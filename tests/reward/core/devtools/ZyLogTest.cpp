/*
 * Checks the in-app log console, which copies engine log lines both into a shared list in
 * FrameConst and into rows on screen. Tests open it through the gaming object, log some lines or
 * press its buttons, then compare list, rows, page text and clipboard. The shared list outlives a
 * console, so tests that count entries clear it first.
 */
#include "reward/core/devtools/ZyLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "reward/core/FrameConst.h"
#include "reward/core/RewardTest.h"
#include "reward/core/devtools/ConsoleMask.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

class ZyLogTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Frames(1);
    }
    // The frame after the request gives the console time to appear. The result is null if none
    // came up.
    ZyLog* Open() {
        gaming->ShowLogView();
        Frames(1);
        return ZyLog::Instance();
    }
    std::string Clipboard() const {
        const auto calls = CallsOf(PlatformUtilAndroid::kCopyToClipBoardMethod);
        return calls.empty() ? std::string("<none>") : std::get<std::string>(calls.back().args[1]);
    }
    static std::string Shown(const LogItem& item) { return item.text.Get() ? item.text->text() : std::string(); }
};

TEST_F(ZyLogTest, KeepsTheNewestThousandAndOneLinesReusingTheOldest) {
    ZyLog* console = Open();
    ASSERT_TRUE(console);
    FrameConst::logList().clear();
    console->ClearLog();
    for (int i = 1; i <= 1001; ++i) engine::Log::Info("line " + std::to_string(i));
    ASSERT_EQ(console->Lines().size(), 1001u);
    engine::GameObject* oldest = console->Lines().front().obj.Get();
    engine::Log::Info("line 1002");
    EXPECT_EQ(FrameConst::logList().size(), 1001u);
    EXPECT_EQ(FrameConst::logList().front().message, "line 2");
    ASSERT_EQ(console->Lines().size(), 1001u);
    EXPECT_EQ(console->Lines().front().log.message, "line 2");
    EXPECT_EQ(console->Lines().back().obj.Get(), oldest);
    EXPECT_NE(Shown(console->Lines().back()).find("line 1002"), std::string::npos);
    engine::Transform* parent = console->textParent.Get();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), oldest->transform());
}

TEST_F(ZyLogTest, ColoursAndStackTracesByType) {
    ZyLog* console = Open();
    console->ClearLog();
    engine::Log::Warning("careful");
    // Handed over directly so that the test controls the stack trace. An exception keeps its
    // trace, while the plain line gets a fixed notice.
    console->HandleLog("thrown", "at Spin()", LogType::Exception);
    engine::Log::Info("plain");
    const auto& lines = console->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].text->color.b, 0.016f);
    EXPECT_FLOAT_EQ(lines[0].text->color.g, 0.92f);
    EXPECT_FLOAT_EQ(lines[1].text->color.g, 0.f);
    EXPECT_EQ(FrameConst::logList()[1].stackTrace, "at Spin()");
    EXPECT_FLOAT_EQ(lines[2].text->color.b, 1.f);
    EXPECT_EQ(FrameConst::logList()[2].stackTrace, ZyLog::kNoStackTrace);
    // Compares only the last five characters, the length of "plain", so the row may carry a
    // prefix.
    EXPECT_EQ(Shown(lines[2]).substr(Shown(lines[2]).size() - 5), "plain");
}

TEST_F(ZyLogTest, ThreeQuickClicksCloseTheConsoleSlowOnesOnlyToggle) {
    // Set to 1 beforehand so that the 0 read at the end proves that closing wrote it; the default
    // of -1 would reveal a missing key.
    engine::Prefs::SetInt(SDKGaming::kConsoleSwitchKey, 1);
    ZyLog* console = Open();
    engine::GameObject* page = console->logRoot.Get();
    ASSERT_TRUE(page->activeSelf());
    // Clicks 0.3 s apart only toggle, and three toggles leave the page hidden. The presses that
    // follow come 0.2 s apart, and the third of them closes the console.
    for (int i = 0; i < 3; ++i) {
        console->SwitchClick();
        clock->AdvanceSeconds(0.3);
    }
    EXPECT_FALSE(page->activeSelf());  // three toggles
    console->switchBtn->Press();
    clock->AdvanceSeconds(0.2);
    EXPECT_TRUE(page->activeSelf());
    console->switchBtn->Press();
    clock->AdvanceSeconds(0.2);
    EXPECT_FALSE(page->activeSelf());
    console->switchBtn->Press();
    Frames(2);
    EXPECT_FALSE(ZyLog::Instance());
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Log));
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kConsoleSwitchKey, -1), 0);
}

TEST_F(ZyLogTest, CopiesTheSharedListAndClearsBoth) {
    engine::Log::Info("before any console");
    ZyLog* console = Open();
    console->ClearLog();
    engine::Log::Info("first");
    console->Destroy();
    Frames(1);
    // No console is listening now, so this line must not reach the shared list.
    engine::Log::Info("unheard");
    ZyLog* second = Open();
    // A new console starts empty, but copies what the list still holds.
    EXPECT_TRUE(second->Lines().empty() || second->Lines().front().log.message != "first");
    second->CopyLog();
    EXPECT_EQ(Clipboard().find("first\n"), 0u);
    EXPECT_EQ(Clipboard().find("unheard"), std::string::npos);
    second->ClearLog();
    second->CopyLog();
    EXPECT_EQ(Clipboard(), "");
    second->showAdDebugBtn->Press();
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kShowMediationDebuggerMethod), 1u);
}

TEST_F(ZyLogTest, TokensAndIdentifiersShowTheirLastFourAndAccountBodiesNothing) {
    ZyLog* console = Open();
    console->ClearLog();
    // Each identifier keeps its last four characters, so "dev-123456789" becomes "****6789". The
    // numeric userId turns into a quoted text, and prdid stays as it is.
    engine::Log::Info(R"(header {"prdid":"10001","deviceId":"dev-123456789","token":"abcdef0123456789","userId":4711042})");
    engine::Log::Info("NetUtils GET https://h/x?userId=4711042&pageNum=1 200");
    engine::Log::Info(R"(NetUtils POST https://h/bind {"info":{"payeeAccount":"DE44500105175407324931","payeeName":"Ann"}})");
    const auto& shared = FrameConst::logList();
    // The shared entries are already masked, so whatever copies them later has nothing more to
    // hide.
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].message,
              R"(header {"prdid":"10001","deviceId":"****6789","token":"****6789","userId":"****1042"})");
    EXPECT_EQ(shared[1].message, "NetUtils GET https://h/x?userId=****1042&pageNum=1 200");
    EXPECT_EQ(shared[2].message, "NetUtils POST https://h/bind " + std::string(ConsoleMask::kHiddenBody));
    console->CopyLog();
    EXPECT_EQ(Clipboard().find("abcdef0123456789"), std::string::npos);
    EXPECT_EQ(Clipboard().find("DE44"), std::string::npos);
    // Three characters are too few to show a last four, so none are shown.
    EXPECT_EQ(ConsoleMask::Identifier("abc"), "****");
}

TEST_F(ZyLogTest, ConfigurationPageMasksIdentifiersAndSaysWhenNotLoggedIn) {
    ZyLog* console = Open();
    console->SwitchClick();
    EXPECT_EQ(console->configText->text().substr(console->configText->text().size() - ZyLog::kNotLoggedIn.size()),
              ZyLog::kNotLoggedIn);
    LoginInfo login;
    login.accountDto.currency = "USD";
    login.accountDto.userId = 12345678;
    login.accountDto.deviceId = "device-abcdef";
    FrameConst::loginInfo() = login;
    // Spaces the two clicks apart so they do not count as quick ones. The second click also
    // rebuilds the page with the login set above.
    clock->AdvanceSeconds(1);
    console->SwitchClick();
    const std::string page = console->configText->text();
    EXPECT_NE(page.find(std::string(ZyLog::kUserIdLabel) + "****5678"), std::string::npos);
    EXPECT_NE(page.find(std::string(ZyLog::kDeviceIdLabel) + "****cdef"), std::string::npos);
    EXPECT_EQ(page.find("12345678"), std::string::npos);
    EXPECT_NE(page.find(std::string(ZyLog::kCurrencyLabel) + "USD"), std::string::npos);
    console->configCopyBtn->Press();
    EXPECT_EQ(Clipboard(), page);
}

}  // namespace
