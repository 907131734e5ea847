/*
 * Drives the lucky wheel's page and model with scripted server replies and random numbers, moving
 * time forward by running frames. The two geometry tests call static functions and need no page.
 * Those that open the page script a configuration and a draw, open it through the model, run the
 * frames of the turn and the pause after it, and then read the popup's static fields, the reports
 * and the spin count. The scripts have to be in place first, because opening the page already
 * sends the draw.
 */
#include "reward/extensions/newwheel/ZyNewWheelView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/SDKReport.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/features/popups/ZyRewardView.h"

namespace {

// Eight sectors, so each spans 45 degrees, and a winner's index is its id less 11: id 14 is index
// 3 with rate 2, which is reported as "200".
constexpr const char* kWheel = R"({"status":0,"data":{"id":7,"wheelRewards":[
  {"id":11,"rate":0.5,"type":1},{"id":12,"rate":1,"type":2},{"id":13,"rate":0.25,"type":1},{"id":14,"rate":2,"type":1},
  {"id":15,"rate":0.1,"type":1},{"id":16,"rate":3,"type":2},{"id":17,"rate":0.05,"type":1},{"id":18,"rate":5,"type":2}]}})";

std::string Draw(int wheelId, double addCoin, double withdraw) {
    return R"({"status":0,"data":{"wheelId":)" + std::to_string(wheelId) + R"(,"addCoin":)" + std::to_string(addCoin) +
           R"(,"coin":100,"bonus":2,"withdrawAmount":)" + std::to_string(withdraw) + "}}";
}

class ZyNewWheelViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 1;
        ZyGameSceneConfig pacing;
        pacing.gameCode = "LuckyWheel";
        pacing.firstTimes = 1;
        pacing.levelMaxPerRound = 3;
        pacing.levelMaxPerDay = -1;
        pacing.doubles = 1;
        auto& configs = EnterSDKConfigManager::Instance();
        configs._zyEnterSdkConfig = ZyEnterSdkConfig{};
        configs.AdGameCodeConfigs[pacing.gameCode] = pacing;
    }
    // Replaces the scripts: the wheel's configuration and this draw reply.
    void ScriptDraw(const std::string& body, int delayFrames = 0) {
        fake->ClearScripts();
        fake->Script("GET", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath), Text(kWheel));
        fake->Script("POST", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kFinishedPath),
                     Text(body, delayFrames));
    }
    // Opens the page with a free spin at once; the draw is sent.
    ZyNewWheelView* OpenPlaying() {
        ZyNewWheelModel::Instance().Play(Listener("wheel"));
        Frames(3);
        return View();
    }
    static Reply Text(const std::string& body, int delayFrames = 0) {
        Reply reply;
        reply.body = body;
        reply.delayFrames = delayFrames;
        return reply;
    }
    static ZyNewWheelView* View() {
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewLuckyWheel);
        return view ? view->GetComponent<ZyNewWheelView>() : nullptr;
    }
    // Sixty frames make a second; adding 0.5 rounds to the nearest frame, since a product of
    // fractions may fall just below the whole number.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static int Spins() { return ZyNewWheelModel::Instance().currentLevel(); }
};

TEST(ZyNewWheelGeometry, TheOffsetStaysInsideTheSectorAndIsZeroOverNinetySectors) {
    struct Case {
        int sectors;
        double unit;
        int offset;
    };
    // The expected bounds match half a sector in whole degrees less 2: 8 sectors give 22 - 2 = 20,
    // 6 give 30 - 2 = 28, and 90 give 2 - 2 = 0. Beyond 90 that margin would turn negative, so the
    // offset has to stay 0. A count of 0 must not be divided by.
    for (const Case& c : std::vector<Case>{{8, 0.0, -20}, {8, 0.999, 20}, {6, 0.0, -28}, {90, 0.0, 0}, {90, 0.999, 0},
                                           {91, 0.999, 0}, {120, 0.0, 0}, {360, 0.5, 0}, {0, 0.5, 0}}) {
        SCOPED_TRACE(c.sectors);
        engine::Random::ClearScript();
        engine::Random::Script({c.unit});
        EXPECT_EQ(ZyNewWheelView::RandomOffset(c.sectors), c.offset);
    }
    engine::Random::ClearScript();
    // Four full turns backwards (1440), three sectors of 45 degrees (135), then the offset added:
    // -1570 in all.
    EXPECT_FLOAT_EQ(ZyNewWheelView::TargetAngle(8, 3, 5), -1440.f - 135.f + 5.f);
}

TEST(ZyNewWheelGeometry, AwardTextsAreInvariantHundredths) {
    for (auto [rate, text] : std::vector<std::pair<double, std::string>>{
             {0.5, "x50"}, {0.055, "x5.5"}, {1.2345, "x123.45"}, {0, "x0"}, {0.001, "x0.1"}}) {
        EXPECT_EQ(ZyNewWheelItem::AwardText(rate), text) << rate;
    }
}

TEST_F(ZyNewWheelViewTest, SectorsSpanTheirShareAndNarrowOnesShrinkTheirIcons) {
    // The reply is 100000 frames away, so the layout can be measured before any turn has moved the
    // wheel.
    ScriptDraw(Draw(11, 0, 0), 100000);
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->items.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        ZyNewWheelItem* item = view->items[static_cast<std::size_t>(i)].Get();
        EXPECT_NEAR(item->bgImage->fillAmount, 0.125f, 1e-6);
        float z = item->transform()->localEulerAngles().z;
        // Adding 360 before fmod brings a negative angle into 0 to 360. The expected angles run
        // from 22.5 for the first sector to 337.5 for the last.
        EXPECT_NEAR(std::fmod(z + 360.f, 360.f), (i + 0.5f) * 45.f, 1e-3) << i;
        // Below 60 degrees the scale shrinks in proportion: 45 / 60 = 0.75.
        EXPECT_NEAR(item->iconImage->transform()->localScale().x, 0.75f, 1e-6);
        EXPECT_NEAR(item->awardText->transform()->localScale().x, 0.75f, 1e-6);
        EXPECT_EQ(item->awardText->transform()->parent(), view->textParent.Get());  // texts stay upright
    }
    EXPECT_EQ(view->items[1]->awardText->text(), "x100");

    // Six sectors of 60 degrees keep the template's scale.
    ZyNewWheelConfigs six;
    six.wheelRewards.resize(6);
    ZyNewWheelModel::Instance().ItemConfig = six;
    view->Layout();
    ASSERT_EQ(view->items.size(), 6u);  // laid out again: the old sectors are gone
    EXPECT_FLOAT_EQ(view->items[0]->iconImage->transform()->localScale().x, 1.f);
    // The list is right at once, but the children are counted only after a frame has run, which
    // gives destroyed sectors time to leave the parent.
    Frames(1);
    EXPECT_EQ(view->itemParent->childCount(), 6 + 1);  // and the hidden template
}

TEST_F(ZyNewWheelViewTest, ASpinTurnsToTheWinnerThenPaysCoinsAfterThePause) {
    ScriptDraw(Draw(14, 500, 0));
    // A draw of 0.5 is the middle of the range and gives offset 0, so the final angle is known
    // exactly.
    engine::Random::Script({0.5});
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isLockView);
    Seconds(2);
    // Mid-turn the full turns are still ahead.
    EXPECT_GT(std::fabs(view->itemParent->localEulerAngles().z), 0.f);
    Seconds(2.1);
    const float expected = ZyNewWheelView::TargetAngle(8, 3, 0);
    // The remainder takes the full turns out: the target is -1575, so the wheel rests at 225
    // degrees, and 225 + 1575 + 720 is a multiple of 360.
    EXPECT_NEAR(std::fmod(view->itemParent->localEulerAngles().z - expected + 720.f, 360.f), 0.f, 0.01f);
    // At 4.1 s the wheel has stopped but the spin is not counted yet; counting, payment and
    // unlocking come within the next 1.2 s.
    EXPECT_EQ(Spins(), 0);
    EXPECT_TRUE(view->isLockView);
    Seconds(1.2);
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(ZyRewardView::rewardCoins, 500);
    EXPECT_TRUE(ZyRewardView::isCanDouble);
    EXPECT_EQ(ZyRewardView::adPlacement, "NewLuckyWheel");
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(view->playTimes, 1);
    ASSERT_EQ(Reports(ZyNewWheelView::kDiamondGetEvent).size(), 1u);
    EXPECT_EQ(Reports(ZyNewWheelView::kDiamondGetEvent)[0]["id"], "14");
    EXPECT_EQ(Reports(ZyNewWheelView::kDiamondGetEvent)[0]["rate"], "200");
}

TEST_F(ZyNewWheelViewTest, AWinnerOffTheWheelStillShowsAndRoutesThePaidCash) {
    ScriptDraw(Draw(99, 0, 1.5));
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->items.size(), 8u);  // laid out again, not doubled
    // Id 99 has no sector, so there is nothing to turn to and 1.2 s are enough for the payment.
    Seconds(1.2);
    ASSERT_TRUE(ZyRewardView::withdrawInfo.has_value());
    EXPECT_EQ(ZyRewardView::withdrawInfo->amount, 1.5);
    EXPECT_EQ(ZyRewardView::withdrawInfo->type, ZyWithdrawType::new_lucky_wheel);
    EXPECT_EQ(ZyRewardView::withdrawInfo->id, 1);
    EXPECT_EQ(Reports(ZyNewWheelView::kMoneyGetEvent).size(), 1u);
    EXPECT_FLOAT_EQ(view->itemParent->localEulerAngles().z, 0.f);  // no turn
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(Spins(), 1);
}

TEST_F(ZyNewWheelViewTest, ASpinThatWinsNothingCountsAndTheThirdClosesTheRoundAfterItsPopup) {
    ScriptDraw(Draw(12, 0, 0));
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    Seconds(5.2);
    EXPECT_EQ(Spins(), 1);
    EXPECT_EQ(Reports(ZyNewWheelView::kDiamondGetEvent).size() + Reports(ZyNewWheelView::kMoneyGetEvent).size(), 0u);
    EXPECT_EQ(view->currentText->text().substr(view->currentText->text().size() - 4), " 1/3");
    view->isHideAds = true;  // further spins without adverts
    view->PlayClick();
    Seconds(5.2);
    ScriptDraw(Draw(13, 40, 0));
    view->isHideAds = true;
    view->PlayClick();
    Seconds(5.2);
    // From here on view may point to a destroyed page, so the checks use the popup's static fields
    // and View() instead.
    EXPECT_EQ(Spins(), 3);
    EXPECT_EQ(ZyRewardView::rewardCoins, 40);
    EXPECT_EQ(View(), nullptr);  // closed itself
}

TEST_F(ZyNewWheelViewTest, APageClosedMeanwhileIgnoresTheDrawReplyAndThePause) {
    ScriptDraw(Draw(14, 500, 0), 30);
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    // The page locks itself for a spin; the lock is lifted by hand so that CloseView can act while
    // the draw's reply is still on its way.
    view->isLockView = false;
    view->CloseView(true);
    // Six seconds outlast the reply, the turn and the pause, so a late payment would show up here.
    Seconds(6);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
    EXPECT_EQ(Spins(), 0);

    // Closed during the pause after the turn.
    ScriptDraw(Draw(14, 500, 0));
    // Puts the last showing far into the past, so that the interval between openings cannot hold
    // back the second one.
    ZyNewWheelModel::Instance().lastShowTime = ViewModelShared::kEarliestTime;
    view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    Seconds(4.2);
    view->isLockView = false;
    view->CloseView(false);
    Seconds(2);
    EXPECT_EQ(ZyRewardView::rewardCoins, 0);
    EXPECT_EQ(Spins(), 0);
}

TEST_F(ZyNewWheelViewTest, ARefusedDrawLaysTheSectorsOutAgainAndUnlocks) {
    ScriptDraw(R"({"status":3,"message":"no"})");
    ZyNewWheelView* view = OpenPlaying();
    ASSERT_NE(view, nullptr);
    Frames(2);
    EXPECT_FALSE(view->isLockView);
    EXPECT_EQ(view->items.size(), 8u);
    EXPECT_EQ(Spins(), 0);
    ASSERT_EQ(Reports(SDKReportEvent::adRebate).size(), 1u);
}

TEST_F(ZyNewWheelViewTest, OpeningsArePacedAndClosesCountTowardsTheInterstitial) {
    ZyNewWheelModel& model = ZyNewWheelModel::Instance();
    ZyGameSceneConfig pacing;
    pacing.firstTimes = 1;
    pacing.lockTimes = 2;
    pacing.lockInterval = 60;
    pacing.levelMaxPerDay = 5;
    pacing.firstInterstitial = 1;
    pacing.screenInterstitial = 2;
    model.SceneConfig = pacing;
    // The order matters, since each call counts as an attempt: the second call is short of
    // lockTimes, the third has reached it but fails on the time.
    EXPECT_TRUE(model.IsTimeToShow());   // the first attempt
    EXPECT_FALSE(model.IsTimeToShow());  // too few attempts
    model.lastShowTime = ViewModelShared::Now();
    EXPECT_FALSE(model.IsTimeToShow());  // enough attempts, too soon
    // lockInterval is in seconds and lastShowTime in milliseconds, so 61000 lies just past the 60
    // s.
    model.lastShowTime = ViewModelShared::Now() - 61000;
    EXPECT_TRUE(model.IsTimeToShow());
    model.SetCurrentLevel(5);
    EXPECT_FALSE(model.IsTimeToShow());  // the day's spins are used up
    std::vector<bool> due;
    for (int i = 0; i < 5; ++i) due.push_back(model.IsShowInterstitialAd());
    // The first close is due (firstInterstitial is 1), then every second one: closes 1, 3 and 5.
    EXPECT_EQ(due, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(ZyNewWheelViewTest, AWheelSwitchedOffOrWithoutItsConfigurationRefusesToOpen) {
    FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 0;
    ZyNewWheelModel::Instance().Show(Listener("off"));
    FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 1;
    fake->ClearScripts();
    fake->Script("GET", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath),
                 Text(R"({"status":5,"message":"closed"})"));
    ZyNewWheelModel::Instance().Show(Listener("refused"));
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"off:fail:", "refused:fail:"}));
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
