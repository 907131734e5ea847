// The four reward box views: one tap each hands the reward to the reward popup.
#include "reward/features/boxes/BoxViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/features/RewardFeatureTest.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/FloatModel.h"
#include "reward/features/boxes/OfflineBoxModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/popups/ZyRewardView.h"

namespace {

using A = adCallbackType;
using PlayList = std::vector<std::pair<std::string, std::string>>;

// levelMaxPerDay of -1 leaves a box tappable in these tests, while 0 counts as a cap already
// reached. The other two fields show up later in the flow: doubles decides
// ZyRewardView::isCanDouble, and a screenInterstitial of 1 lets a no-thanks button start a play.
ZyGameSceneConfig Pacing(int levelMaxPerDay = -1, int doubles = 1, int screenInterstitial = 0) {
    ZyGameSceneConfig config;
    config.levelMaxPerDay = levelMaxPerDay;
    config.doubles = doubles;
    config.screenInterstitial = screenInterstitial;
    return config;
}

class BoxViewsTest : public rewardtest::RewardFeatureTest {
protected:
    // The config has to be on the singleton model before ShowView, and it replaces whatever an
    // earlier opening left there. The frame afterwards gives the new view time to start; callers
    // then look it up by its SceneType.
    template <class Model>
    static void Open(ZyGameSceneConfig config = Pacing()) {
        Model::Instance().SceneConfig = config;
        Model::Instance().ShowView();
        Frames(1);
    }
};

TEST_F(BoxViewsTest, AFloatingBoxFliesItsPathForTenSecondsThenGoes) {
    // The points lie at z 5, yet the box is expected at z 0, so the flight takes x and y from the
    // path and drops the depth.
    FloatModel::Instance().paths = std::vector<engine::Vector3>{{0, 0, 5}, {100, 50, 5}, {200, 0, 5}};
    Open<FloatModel>();
    auto* view = SceneView<ZyFloatBoxView>(SceneType::FloatBox);
    ASSERT_NE(view, nullptr);
    Frames(1);
    ASSERT_TRUE(view->boxRoot->gameObject()->activeSelf());
    EXPECT_EQ(view->boxRoot->position().z, 0.f);
    // Halfway through the ten seconds the box has to be past x 50 on a path that runs from 0 to
    // 200. The waits then bracket the end: 5 + 4.9 = 9.9 s is still in flight, and a further 0.2 s
    // is beyond it.
    Seconds(5);
    EXPECT_GT(view->boxRoot->position().x, 50.f);
    Seconds(4.9);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::FloatBox));
    Seconds(0.2);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::FloatBox));
    // A flight that runs out untapped closes the view without starting an advert.
    EXPECT_TRUE(Plays().empty());
}

TEST_F(BoxViewsTest, TappingAFloatingBoxStartsItsRewardAndStopsTheFlight) {
    FloatModel::Instance().paths.reset();  // the template's own path
    Open<FloatModel>(Pacing(-1, 0));
    Frames(1);
    auto* view = SceneView<ZyFloatBoxView>(SceneType::FloatBox);
    ASSERT_NE(view, nullptr);
    view->boxBtn->Press();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::FloatBox));
    // The second string tells the kinds of play apart in these tests: "0" follows a taken reward,
    // "1" follows no thanks.
    EXPECT_EQ(Plays(), (PlayList{{"FloatBox", "0"}}));
    Rebate(1);
    // The reward popup is looked up after the advert has reported both its finished reward and its
    // close.
    AdAnswers({A::rewardFinish, A::close});
    Frames(3);
    auto* popup = CommonView<ZyRewardView>(SceneCommonType::RewardView);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ZyRewardView::isCanDouble);  // the scene's doubles is 0
}

TEST_F(BoxViewsTest, TheBubbleIgnoresTapsDuringItsShowAnimation) {
    BubbleModel::Instance().showPos = {120, -40, 0};
    Open<BubbleModel>();
    auto* view = SceneView<ZyBubbleBoxView>(SceneType::BubbleBox);
    ASSERT_NE(view, nullptr);
    Frames(1);
    EXPECT_EQ(view->root->localPosition(), (engine::Vector3{120, -40, 0}));
    EXPECT_TRUE(view->isLockView);
    // A tap under isLockView is dropped, not queued: nothing plays now, and after the unlock it
    // takes a second press to start the reward.
    view->bubbleBtn->Press();
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::BubbleBox));
    // The lock ends by 0.55 s although kShowClip still reports itself as playing, so the end of
    // the clip is no substitute for isLockView.
    Seconds(0.55);
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(view->ani->IsPlaying(ZyBubbleBoxView::kShowClip));
    EXPECT_TRUE(view->lizi->activeSelf());
    EXPECT_FLOAT_EQ(view->box->localScale().x, 1.f);
    view->bubbleBtn->Press();
    // No frame runs between the press and this check, so the tap must start the play and the
    // reward flow synchronously.
    EXPECT_EQ(Plays(), (PlayList{{"BubbleBox", "0"}}));
    EXPECT_TRUE(ZyRewardView::IsFlowRunning());
}

TEST_F(BoxViewsTest, ThePopupBoxOpensOneRewardAfterItsAnimation) {
    Open<PopupBoxModel>();
    auto* view = SceneView<ZyPopupBoxView>(SceneType::PopupBox);
    ASSERT_NE(view, nullptr);
    // The box and its text button lead to the same reward. The first press locks the view, so
    // three presses may leave a single play; an unlocked no thanks could add a "1" entry.
    view->boxBtn->Press();
    view->boxTextBtn->Press();
    view->noThanksBtn->Press();  // locked while it opens
    // Together the two waits place the reward between 0.7 s and 0.9 s after the tap.
    Seconds(0.7);
    EXPECT_TRUE(Plays().empty());
    Seconds(0.2);
    EXPECT_EQ(Plays(), (PlayList{{"PopupBox", "0"}}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::PopupBox));
}

TEST_F(BoxViewsTest, ThePopupBoxNoThanksMayPlayAnInterstitialAndTheCapToasts) {
    Open<PopupBoxModel>(Pacing(-1, 1, 1));
    SceneView<ZyPopupBoxView>(SceneType::PopupBox)->noThanksBtn->Press();
    Frames(1);
    EXPECT_EQ(Plays(), (PlayList{{"PopupBox", "1"}}));
    EXPECT_GT(PopupBoxModel::Instance().lastShowTime, 0);

    // At the daily cap (opened by hand past the model's refusal) a tap only toasts.
    Open<PopupBoxModel>(Pacing(-1));
    // The cap is lowered on the model's own config once the view is open, which works because the
    // tap reads the current value and not one saved at opening.
    PopupBoxModel::Instance().SceneConfig->levelMaxPerDay = 0;
    SceneView<ZyPopupBoxView>(SceneType::PopupBox)->boxBtn->Press();
    Seconds(1);
    // The one entry is the "1" play from the no-thanks press above; the capped tap added none.
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Toast));
}

TEST_F(BoxViewsTest, TheOfflineBoxOpensTheChosenGiftOnlyAndRewardsTwoSecondsLater) {
    Open<OfflineBoxModel>();
    auto* view = SceneView<ZyOfflineBoxView>(SceneType::OfflineBox);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->noThankBtn->transform()->localScale().x, 0.f);
    // The first gift pressed wins. Item 1 stays active while items 0 and 2 are hidden, even though
    // item 0 was pressed right after it.
    view->items[1]->close->Press();
    view->items[0]->close->Press();  // one gift per box
    view->Get(3);                    // no such gift
    view->Get(-1);
    Frames(1);
    EXPECT_FALSE(view->items[0]->gameObject()->activeSelf());
    EXPECT_TRUE(view->items[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->items[2]->gameObject()->activeSelf());
    EXPECT_FALSE(view->items[1]->bg->enabled());
    // Opening takes two stages of about a second. By 1.05 s the gift has reached openAwardPos and
    // shows its open state with nothing played; one second more starts the reward and closes the
    // box.
    Seconds(1.05);
    EXPECT_EQ(view->items[1]->transform()->localPosition(), view->openAwardPos);
    EXPECT_TRUE(view->items[1]->open->activeSelf());
    EXPECT_TRUE(Plays().empty());
    Seconds(1);
    EXPECT_EQ(Plays(), (PlayList{{"OfflineBox", "0"}}));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::OfflineBox));
}

TEST_F(BoxViewsTest, TheOfflineNoThanksGrowsInLateAndMayPlayAnInterstitial) {
    Open<OfflineBoxModel>(Pacing(-1, 1, 1));
    auto* view = SceneView<ZyOfflineBoxView>(SceneType::OfflineBox);
    // The button is still at scale 0 after 1.4 s and at full size by 2.1 s, so its growth falls
    // between these two waits.
    Seconds(1.4);
    EXPECT_FLOAT_EQ(view->noThankBtn->transform()->localScale().x, 0.f);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(view->noThankBtn->transform()->localScale().x, 1.f);
    view->noThankBtn->Press();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::OfflineBox));
    EXPECT_EQ(Plays(), (PlayList{{"OfflineBox", "1"}}));
}

}  // namespace
