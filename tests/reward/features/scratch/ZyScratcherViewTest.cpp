#include "reward/features/scratch/ZyScratcherView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "reward/features/RewardFeatureTest.h"
#include "reward/features/popups/SettlementModel.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/features/scratch/ScratchCardModel.h"

namespace {

using A = adCallbackType;

class ZyScratcherViewTest : public rewardtest::RewardFeatureTest {
protected:
    static ZyScratcherView* Open(int levelMaxPerRound = -1, int levelMaxPerDay = -1, int playedToday = 0) {
        ZyGameSceneConfig config;
        config.levelMaxPerRound = levelMaxPerRound;
        config.levelMaxPerDay = levelMaxPerDay;
        ScratchCardModel& model = ScratchCardModel::Instance();
        model.SceneConfig = config;
        model.SetCurrentLevel(playedToday);
        SDKUIManager::Instance().ShowView(SceneType::ScratchCard, nullptr);
        Frames(1);
        return SceneView<ZyScratcherView>(SceneType::ScratchCard);
    }
    static EraseMask* Cover(ZyScratcherView* view) { return view->currentCard->scratchers.Get(); }
};

TEST_F(ZyScratcherViewTest, TheRoundOffersWhatTheDayHasLeft) {
    struct Case {
        int round, day, played, offered;
    };
    const Case cases[] = {{-1, 5, 3, 2}, {-1, -1, 0, 999}, {4, 10, 0, 4}, {4, 2, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + " " + std::to_string(c.day) + " " + std::to_string(c.played));
        ZyScratcherView* view = Open(c.round, c.day, c.played);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->levelMaxPerRound, c.offered);
        EXPECT_EQ(view->cardsLeftText->text(), std::to_string(c.offered));
        view->CloseView(false);
        Frames(1);
    }
}

TEST_F(ZyScratcherViewTest, TheCardStaysLockedUntilAnAdvertIsWatched) {
    ZyScratcherView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Cover(view)->isLock);
    EXPECT_TRUE(view->lockView->activeSelf());
    EXPECT_TRUE(view->videoBtn->gameObject()->activeSelf());
    for (const auto& answers : {std::initializer_list<A>{A::loadShow, A::close}, {A::loadFail}, {A::willShowFail}}) {
        view->videoBtn->Press();
        view->videoBtn->Press();  // locked while the advert runs
        AdAnswers(answers);
        EXPECT_FALSE(view->isLockView);
        EXPECT_TRUE(Cover(view)->isLock);
    }
    EXPECT_EQ(Plays().size(), 3u);
    view->videoBtn->Press();
    AdAnswers({A::rewardFinish, A::close});
    EXPECT_FALSE(Cover(view)->isLock);
    EXPECT_FALSE(view->lockView->activeSelf());
    EXPECT_FALSE(view->closeBtn->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(view->guideView->activeSelf());  // the finger guide after the first advert
    EXPECT_TRUE(view->handObj->gameObject()->activeSelf());
}

TEST_F(ZyScratcherViewTest, ACompletedCardAnimatesItsAwardThenAsksForTheReward) {
    Rebate(2);
    ZyScratcherView* view = Open(2);
    view->videoBtn->Press();
    AdAnswers({A::rewardFinish, A::close});
    EraseMask* cover = Cover(view);
    cover->brushSize = 1000;
    engine::PointerEventData pointer;
    // Without a UI camera screen points are world points: touch the cover's centre.
    const engine::Vector3 centre = cover->transform()->position();
    pointer.position = {centre.x, centre.y};
    cover->OnPointerDown(pointer);
    EXPECT_TRUE(engine::Prefs::HasKey(ZyScratcherView::kGuideDoneKey));
    EXPECT_FALSE(view->guideView->activeSelf());
    EXPECT_TRUE(view->isLockView);
    int animating = 0;
    for (const auto& cell : view->currentCard->cardLayout->items) animating += cell->ani->isPlaying() ? 1 : 0;
    EXPECT_EQ(animating, 3);
    Seconds(1.1);
    EXPECT_EQ(view->playTimes, 1);
    EXPECT_FALSE(view->isLockView);
    Frames(3);
    ASSERT_NE(CommonView<ZyRewardView>(SceneCommonType::RewardView), nullptr);
    EXPECT_EQ(ScratchCardModel::Instance().currentLevel(), 1);
    // A fresh cover for the next card, locked until the next advert.
    EXPECT_TRUE(Cover(view)->gameObject()->activeSelf());
    EXPECT_TRUE(Cover(view)->isLock);
}

TEST_F(ZyScratcherViewTest, CoverIndexesWrapRoundThePicturesAndNoPictureGivesAPlainCover) {
    ZyScratcherView* view = Open();
    ScratcherCard* card = view->currentCard.Get();
    const auto plain = card->Cover(5);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->width, 600);
    EXPECT_EQ(plain->height, 400);
    auto first = std::make_shared<engine::Texture>();
    auto second = std::make_shared<engine::Texture>();
    card->cards = {first, second};
    EXPECT_EQ(card->Cover(0), first);
    EXPECT_EQ(card->Cover(3), second);
    EXPECT_EQ(card->Cover(-1), second);
    card->cards = {nullptr};
    EXPECT_NE(card->Cover(0), nullptr);
}

TEST_F(ZyScratcherViewTest, AClosedSettlementSwapsTheCards) {
    ZyScratcherView* view = Open(3);
    ScratcherCard* first = view->currentCard.Get();
    ScratcherCard* second = view->nextCard.Get();
    SettlementModel::closeCallback().Invoke();
    EXPECT_TRUE(view->isLockView);
    EXPECT_EQ(view->currentCard.Get(), second);
    EXPECT_EQ(view->curCardIndex, 1);
    EXPECT_EQ(view->nextCardIndex, 2);
    Seconds(1.1);
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(second->transform()->localPosition(), view->currentCardPos);
    EXPECT_FLOAT_EQ(first->transform()->localScale().x, ZyScratcherView::kNextScale);
    EXPECT_EQ(view->cardsLeftText->text(), "2");
    // Face indexes wrap round the cards of the opening.
    SettlementModel::closeCallback().Invoke();
    Seconds(1.1);
    EXPECT_EQ(view->curCardIndex, 2);
    EXPECT_EQ(view->nextCardIndex, 0);
}

}  // namespace
