/*
 * Checks the guide that leads a player without cash to a first free spin of the lucky wheel.
 * Opening the wheel through its model also decides whether the guide comes up, from the cash score
 * in UserScoreStore and a done key in Prefs. The guide opens just above the wheel, waits about 0.1
 * s, then raises the play button and blocks taps elsewhere. Pressing that button both spins and
 * finishes the guide, whereas losing the wheel removes the guide unfinished. Scripted server
 * replies stand in for the wheel's config and its draw.
 */
#include "reward/features/guides/ZyGuideView_NewWheel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newwheel/ZyNewWheelView.h"

namespace {

constexpr const char* kWheel = R"({"status":0,"data":{"id":7,"wheelRewards":[
  {"id":11,"rate":0.5,"type":1},{"id":12,"rate":1,"type":2},{"id":13,"rate":0.25,"type":1},{"id":14,"rate":2,"type":1}]}})";
// wheelId 12 is the id of the second reward in kWheel; keep the two in step so the draw lands on a
// reward the wheel has.
constexpr const char* kDraw = R"({"status":0,"data":{"wheelId":12,"addCoin":0,"withdrawAmount":0}})";

class ZyGuideView_NewWheelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 1;
        ZyGameSceneConfig pacing;
        pacing.gameCode = "LuckyWheel";
        pacing.firstTimes = 1;
        pacing.levelMaxPerDay = -1;
        auto& configs = EnterSDKConfigManager::Instance();
        configs._zyEnterSdkConfig = ZyEnterSdkConfig{};
        configs.AdGameCodeConfigs[pacing.gameCode] = pacing;
        Reply wheel;
        wheel.body = kWheel;
        // Replies are matched by method and full address, and both are in place before a test
        // opens the wheel, which needs its config to build the rewards.
        fake->Script("GET", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath), wheel);
        Reply draw;
        draw.body = kDraw;
        fake->Script("POST", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kFinishedPath), draw);
    }
    static ZyNewWheelView* OpenWheel() {
        // Puts the last showing back to the earliest time, so a test can open the wheel repeatedly
        // without the pause between showings getting in the way.
        ZyNewWheelModel::Instance().lastShowTime = ViewModelShared::kEarliestTime;
        ZyNewWheelModel::Instance().Show(nullptr);
        Frames(2);
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewLuckyWheel);
        return view ? view->GetComponent<ZyNewWheelView>() : nullptr;
    }
    static ZyGuideView_NewWheel* Guide() {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::ZyGuideView_NewWheel);
        return view ? view->GetComponent<ZyGuideView_NewWheel>() : nullptr;
    }
    // Gives -1 for an element without an overriding canvas, which is how the tests see that the
    // play button is back in the wheel's own drawing order.
    static int Order(engine::Component* element) {
        const auto* canvas = element->GetComponent<engine::Canvas>();
        return canvas && canvas->overrideSorting ? canvas->sortingOrder : -1;
    }
    std::size_t Draws() const {
        return SentTo(FrameConst::ServerHost() + std::string(ZyNewWheelModel::kFinishedPath));
    }
};

TEST_F(ZyGuideView_NewWheelTest, ItOpensOnlyForAPlayerWithoutCashWhoHasNotFinishedIt) {
    struct Case {
        const char* name;
        double cash;
        int done;
        bool opens;
    };
    // A cash of -1 is not an amount: it leaves the store without a score, which counts like having
    // no cash. At the other end, 0.01 is already enough to keep the guide away.
    for (const Case& c : std::vector<Case>{{"new player", 0, 0, true},
                                           {"no score yet", -1, 0, true},
                                           {"has cash", 0.01, 0, false},
                                           {"finished", 0, 1, false}}) {
        SCOPED_TRACE(c.name);
        // Without this reset the "no score yet" case would inherit the score of 0 stored by the
        // case before it.
        UserScoreStore::scoreInfo().reset();
        if (c.cash >= 0) {
            ZyAdRebateCoinInfo score;
            score.coin = c.cash;
            UserScoreStore::scoreInfo() = score;
        }
        engine::Prefs::SetInt(ZyGuideView_NewWheel::kDoneKey, c.done);
        ZyNewWheelView* wheel = OpenWheel();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(Guide() != nullptr, c.opens);
        // The free spin and the guide go together: isHideAds is set exactly when the guide opens,
        // and the advert hint shows in the opposite cases.
        EXPECT_EQ(wheel->isHideAds, c.opens);  // the guide's spin is free
        EXPECT_EQ(wheel->isAdTips->activeSelf(), !c.opens);
        if (Guide()) Guide()->CloseView();
        wheel->CloseView(false);
        Frames(1);
    }
}

TEST_F(ZyGuideView_NewWheelTest, AWheelDrawnAtOrderZeroGetsNoGuide) {
    ZyNewWheelView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(Guide(), nullptr);
    // CloseView does not finish the guide, so the done key is not what holds it back below; the
    // order of 0 is.
    Guide()->CloseView();
    Frames(1);
    wheel->GetComponent<engine::Canvas>()->sortingOrder = 0;
    EXPECT_FALSE(ZyGuideView_NewWheel::ShowView(wheel));
    EXPECT_EQ(Guide(), nullptr);
    // A null wheel is refused with false, like a wheel at order 0.
    EXPECT_FALSE(ZyGuideView_NewWheel::ShowView(nullptr));
}

TEST_F(ZyGuideView_NewWheelTest, ItPointsAtThePlayButtonAtOnceWhosePressSpinsFreeAndFinishesTheGuide) {
    ZyNewWheelView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ZyGuideView_NewWheel* guide = Guide();
    ASSERT_NE(guide, nullptr);
    const int wheelOrder = wheel->GetComponent<engine::Canvas>()->sortingOrder;
    const int g = guide->GuideOrder();
    // For a wheel at 20 the guide is at 21, the raised play button at 22 and the hand at 23.
    EXPECT_EQ(g, wheelOrder + 1);
    EXPECT_FALSE(guide->guideHand->gameObject()->activeSelf());

    // 0.1 s later the first step runs by itself, without a tap.
    Frames(7);
    EXPECT_TRUE(guide->guideHand->gameObject()->activeSelf());
    EXPECT_TRUE(guide->isBreakClick);
    EXPECT_EQ(Order(wheel->playBtn.Get()), g + 1);
    // The raised button sits on a canvas of its own, so it gets a raycaster there as well to go on
    // receiving presses.
    EXPECT_NE(wheel->playBtn->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(Order(guide->guideHand.Get()), g + 2);  // the hand above the lifted button
    EXPECT_EQ(guide->guideHand->position(), wheel->playBtn->transform()->position());
    EXPECT_EQ(guide->guideTextBg->anchoredPosition(), ZyGuideView_NewWheel::kBubblePosition);

    // isBreakClick makes the guide ignore its own tap area. The same guide must still be up
    // afterwards, with its key untouched.
    guide->tapArea->Press();  // taps elsewhere do nothing now
    Frames(1);
    ASSERT_EQ(Guide(), guide);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_NewWheel::kDoneKey, 0), 0);

    // One press serves two listeners: the wheel sends its draw, and the guide records itself as
    // done and closes.
    wheel->playBtn->Press();
    Frames(2);
    EXPECT_EQ(Draws(), 1u);                                    // the wheel's own click: a spin
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kPlayAdMethod), 0u);  // without an advert
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_NewWheel::kDoneKey, 0), 1);
    EXPECT_EQ(Order(wheel->playBtn.Get()), -1);  // back on the wheel's own canvas
}

TEST_F(ZyGuideView_NewWheelTest, AWheelClosedBeforeTheFirstStepTakesItsGuideAlongUnfinished) {
    ZyNewWheelView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(Guide(), nullptr);
    // The wheel goes before the 0.1 s are over, so the guide's first step finds no play button and
    // closes the guide instead of pointing.
    wheel->CloseView(false);
    Frames(7);
    EXPECT_EQ(Guide(), nullptr);  // nothing left to point at
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_NewWheel::kDoneKey, 0), 0);

    wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    ZyGuideView_NewWheel* guide = Guide();
    ASSERT_NE(guide, nullptr);  // shows again
    // The result tells whether the operation name is known, not whether the guide moved on: the
    // refresh returns true and still leaves isBreakClick false.
    EXPECT_TRUE(guide->InvokeOperation(ZyGuideView_NewWheel::kRefreshOperation));
    EXPECT_FALSE(guide->InvokeOperation("NoSuchStep"));
    EXPECT_FALSE(guide->isBreakClick);  // neither ran a step

    // Closed under the pointing step, whose taps are blocked: the guide goes too.
    Frames(7);
    ASSERT_TRUE(guide->isBreakClick);
    // At this step a tap cannot close the guide, so it has to notice by itself that the wheel is
    // gone; otherwise it would stay up and go on blocking taps.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::NewLuckyWheel);
    Frames(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_NewWheel::kDoneKey, 0), 0);
}

TEST_F(ZyGuideView_NewWheelTest, APlayerWithCashPaysTheSpinWithAnAdvert) {
    ZyAdRebateCoinInfo score;
    score.coin = 3;
    UserScoreStore::scoreInfo() = score;
    ZyNewWheelView* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->PlayClick();
    Frames(1);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kPlayAdMethod), 1u);
    // Asking for the advert sends no draw yet. No advert result has been given here, so the count
    // stays at 0, while the guided spin draws at once.
    EXPECT_EQ(Draws(), 0u);
}

}  // namespace
