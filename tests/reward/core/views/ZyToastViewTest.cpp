/*
 * Follows toasts through their whole life: Show fills the one toast view, which rises and fades
 * in, rests, then rises and fades out and stays ready for the next Show. The tests step through
 * this by running frames at 60 a second and read the alpha and height off the current instance.
 * Further tests cover a toast shown over another, a view destroyed midway, the fixed toasts with
 * their language texts, and the loading view.
 */
#include "reward/core/views/ZyToastView.h"

#include <gtest/gtest.h>

#include "engine/ui/VerticalLayoutGroup.h"
#include "reward/core/RewardTest.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/core/views/SDKUIManager.h"

namespace {

class ZyToastViewTest : public rewardtest::RewardTest {
protected:
    static ZyToastView* Toast() { return ZyToastView::Instance(); }
    // Alpha and Height read through the current instance, so a toast must have been shown, and its
    // view not destroyed, before either is called.
    static float Alpha() { return Toast()->canvasGroup->alpha; }
    static float Height() { return Toast()->toast->localPosition().y; }
    // Seconds of frames, from now.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static constexpr float kRest = 300.f;  // the shipped toast panel's height
};

TEST_F(ZyToastViewTest, AToastRisesIntoPlaceStaysAndRisesOutThenTheViewIsReused) {
    ZyToastView::Show("Saved", false, 2.f);
    ASSERT_NE(Toast(), nullptr);
    engine::GameObject* view = SDKUIManager::Instance().GetView(SceneType::Toast);
    EXPECT_EQ(Toast()->gameObject(), view);
    EXPECT_EQ(Toast()->contentText->text(), "Saved");
    EXPECT_TRUE(Toast()->running);
    Frames(1);
    EXPECT_LT(Alpha(), 0.2f);
    EXPECT_LT(Height(), kRest - 25.f);
    // 18 frames on top of the first: enough for the whole rise and fade-in.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_FLOAT_EQ(Height(), kRest);
    // Now at 1 + 18 + 99 = 118 frames, or 1.97 s, so the alpha is still full. The 21 frames that
    // follow reach 2.32 s, past the end of the fade-out.
    Seconds(1.65);  // two seconds from the start: the fade-out begins
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_FLOAT_EQ(Height(), kRest + 30.f);
    EXPECT_FALSE(Toast()->running);

    // The next toast animates again on the same view; flip mirrors the rest height.
    ZyToastView::Show("Again", true, 1.f);
    EXPECT_EQ(SDKUIManager::Instance().GetView(SceneType::Toast), view);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Height(), -kRest);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
}

TEST_F(ZyToastViewTest, ASecondToastReplacesTheTextAndLeavesWithTheFirst) {
    ZyToastView::Show("first", false, 2.f);
    Seconds(1.0);
    // Changes the text but not the clock. Had the time started again here, the view would run past
    // 3 s, yet it is finished 2.35 s after the first Show.
    ZyToastView::Show("second", false, 2.f);
    EXPECT_EQ(Toast()->contentText->text(), "second");
    Seconds(1.25);  // 2.25 s after the first toast
    EXPECT_TRUE(Toast()->running);
    EXPECT_GT(Alpha(), 0.f);
    Seconds(0.1);
    EXPECT_FALSE(Toast()->running);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(ZyToastViewTest, TheTextsLayoutIsRebuiltOverTwoFrames) {
    ZyToastView::Show("Saved", false, 2.f);
    auto* group = Toast()->contentText->transform()->parent()->GetComponent<engine::VerticalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    // The rebuild shows in the spacing: 0 as soon as Show returns, 1 a frame later.
    EXPECT_FLOAT_EQ(group->spacing, 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(group->spacing, 1.f);
}

TEST_F(ZyToastViewTest, FixedToastsShowTheirLanguageTextForTheirTime) {
    struct Case {
        void (*show)();
        std::string_view key;
        double seconds;
    } cases[] = {
        {ZyToastView::ShowLimitTips, ZyToastView::kLimitTipsKey, 2},
        {ZyToastView::ShowBindLimit, ZyToastView::kBindLimitKey, 5},
        {ZyToastView::ShowWithdrawTotalLimit, ZyToastView::kWithdrawTotalLimitKey, 5},
        {ZyToastView::ShowNetworkError, ZyToastView::kNetworkErrorKey, 2},
        {ZyToastView::ShowEmailFail, ZyToastView::kEmailFailKey, 2},
        {ZyToastView::ShowWithdrawSuccess, ZyToastView::kWithdrawSuccessKey, 5},
        {ZyToastView::ShowWithdrawFailed, ZyToastView::kWithdrawFailedKey, 2},
        {ZyToastView::ShowWithdrawLimit, ZyToastView::kWithdrawLimitKey, 5},
    };
    SDKLanguageManager::Ins().ChangeLanguages(static_cast<std::int32_t>(ECountryCode::EN));
    for (const Case& c : cases) {
        c.show();
        const std::string text = SDKLanguageManager::Ins().GetTextByKey(c.key);
        // Needed before the comparison: if the key had no text, two empty strings would match and
        // prove nothing.
        EXPECT_FALSE(text.empty()) << c.key;
        EXPECT_EQ(Toast()->contentText->text(), text);
        EXPECT_FLOAT_EQ(Toast()->yPos, kRest);  // never flipped
        // The fade-out must end between 0.25 and 0.35 s after the toast's time, so a 5 s toast
        // still runs at 5.25 s and is done at 5.35 s. Each toast has to end before the next is
        // shown, or the next would leave on the old clock.
        Seconds(c.seconds + 0.25);
        EXPECT_TRUE(Toast()->running) << c.key;
        Seconds(0.1);
        EXPECT_FALSE(Toast()->running) << c.key;
    }
}

TEST_F(ZyToastViewTest, AToastViewDestroyedMidwayIsForgottenAndTheNextToastMakesANewOne) {
    ZyToastView::Show("first", false, 2.f);
    Seconds(0.5);
    SDKUIManager::Instance().DestroyView(SceneType::Toast);
    // Forgotten at once, before any frame has run.
    EXPECT_EQ(Toast(), nullptr);
    // The toast had 1.5 s and its fade-out still to go, so three seconds pass every moment at
    // which its tweens were due.
    Seconds(3.0);  // its tweens and its layout routine end with it
    ZyToastView::Show("second", false, 2.f);
    ASSERT_NE(Toast(), nullptr);
    EXPECT_TRUE(Toast()->running);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
}

TEST_F(ZyToastViewTest, TheLoadingViewIsOneViewShownAndHidden) {
    // Shown twice but hidden once: a single HideLoading is enough, as the calls are not counted
    // against each other.
    ZySDKCommon::ShowLoading();
    ZySDKCommon::ShowLoading();
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_EQ(SDKUIManager::Instance().GetViewCount(), 10);
    ZySDKCommon::HideLoading();
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_TRUE(host->calls.empty());  // the loading view never touches the banner
}

}  // namespace
