/*
 * Checks through a captured engine log which view events two listeners write: one tags open, show
 * and destroy with its scene name, the other reports failures only.
 */
#include "shell/sdk/SceneViewLogListener.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "shell/sdk/ExtendsViewListener.h"

namespace {

TEST(SceneViewLogListenerTest, OpenShowAndDestroyLogTheSceneNameFailAndHideStayQuiet) {
    engine::LogCapture log;
    SceneViewLogListener listener(SceneType::SignIn);
    listener.OnFail("boom");
    listener.OnHide();
    // Checked before the remaining events, since the Contains checks below would not notice an
    // extra entry.
    EXPECT_TRUE(log.Entries().empty());
    listener.OnOpen();
    listener.OnShow();
    listener.OnDestroy();
    EXPECT_TRUE(log.Contains(std::string(SceneViewLogListener::kOpenText) + "SignIn"));
    EXPECT_TRUE(log.Contains(std::string(SceneViewLogListener::kShowText) + "SignIn"));
    EXPECT_TRUE(log.Contains(std::string(SceneViewLogListener::kDestroyText) + "SignIn"));
}

TEST(ExtendsViewListenerTest, AnOrdinaryScreenOnlyLogsItsFailure) {
    engine::LogCapture log;
    ExtendsViewListener listener("MallView");
    listener.OnFail("closed");
    listener.OnDestroy();
    // A count of one also proves that OnDestroy logged nothing.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("MallView: closed"));
}

}  // namespace
