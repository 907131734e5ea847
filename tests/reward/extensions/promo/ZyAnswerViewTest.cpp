#include "reward/extensions/promo/ZyAnswerView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"
#include "reward/extensions/promo/ZyAnswerViewModel.h"

namespace {

class ZyAnswerViewTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Answer");
        root->SetActive(false);
        view = root->AddComponent<ZyAnswerView>();
        view->mailText.Reset(engine::GameObject::Create("mail", root->transform())->AddComponent<engine::Text>());
        root->SetActive(true);
    }
    std::vector<std::string> Addresses() const {
        std::vector<std::string> out;
        for (const auto& call : CallsOf(PlatformUtilAndroid::kSendEmailMethod))
            out.push_back(std::get<std::string>(call.args.at(1)));
        return out;
    }
    ZyAnswerView* view = nullptr;
};

TEST_F(ZyAnswerViewTest, TheQuestionChoosesTheSupportAddress) {
    EXPECT_EQ(ZyAnswerView::Instance(), view);
    view->Init(4);
    EXPECT_EQ(view->mailText->text(), ZyAnswerView::kPaymentSupportAddress);
    view->SendMall();
    Frames(200);
    view->Init(1);
    EXPECT_EQ(view->mailText->text(), ZyAnswerView::kSupportAddress);
    view->SendMall();
    EXPECT_EQ(Addresses(), (std::vector<std::string>{std::string(ZyAnswerView::kPaymentSupportAddress),
                                                     std::string(ZyAnswerView::kSupportAddress)}));
}

TEST_F(ZyAnswerViewTest, TwoPressesWithinThreeSecondsSendOneMail) {
    view->Init(2);
    view->SendMall();
    Frames(170);  // under 3 s
    view->SendMall();
    EXPECT_EQ(Addresses().size(), 1u);
    Frames(20);
    view->SendMall();
    EXPECT_EQ(Addresses().size(), 2u);
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 2);
}

TEST_F(ZyAnswerViewTest, TheSixthMailOfADayGetsTheToastAndTheNextDayCountsAgain) {
    view->Init(1);
    for (int i = 0; i < 6; ++i) {
        view->SendMall();
        Frames(200);
    }
    EXPECT_EQ(Addresses().size(), 5u);
    EXPECT_NE(ZyToastView::Instance(), nullptr);
    clock->AdvanceSeconds(86400);
    view->SendMall();
    EXPECT_EQ(Addresses().size(), 6u);
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 1);
}

TEST_F(ZyAnswerViewTest, ThePageOpensOnlyWhileThePointsMallIsOn) {
    ZyAnswerViewModel::Instance().Show(Listener("answer"));
    EXPECT_EQ(heard, (std::vector<std::string>{"answer:fail:"}));
    GameScenesMap switches;
    switches.ad_rebate = 1;  // the points mall's switch
    LogIn(switches);
    ZyAnswerViewModel::Instance().Show(Listener("mall"));
    ASSERT_NE(ZyAnswerView::Instance(), nullptr);
    EXPECT_NE(ZyAnswerView::Instance(), view);  // the shipped page, made at once
    ZyAnswerView::Instance()->Init(3);
    EXPECT_EQ(ZyAnswerView::Instance()->mailText->text(), ZyAnswerView::kSupportAddress);
    ZyAnswerViewModel::Instance().Show(Listener("twice"));
    EXPECT_EQ(heard.back(), "twice:fail:");
}

}  // namespace
