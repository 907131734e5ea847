/*
 * Presses the buttons of the help view and checks the daily limit of five mails, the pause between
 * two mails and the toast for a press over the limit. The count and its day are kept by
 * ZyQuestionViewModel, while sent mails are counted from the recorded platform calls, so the two
 * must agree.
 */
#include "reward/extensions/mall/ZyQuestionView.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/ZyToastView.h"
#include "reward/extensions/mall/ZyQuestionViewModel.h"

namespace {

class ZyQuestionViewTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        view = engine::GameObject::Create("Question")->AddComponent<ZyQuestionView>();
        Frames(1);
    }
    std::size_t Mails() const { return CountOf(PlatformUtilAndroid::kSendEmailMethod); }
    // A press of the mail button, then the 3 s pause.
    void PressAndWait() {
        view->OpenAnswer(ZyQuestionView::kMailButton);
        // At 60 frames a second this is about 3.3 s, just past the pause; after a shorter wait the
        // next press would be ignored.
        Frames(200);
    }
    ZyQuestionView* view = nullptr;
};

TEST_F(ZyQuestionViewTest, FiveMailsADayThenTheLimitToastAndTheNextDayStartsAgain) {
    EXPECT_EQ(ZyQuestionViewModel::QuestionDay(), 0);
    for (int i = 0; i < 5; ++i) PressAndWait();
    EXPECT_EQ(Mails(), 5u);
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 5);
    EXPECT_EQ(ZyQuestionViewModel::QuestionDay(), 6);  // the first use stored today, 6 March
    EXPECT_EQ(ZyToastView::Instance(), nullptr);
    PressAndWait();
    EXPECT_EQ(Mails(), 5u);
    ASSERT_NE(ZyToastView::Instance(), nullptr);  // the daily-limit toast
    const auto call = CallsOf(PlatformUtilAndroid::kSendEmailMethod).at(0);
    EXPECT_EQ(std::get<std::string>(call.args.at(1)), ZyQuestionViewModel::kSupportAddress);

    // A new day restarts the count at 1 instead of refusing the press.
    clock->AdvanceSeconds(86400);
    PressAndWait();
    EXPECT_EQ(Mails(), 6u);
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 1);
    EXPECT_EQ(ZyQuestionViewModel::QuestionDay(), 7);
}

TEST_F(ZyQuestionViewTest, PressesWithinThreeSecondsSendOneMailAndTheQuestionsSendNone) {
    for (int i = 0; i < ZyQuestionView::kMailButton; ++i) view->OpenAnswer(i);
    EXPECT_EQ(Mails(), 0u);
    view->OpenAnswer(ZyQuestionView::kMailButton);
    Frames(170);  // 2.8 s
    view->OpenAnswer(ZyQuestionView::kMailButton);
    EXPECT_EQ(Mails(), 1u);
    EXPECT_EQ(ZyQuestionViewModel::QuestionCount(), 1);
    // 170 + 20 frames come to about 3.2 s, so the view takes presses again.
    Frames(20);
    EXPECT_FALSE(view->ShowingEmail());
    view->OpenAnswer(ZyQuestionView::kMailButton);
    EXPECT_EQ(Mails(), 2u);
}

TEST_F(ZyQuestionViewTest, TheHelpPageOpensOnlyWhileThePointsMallIsOn) {
    // Nothing in this fixture turns the mall on, and the failure is heard at once, without a frame
    // passing.
    ZyQuestionViewModel::Instance().Show(Listener("off"));
    EXPECT_EQ(heard, std::vector<std::string>{"off:fail:"});
}

}  // namespace
