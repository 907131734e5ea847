#include "reward/extensions/promo/ZyAnnounceModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/promo/ZyAnnounceView.h"

namespace {

class ZyAnnounceTest : public rewardtest::RewardTest {
protected:
    static void Announce(const std::string& content) {
        ZyEnterSdkConfig config;
        config.announceConfig.emplace();
        config.announceConfig->popUpAnnounce = ZyPopUpAnnounceConfig{content};
        EnterSDKConfigManager::Instance()._zyEnterSdkConfig = config;
    }
    // "ok" or "fail" for one request.
    static std::string Ask() {
        std::string got;
        ZyAnnounceModel::Instance().ReqStar([&got] { got = "ok"; }, [&got] { got = "fail"; });
        return got;
    }
    ZyAnnounceView* MakePage() {
        engine::GameObject* root = engine::GameObject::Create("Announce");
        root->SetActive(false);
        ZyAnnounceView* view = root->AddComponent<ZyAnnounceView>();
        view->des.Reset(engine::GameObject::Create("des", root->transform())->AddComponent<engine::Text>());
        view->tips.Reset(engine::GameObject::Create("tips", root->transform()));
        root->SetActive(true);
        return view;
    }
};

TEST_F(ZyAnnounceTest, TheHashIsStableAndTellsTextsApart) {
    EXPECT_EQ(ZyAnnounceModel::Hash(""), static_cast<std::int32_t>(2166136261u));
    EXPECT_EQ(ZyAnnounceModel::Hash("a"), static_cast<std::int32_t>(0xe40c292cu));  // the FNV-1a value
    EXPECT_NE(ZyAnnounceModel::Hash("Maintenance at 2:00"), ZyAnnounceModel::Hash("Maintenance at 3:00"));
}

TEST_F(ZyAnnounceTest, TheAnnouncementOpensUnlessItsTextWasHiddenOrMissing) {
    EXPECT_EQ(Ask(), "fail");  // no configuration at all
    ZyEnterSdkConfig bare;
    EnterSDKConfigManager::Instance()._zyEnterSdkConfig = bare;
    EXPECT_EQ(Ask(), "fail");
    Announce("");
    EXPECT_EQ(Ask(), "fail");
    Announce("New reels tonight");
    EXPECT_EQ(Ask(), "ok");
    EXPECT_EQ(ZyAnnounceModel::Instance().popUpAnnounce->content, "New reels tonight");
    ZyAnnounceModel::SetHiddenHash(ZyAnnounceModel::Hash("New reels tonight"));
    engine::LogCapture log;
    EXPECT_EQ(Ask(), "fail");
    EXPECT_TRUE(log.Contains(ZyAnnounceModel::kHiddenLog));
    Announce("Double coins weekend");  // another text shows again
    EXPECT_EQ(Ask(), "ok");
}

TEST_F(ZyAnnounceTest, OnlyClosingWithTheTickSetHidesTheText) {
    Announce("New reels tonight");
    ASSERT_EQ(Ask(), "ok");
    struct Case {
        int toggles;
        bool hidden;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.toggles);
        ZyAnnounceModel::SetHiddenHash(0);
        ZyAnnounceView* view = MakePage();
        EXPECT_EQ(view->des->text(), "New reels tonight");
        EXPECT_FALSE(view->tips->activeSelf());
        for (int i = 0; i < c.toggles; ++i) view->Toggle();
        EXPECT_EQ(view->tips->activeSelf(), c.hidden);
        view->OnClose();
        EXPECT_EQ(ZyAnnounceModel::HiddenHash() == ZyAnnounceModel::Hash("New reels tonight"), c.hidden);
        EXPECT_EQ(Ask(), c.hidden ? "fail" : "ok");
    }
}

TEST_F(ZyAnnounceTest, ALockedPageIgnoresItsClose) {
    Announce("New reels tonight");
    ASSERT_EQ(Ask(), "ok");
    ZyAnnounceView* view = MakePage();
    view->Toggle();
    view->isLockView = true;
    view->OnClose();
    EXPECT_EQ(ZyAnnounceModel::HiddenHash(), 0);
}

TEST_F(ZyAnnounceTest, ShowIsRefusedWhileTheSwitchIsOff) {
    Announce("New reels tonight");
    ZyAnnounceModel::Instance().Show(Listener("announce"));
    EXPECT_EQ(heard, (std::vector<std::string>{"announce:fail:"}));
}

TEST_F(ZyAnnounceTest, TheShippedPageOpensWithTheTextAndItsTickHidesIt) {
    GameScenesMap switches;
    switches.announce = 1;
    LogIn(switches);
    Announce("New reels tonight");
    ZyAnnounceModel::Instance().Show(Listener("announce"));
    engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::Announce);
    ASSERT_NE(page, nullptr);
    auto* view = page->GetComponent<ZyAnnounceView>();
    EXPECT_EQ(view->des->text(), "New reels tonight");
    view->btnHide->onClick.Invoke();
    EXPECT_TRUE(view->tips->activeSelf());
    view->close->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::Announce));
    ZyAnnounceModel::Instance().Show(Listener("again"));
    EXPECT_EQ(heard.back(), "again:fail:");
}

}  // namespace
