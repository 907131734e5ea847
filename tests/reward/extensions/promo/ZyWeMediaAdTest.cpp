/*
 * Follows the WeMedia advert from the configuration reply to its page and the link it opens.
 * Configure() scripts the reply, Show() on the model asks for it, and the page appears some frames
 * later, which is why tests run frames before looking at Page(). A recording backend collects
 * opened links, and the fixture clock decides whether the advert was already shown today.
 */
#include "reward/extensions/promo/ZyWeMediaAdModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "reward/core/NetUtils.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/promo/ZyWeMediaAdView.h"

namespace {

using engine::HttpTexts;

class ZyWeMediaAdTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        backend = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(backend);
    }
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    // The address is pasted into the JSON text unescaped, so it must not contain quotes or
    // backslashes. ShowURL stays empty in every reply made here.
    void Configure(const std::string& clickUrl) {
        Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(NetUtils::kConfigPath),
               Reply::Ok(R"({"status":0,"data":{"config":{"WeMedia":{"ShowURL":"","ClickURL":")" + clickUrl +
                         R"("}}}})"));
    }
    // Looks the page up afresh on each call and gives null once it is closed, so tests can use it
    // to check both opening and closing.
    ZyWeMediaAdView* Page() const {
        engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::WeMedia);
        return page ? page->GetComponent<ZyWeMediaAdView>() : nullptr;
    }
    std::shared_ptr<engine::RecordingSystemBackend> backend;
};

TEST_F(ZyWeMediaAdTest, TheAdvertShowsOnceADayAndOpensItsLink) {
    Configure("https://social.example.com/slotgame");
    ZyWeMediaAdModel::Instance().Show(Listener("media"));
    Frames(2);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(ZyWeMediaAdModel::ShownDay(), 65);  // 6 March
    EXPECT_EQ(Reports(SDKExtendsReportEvent::WeMedia_show).size(), 1u);
    // A call while the page is open is ignored, whereas one later the same day is refused. The
    // counts at the end tell the two apart: "open:fail:" never comes, "again:fail:" comes once.
    ZyWeMediaAdModel::Instance().Show(Listener("open"));  // already open: nothing at all
    Page()->open->onClick.Invoke();
    EXPECT_EQ(backend->openedUrls, (std::vector<std::string>{"https://social.example.com/slotgame"}));
    // The click also closes the page; it is gone after one frame.
    Frames(1);
    EXPECT_EQ(Page(), nullptr);

    ZyWeMediaAdModel::Instance().Show(Listener("again"));  // the same day
    // One full day (86400 seconds) makes the stored day differ from today, so the advert may be
    // shown again.
    clock->AdvanceSeconds(86400);
    ZyWeMediaAdModel::Instance().Show(Listener("tomorrow"));
    Frames(2);
    EXPECT_NE(Page(), nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "again:fail:"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "open:fail:"), 0);
}

TEST_F(ZyWeMediaAdTest, ALinkThatIsNoWebAddressIsRefused) {
    // This address has a scheme other than a web one. The page still opens with it, because the
    // link is checked only when it is followed.
    Configure("intent://evil#Intent;end");
    ZyWeMediaAdModel::Instance().Show(nullptr);
    Frames(2);
    ASSERT_NE(Page(), nullptr);
    engine::LogCapture log;
    Page()->OnOpen();
    EXPECT_TRUE(backend->openedUrls.empty());
    EXPECT_TRUE(log.Contains(SafeLink::kRefusedLog));
}

TEST_F(ZyWeMediaAdTest, NoRecordNoPage) {
    // The request succeeds but the configuration has no WeMedia record, which must count as a
    // failure and not as an empty advert.
    Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(NetUtils::kConfigPath),
           Reply::Ok(R"({"status":0,"data":{"config":{}}})"));
    ZyWeMediaAdModel::Instance().Show(Listener("media"));
    Frames(2);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"media:fail:"}));
    // The day is not marked as used when no page was shown, so a later attempt on the same day is
    // still possible.
    EXPECT_EQ(ZyWeMediaAdModel::ShownDay(), 0);
}

}  // namespace
