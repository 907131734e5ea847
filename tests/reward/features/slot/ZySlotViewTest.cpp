#include "reward/features/slot/ZySlotView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reward/features/RewardFeatureTest.h"
#include "reward/features/popups/ZyRewardView.h"
#include "reward/features/slot/SlotModel.h"

namespace {

using A = adCallbackType;

class ZySlotViewTest : public rewardtest::RewardFeatureTest {
protected:
    static ZySlotView* Open(int levelMaxPerRound = -1, int levelMaxPerDay = -1, int awardId = 4) {
        SlotModel& model = SlotModel::Instance();
        model.slotConfig.awards.clear();
        for (int id = 1; id <= SlotModel::kAwardCount; ++id) {
            QoAward award;
            award.id = std::to_string(id);
            model.slotConfig.awards.push_back(award);
        }
        model.awardId = awardId;
        ZyGameSceneConfig config;
        config.levelMaxPerRound = levelMaxPerRound;
        config.levelMaxPerDay = levelMaxPerDay;
        model.SceneConfig = config;
        SDKUIManager::Instance().ShowView(SceneType::Slot, nullptr);
        Frames(1);
        return SceneView<ZySlotView>(SceneType::Slot);
    }
    static float StopY(ScrollMachine* reel) { return reel->GetAwardItem()->transform()->localPosition().y; }
};

TEST_F(ZySlotViewTest, TheStopDistanceCoversFourStripsAndTheWayToTheLine) {
    ZySlotView* view = Open();
    ASSERT_NE(view, nullptr);
    ScrollMachine* reel = view->match1.Get();
    ASSERT_EQ(reel->machineItemList.size(), 9u);
    const float h = 94.f + 15.f;
    EXPECT_FLOAT_EQ(reel->itemHeightDis, h);
    EXPECT_FLOAT_EQ(reel->bottomPos_y, -7 * h);
    struct Case {
        int stopId;
        float distance;
    };
    // Symbol 1 sits at h, symbol 2 on the line, symbol 5 at -3h.
    const Case cases[] = {{1, 4 * 9 * h + h}, {2, 4 * 9 * h}, {5, 4 * 9 * h + 4 * h + 2 * h}};
    for (const Case& c : cases) {
        reel->stopId = c.stopId;
        EXPECT_FLOAT_EQ(reel->GetTotalDis(), c.distance) << c.stopId;
    }
}

TEST_F(ZySlotViewTest, SymbolsBeyondTheSpriteListShowNoneAndAMissingStopSymbolStillStops) {
    ZySlotView* view = Open();
    ScrollMachine* reel = view->match2.Get();
    reel->randomSprites.resize(3);
    reel->Layout(2, SlotModel::Instance().slotConfig.awards);
    ASSERT_EQ(reel->machineItemList.size(), 9u);
    EXPECT_NE(reel->machineItemList[2]->GetComponent<engine::Image>()->sprite, nullptr);
    for (std::size_t i = 3; i < 9; ++i) EXPECT_EQ(reel->machineItemList[i]->GetComponent<engine::Image>()->sprite, nullptr);
    reel->stopId = 42;  // no such symbol
    EXPECT_EQ(reel->GetAwardItem(), nullptr);
    EXPECT_FLOAT_EQ(reel->GetTotalDis(), 4 * reel->frameDis);
}

TEST_F(ZySlotViewTest, AWatchedAdvertSpinsTheReelsInTurnOntoTheSameSymbol) {
    Rebate(1);
    ZySlotView* view = Open(-1, -1, 6);
    view->playBtn->Press();
    view->playBtn->Press();
    ASSERT_EQ(Plays().size(), 1u);
    AdAnswers({A::rewardFinish, A::close});
    Frames(1);
    EXPECT_TRUE(view->match1->IsScrolling());
    Seconds(4.15);
    EXPECT_FALSE(view->match1->IsScrolling());
    EXPECT_TRUE(view->match2->IsScrolling());  // 0.3 s later
    EXPECT_TRUE(view->match3->IsScrolling());
    Seconds(0.3);
    EXPECT_FALSE(view->match2->IsScrolling());
    EXPECT_TRUE(view->match3->IsScrolling());
    Seconds(0.3);
    EXPECT_FALSE(view->match3->IsScrolling());
    for (ScrollMachine* reel : {view->match1.Get(), view->match2.Get(), view->match3.Get()})
        EXPECT_NEAR(StopY(reel), 0.f, 0.5f);
    EXPECT_TRUE(view->isLockView);
    Seconds(1.05);
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(view->playTimes, 1);
    Frames(3);
    EXPECT_NE(CommonView<ZyRewardView>(SceneCommonType::RewardView), nullptr);
    const std::string spins = view->currentText->text();
    EXPECT_EQ(spins.substr(spins.size() - 5), "1/999");
}

TEST_F(ZySlotViewTest, AnUnwatchedAdvertSpinsNothing) {
    ZySlotView* view = Open();
    for (const auto& answers : {std::initializer_list<A>{A::close}, {A::loadFail}, {A::willShowFail}}) {
        view->playBtn->Press();
        AdAnswers(answers);
        Frames(1);
        EXPECT_FALSE(view->isLockView);
        EXPECT_FALSE(view->match1->IsScrolling());
    }
}

TEST_F(ZySlotViewTest, ASingleSpinOpeningHasNoCountAndClosesAfterItsSpin) {
    Rebate(1);
    ZySlotView* view = Open(1);
    EXPECT_EQ(view->currentText->text(), "");
    view->playBtn->Press();
    AdAnswers({A::playFinish, A::close});
    Seconds(6);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Slot));
    Frames(3);
    EXPECT_NE(CommonView<ZyRewardView>(SceneCommonType::RewardView), nullptr);
}

}  // namespace
