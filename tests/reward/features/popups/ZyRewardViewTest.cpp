#include "reward/features/popups/ZyRewardView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Prefs.h"
#include "reward/core/SDKGaming.h"
#include "reward/features/RewardFeatureTest.h"
#include "reward/features/boxes/BubbleModel.h"
#include "reward/features/boxes/PopupBoxModel.h"
#include "reward/features/slot/SlotModel.h"

namespace {

using A = adCallbackType;

class ZyRewardViewTest : public rewardtest::RewardFeatureTest {
protected:
    static ZyRewardView* Popup() { return CommonView<ZyRewardView>(SceneCommonType::RewardView); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }
};

TEST_F(ZyRewardViewTest, AWatchedAdvertPaysTheRebateAndCountsTheBox) {
    Rebate(0.25);
    ZyRewardView::ShowView("BubbleBox", true, true);
    ASSERT_EQ(Plays(), (std::vector<std::pair<std::string, std::string>>{{"BubbleBox", "0"}}));
    AdAnswers({A::loadShow, A::rewardFinish, A::close});
    Frames(3);
    EXPECT_EQ(RebatesSent(), 1u);
    ZyRewardView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->balanceContent));
    EXPECT_EQ(popup->balanceTxt->text(), "0.25");
    EXPECT_FALSE(Shown(popup->bonusContent));
    EXPECT_FALSE(Shown(popup->moneyContent));
    EXPECT_FALSE(Shown(popup->claimBtn));
    EXPECT_TRUE(Shown(popup->closeBtn));
    EXPECT_TRUE(Shown(popup->doubleBtn));
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    const auto reports = Reports(ZyRewardView::kRewardGetEvent);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][std::string(ZyRewardView::kPlacementKey)], "BubbleBox");
    EXPECT_EQ(BubbleModel::Instance().currentLevel(), 1);
    EXPECT_FALSE(ZyRewardView::IsFlowRunning());
}

TEST_F(ZyRewardViewTest, AnAdvertNotWatchedPaysNothingAndEndsTheFlow) {
    struct Case {
        const char* name;
        std::initializer_list<A> answers;
    };
    const Case cases[] = {
        {"closed unwatched", {A::loadShow, A::close}},
        {"not loaded", {A::loadFail}},
        {"not shown", {A::willShowFail}},
        {"finished after close", {A::close, A::rewardFinish}},
    };
    Rebate(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t plays = Plays().size();
        ZyRewardView::ShowView("PopupBox", true, false);
        ASSERT_EQ(Plays().size(), plays + 1);
        AdAnswers(c.answers);
        Frames(3);
        EXPECT_EQ(RebatesSent(), 0u);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_FALSE(ZyRewardView::IsFlowRunning());  // the next tap may start again
    }
    EXPECT_EQ(PopupBoxModel::Instance().currentLevel(), 0);
}

TEST_F(ZyRewardViewTest, ASecondRequestWhileAFlowRunsStartsNothing) {
    Rebate(1);
    ZyRewardView::ShowView("BubbleBox", true, false);
    ZyRewardView::ShowView("BubbleBox", true, false);
    ZyRewardView::ShowView("Slot", false, false);
    EXPECT_EQ(Plays().size(), 1u);
    AdAnswers({A::playFinish, A::close});
    Frames(3);
    EXPECT_EQ(RebatesSent(), 1u);
    EXPECT_EQ(BubbleModel::Instance().currentLevel(), 1);
    EXPECT_EQ(SlotModel::Instance().currentLevel(), 0);
}

TEST_F(ZyRewardViewTest, WithoutAdvertOnlyAPositiveRebateOpensAndCountsTheGame) {
    Rebate(0);
    ZyRewardView::ShowView("Slot", false, false);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_TRUE(Reports(ZyRewardView::kRewardGetEvent).empty());
    EXPECT_EQ(SlotModel::Instance().currentLevel(), 0);

    Rebate(3);
    ZyRewardView::ShowView("Slot", false, false);
    Frames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown(Popup()->claimBtn));
    EXPECT_FALSE(Shown(Popup()->doubleBtn));
    EXPECT_EQ(SlotModel::Instance().currentLevel(), 1);
    // An advert-less placement of a box counts nothing.
    Popup()->CloseView();
    Frames(1);
    ZyRewardView::ShowView("BubbleBox", false, false);
    Frames(3);
    EXPECT_EQ(BubbleModel::Instance().currentLevel(), 0);
}

TEST_F(ZyRewardViewTest, TheDoubleAddsTheSecondRebateAndLocksThePopupWhileItRuns) {
    ZyRewardView::ShowView(2, 0.5, true, "PopupBox");
    Frames(1);
    ZyRewardView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->bonusContent));
    Rebate(2, 0.5);
    popup->doubleBtn->Press();
    popup->doubleBtn->Press();
    EXPECT_EQ(Plays().size(), 1u);
    popup->closeBtn->Press();  // locked: a payment is in flight
    Frames(1);
    ASSERT_EQ(Popup(), popup);
    AdAnswers({A::rewardFinish, A::close});
    Frames(3);
    EXPECT_EQ(popup->balanceTxt->text(), "4.00");
    EXPECT_EQ(popup->bonusTxt->text(), "1.00");
    EXPECT_TRUE(Shown(popup->claimBtn));
    EXPECT_FALSE(Shown(popup->doubleBtn));
    EXPECT_FALSE(Shown(popup->closeBtn));
    EXPECT_EQ(Reports(ZyRewardView::kRewardDoubleGetEvent).size(), 1u);
    EXPECT_GT(PopupBoxModel::Instance().lastShowTime, 0);
    EXPECT_EQ(PopupBoxModel::Instance().currentLevel(), 0);
    popup->claimBtn->Press();
    Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
    EXPECT_EQ(ZyRewardView::rewardBonus, 0);

    // A skipped double advert leaves the popup as it was, unlocked.
    ZyRewardView::ShowView(2, 0, true, "PopupBox");
    Frames(1);
    Popup()->doubleBtn->Press();
    AdAnswers({A::close});
    Frames(2);
    EXPECT_FALSE(Popup()->isLockView);
    EXPECT_EQ(Popup()->balanceTxt->text(), "2.00");
}

TEST_F(ZyRewardViewTest, TheMoneyLineShowsTheCashAndCloseClearsIt) {
    FrameConst::loginInfo()->accountDto.symbol = "R$";
    ZyWithdrawInfo info;
    info.amount = 1.5;
    info.type = ZyWithdrawType::new_user_envelope;
    ZyRewardView::ShowView(info, false);
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown(Popup()->moneyContent));
    EXPECT_EQ(Popup()->moneyTxt->text(), "R$1.50");
    Popup()->CloseView();
    Frames(1);
    EXPECT_FALSE(ZyRewardView::withdrawInfo.has_value());
    // Closing leads on to the withdrawal form of the same amount.
    EXPECT_TRUE(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw) ||
                SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw_BRL));
    ZyRewardView::ShowView(5, 0, false, "Slot");
    Frames(1);
    EXPECT_FALSE(Shown(Popup()->moneyContent));
}

TEST(ZyRewardViewDebugTaps, EightTapsWithinAQuarterSecondOfEachOtherOpenTheConsole) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> taps;  // milliseconds
        int opensAt;                     // index of the opening tap, -1 none
    };
    const std::vector<std::int64_t> eight{0, 200, 400, 600, 800, 1000, 1200, 1400};
    const Case cases[] = {
        {"eight quick", eight, 7},
        {"seven quick", {0, 200, 400, 600, 800, 1000, 1200}, -1},
        {"a pause restarts at one", {0, 200, 400, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100}, 10},
        {"exactly a quarter second is slow", {0, 250, 500, 750, 1000, 1250, 1500, 1750}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int click = 0;
        std::int64_t last = -1000000;
        int opened = -1;
        for (std::size_t i = 0; i < c.taps.size(); ++i)
            if (ZyRewardView::CountDebugTap(click, last, c.taps[i]) && opened < 0) opened = static_cast<int>(i);
        EXPECT_EQ(opened, c.opensAt);
    }
}

TEST_F(ZyRewardViewTest, EightQuickTapsOpenTheLogConsoleInDevelopmentBuildsOnly) {
    ZyRewardView::ShowView(1, 0, false, "Slot");
    Frames(1);
    ZyRewardView* popup = Popup();
    ASSERT_NE(popup, nullptr);
    if (!ZyRewardView::kDebugGesture) {
        EXPECT_FALSE(Shown(popup->debugBtn));
        return;
    }
    auto taps = [&](int count, int framesApart) {
        for (int i = 0; i < count; ++i) {
            popup->debugBtn->Press();
            Frames(framesApart);
        }
    };
    taps(7, 12);  // 200 ms apart
    EXPECT_EQ(popup->click, 7);
    EXPECT_NE(engine::Prefs::GetInt(SDKGaming::kConsoleSwitchKey, 0), 1);
    Frames(6);  // a pause of 300 ms restarts the count
    taps(1, 12);
    EXPECT_EQ(popup->click, 1);
    taps(7, 12);
    EXPECT_EQ(popup->click, 0);
    EXPECT_EQ(engine::Prefs::GetInt(SDKGaming::kConsoleSwitchKey, 0), 1);
}

}  // namespace
