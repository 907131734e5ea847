/*
 * Opens the pop-up advert page with a hand-made promotion and checks its button face, the delayed
 * close button, its reports and the link it opens. Open() signs in, sets the account currency,
 * puts the promotion in ZyPopUpAdModel and only then shows the view. Links go to a recording
 * backend instead of a browser, so tests read the opened addresses from there.
 */
#include "reward/extensions/promo/ZyPopUpAdView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKConfig.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/SafeLink.h"
#include "reward/extensions/promo/ZyPopUpAdModel.h"

namespace {

class ZyPopUpAdViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        backend = std::make_shared<engine::RecordingSystemBackend>();
        // The backend is set for the whole Application, so TearDown has to take it out again or
        // later tests would keep recording into this one.
        engine::Application::SetBackend(backend);
    }
    void TearDown() override {
        engine::Application::SetBackend(nullptr);
        RewardNetTest::TearDown();
    }
    // Returns null when the page did not open, so callers assert on the result before using it.
    ZyPopUpAdView* Open(const std::string& currency, const std::string& link) {
        SignIn();
        FrameConst::loginInfo()->accountDto.currency = currency;
        ZyPopUpAdConfig ad;
        ad.prdId = "20011";
        ad.sort = 3;
        ad.mediaSource = "popup";
        ad.oneLinkUrl = link;
        // The promotion is set directly on the model, bypassing the daily choice, and must be in
        // place before ShowView.
        ZyPopUpAdModel::Instance().popUpAdConfig = ad;
        SDKUIManager::Instance().ShowView(ExtendsSceneType::PopUpAd, nullptr);
        engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::PopUpAd);
        return page ? page->GetComponent<ZyPopUpAdView>() : nullptr;
    }
    std::shared_ptr<engine::RecordingSystemBackend> backend;
};

TEST_F(ZyPopUpAdViewTest, TheInstallButtonFollowsTheCurrencyAndOpensTheLink) {
    struct Case {
        const char* currency;
        const char* face;
    };
    // The lower-case "brl" shows that the currency is compared without regard to case. USD stands
    // for the default face.
    for (const Case& c : {Case{"brl", "Br"}, Case{"IDR", "Id"}, Case{"USD", "En"}}) {
        SCOPED_TRACE(c.currency);
        ZyPopUpAdView* view = Open(c.currency, "https://go.example.com/a");
        ASSERT_NE(view, nullptr);
        // All three faces are checked each time, so exactly one may be active, not merely the
        // expected one.
        for (const char* face : {"En", "Id", "Br"})
            EXPECT_EQ(view->open->transform()->Find(face)->gameObject()->activeSelf(), std::string(face) == c.face);
        // The page is closed and a frame run before the next round, so that each currency is
        // applied to a newly opened page.
        view->OnClose();
        Frames(1);
    }
    ZyPopUpAdView* view = Open("USD", "https://go.example.com/a");
    EXPECT_EQ(Reports(SDKExtendsReportEvent::PopupAd_show).back()["sort"], "3");
    EXPECT_FLOAT_EQ(view->close->transform()->localScale().x, 0.f);
    // 150 frames are 2.5 seconds, when the close button is still scaled to 0. The next 60 make 3.5
    // seconds, when it has full size.
    Frames(150);
    EXPECT_FLOAT_EQ(view->close->transform()->localScale().x, 0.f);  // not before 3 s
    Frames(60);
    EXPECT_FLOAT_EQ(view->close->transform()->localScale().x, 1.f);
    view->open->onClick.Invoke();
    // The c parameter is the product id of the login configuration, not the advert's own prdId
    // "20011".
    EXPECT_EQ(backend->openedUrls,
              (std::vector<std::string>{"https://go.example.com/a?pid=popup&c=" + SDKConfig::Instance().loginConfig.prdid}));
    EXPECT_EQ(Reports(SDKExtendsReportEvent::PopupAd_install_click).size(), 1u);
}

TEST_F(ZyPopUpAdViewTest, ALinkThatIsNoWebAddressIsRefused) {
    ZyPopUpAdView* view = Open("USD", "javascript:alert(1)");
    // Capture starts after the page has opened, so the refusal line can only come from OnInstall.
    engine::LogCapture log;
    view->OnInstall();
    EXPECT_TRUE(backend->openedUrls.empty());
    EXPECT_TRUE(log.Contains(SafeLink::kRefusedLog));
}

}  // namespace
