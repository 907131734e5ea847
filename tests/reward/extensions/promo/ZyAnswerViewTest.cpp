/*
 * Opens the answer page by question index through a ZyQuestionView and checks it by its Text
 * components, the e-mail calls recorded on the host and the view state in SDKUIManager. The first
 * fixture writes its own registry and page layout to temporary assets, while the second writes
 * none and so exercises the registry and page already in place. Both create the UI root and log in
 * with ad_rebate set before a page is opened. Sending from either page draws on one daily question
 * count, so the order and spacing of sends matter within a test.
 */
#include "reward/extensions/promo/ZyAnswerView.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyQuestionView.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"

namespace {

constexpr const char* kRegistry = R"({"uiConfig": [{"type": 34, "view": "views/Answer"}]})";
// Child names are lookup keys: MailText() finds "mailText" by exactly this name, so a rename here
// has to be repeated there.
constexpr const char* kView = R"({"name": "Answer", "components": [{"type": "Canvas"}, {"type": "ZyAnswerView"}],
  "children": [{"name": "questionText", "components": [{"type": "Text"}]},
               {"name": "desText", "components": [{"type": "Text"}]},
               {"name": "mailText", "components": [{"type": "Text"}]},
               {"name": "sendMall", "components": [{"type": "Button"}]},
               {"name": "close", "components": [{"type": "Button"}]}]})";

class ZyAnswerViewTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("views/Answer.json", kView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        GameScenesMap switches;
        switches.ad_rebate = 1;
        LogIn(switches);
        help = engine::GameObject::Create("Question")->AddComponent<ZyQuestionView>();
    }
    std::vector<std::string> MailAddresses() const {
        std::vector<std::string> out;
        // The recipient address is the second argument of the call, a string. A call with fewer
        // arguments makes at() throw, and one with another type makes std::get throw.
        for (const auto& call : CallsOf(PlatformUtilAndroid::kSendEmailMethod))
            out.push_back(std::get<std::string>(call.args.at(1)));
        return out;
    }
    // Needs an open page, because Instance() is dereferenced directly. Callers assert that it is
    // not null first.
    static std::string MailText() {
        return ZyAnswerView::Instance()->transform()->Find("mailText")->gameObject()->GetComponent<engine::Text>()->text();
    }
    // The component belongs to the "Question" object made in SetUp; the fixture only borrows the
    // pointer.
    ZyQuestionView* help = nullptr;
    foundationtest::TempAssets assets;
};

TEST_F(ZyAnswerViewTest, AQuestionOpensItsAnswerWithTheRightSupportAddress) {
    help->OpenAnswer(4);
    ASSERT_NE(ZyAnswerView::Instance(), nullptr);
    EXPECT_EQ(ZyAnswerView::Instance()->questionIndex, 4);
    EXPECT_EQ(MailText(), ZyQuestionViewModel::kPayoutSupportAddress);
    // The first page is destroyed before the second question is opened, so the address read next
    // can only come from the newly opened page.
    ZyAnswerView::Instance()->Destroy();
    help->OpenAnswer(1);
    ASSERT_NE(ZyAnswerView::Instance(), nullptr);
    EXPECT_EQ(MailText(), ZyQuestionViewModel::kSupportAddress);
}

TEST_F(ZyAnswerViewTest, TheAnswerPageSharesTheDailyLimitAndPausesThreeSeconds) {
    help->OpenAnswer(4);
    ZyAnswerView* answer = ZyAnswerView::Instance();
    ASSERT_NE(answer, nullptr);
    answer->SendMall();
    answer->SendMall();  // within the pause
    // Two sends in a row leave one mail: the second falls inside the three-second pause and is
    // dropped, not queued.
    EXPECT_EQ(MailAddresses(), std::vector<std::string>{std::string(ZyQuestionViewModel::kPayoutSupportAddress)});
    for (int i = 0; i < 4; ++i) {
        // At 60 frames a second, 200 frames are about 3.3 seconds, just past the pause. Four more
        // sends after the first bring the count to 1 + 4 = 5.
        Frames(200);
        answer->SendMall();
    }
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 5);
    // Waiting out the pause again leaves the daily limit as the only reason for the next send to
    // be refused.
    Frames(200);
    answer->SendMall();
    help->OpenAnswer(ZyQuestionView::kMailButton);
    EXPECT_EQ(MailAddresses().size(), 5u);  // both pages are at today's limit
}

TEST_F(ZyAnswerViewTest, TheAnswerPageNeedsThePointsMall) {
    // This second login replaces the switches from SetUp with default ones, so ad_rebate is no
    // longer set to 1.
    LogIn(GameScenesMap());
    ZyAnswerViewModel::Instance().Show(Listener("answer"));
    // The listener hears one failure with an empty message, and no page is created.
    EXPECT_EQ(heard, std::vector<std::string>{"answer:fail:"});
    EXPECT_EQ(ZyAnswerView::Instance(), nullptr);
}

// The page the game ships, opened from the help page through the real registry.
class ZyAnswerShippedPageTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        GameScenesMap switches;
        switches.ad_rebate = 1;
        LogIn(switches);
        help = engine::GameObject::Create("Question")->AddComponent<ZyQuestionView>();
    }
    ZyQuestionView* help = nullptr;
};

TEST_F(ZyAnswerShippedPageTest, TheShippedAnswerPageOpensFilledAndItsButtonsWork) {
    help->OpenAnswer(4);
    ZyAnswerView* answer = ZyAnswerView::Instance();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::Answer));
    auto* mail = answer->transform()->Find(ZyAnswerView::kMailTextName)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(mail->text(), ZyQuestionViewModel::kPayoutSupportAddress);
    // Both lambdas hold the raw page pointer and look the child up on every call, so they may be
    // used only while the page is open.
    auto text = [answer](std::string_view name) {
        return answer->transform()->Find(name)->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(ZyAnswerView::kQuestionTextName), "Can I change my e-mail?");
    EXPECT_FALSE(text(ZyAnswerView::kDesTextName).empty());
    auto button = [answer](std::string_view name) {
        return answer->transform()->Find(name)->gameObject()->GetComponent<engine::Button>();
    };
    button(ZyAnswerView::kSendName)->onClick.Invoke();
    EXPECT_EQ(CallsOf(PlatformUtilAndroid::kSendEmailMethod).size(), 1u);
    button(ZyAnswerView::kCloseName)->onClick.Invoke();
    // The close is checked one frame after the click, which gives a removal deferred to the frame
    // loop time to happen.
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::Answer));
}

}  // namespace
