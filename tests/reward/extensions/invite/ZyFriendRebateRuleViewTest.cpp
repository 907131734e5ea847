/*
 * Checks that the rebate rules page is refused while its switch is off, opens once the switch is
 * on, and closes from its button unless the view is locked.
 */
#include "reward/extensions/invite/ZyFriendRebateRuleView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"

namespace {

using ZyFriendRebateRuleViewTest = rewardtest::RewardTest;

TEST_F(ZyFriendRebateRuleViewTest, TheRulesOpenWhileTheRebateIsOnAndClose) {
    // No login has set the switch yet, so the listener hears a failure at once, without a frame
    // being run.
    ZyFriendRebateRuleModel::Instance().Show(Listener("off"));
    EXPECT_EQ(heard, (std::vector<std::string>{"off:fail:"}));
    GameScenesMap switches;
    switches.invitation_ad_rebate = 1;
    LogIn(switches);
    FriendRebate rebate;
    rebate.needAdNum = 12;
    // The rebate is put straight into the model, which takes the place of a request.
    ZyFriendRebateModel::Instance().commonData = rebate;
    ZyFriendRebateRuleModel::Instance().Show(Listener("on"));
    engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::FriendRebateRule);
    ASSERT_NE(page, nullptr);
    auto* view = page->GetComponent<ZyFriendRebateRuleView>();
    ASSERT_NE(view->des5.Get(), nullptr);
    // The locked click comes first: it must leave the page open, and the unlocked one then closes
    // that same page.
    view->isLockView = true;
    view->close->onClick.Invoke();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::FriendRebateRule));
    view->isLockView = false;
    view->close->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::FriendRebateRule));
}

}  // namespace
