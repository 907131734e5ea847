/*
 * Checks the page that shows a new user's envelope and leads on to the withdrawal form or the
 * points mall. The tests open the page with an envelope built in code, press its buttons or call
 * Withdraw, and read the page's state, the host's recorded calls and the advert plays. rewardType
 * decides the way: 1 is money and leads to the form, 2 is coins and leads to the mall. An envelope
 * already held by the model takes the place of the one passed in.
 */
#include "reward/extensions/novice/ZyNoviceTaskRewardView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/RewardFeatureTest.h"
#include "reward/features/withdraw/ZyWithdrawView.h"

namespace {

class ZyNoviceTaskRewardViewTest : public rewardtest::RewardFeatureTest {
protected:
    void SetUp() override {
        RewardFeatureTest::SetUp();
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        FrameConst::loginInfo()->accountDto.symbol = "R$";
    }
    static ZyNewUserAmount Envelope(double cash, int rewardType, int video = 0) {
        ZyNewUserAmount amount;
        amount.cash = cash;
        amount.rewardType = rewardType;
        amount.video = video;
        return amount;
    }
    static void PointsRate(int rate) {
        ZyAdRebateCoinInfo info;
        info.rate = rate;
        UserScoreStore::scoreInfo() = info;
    }
    // Show is static, so the page is looked up a frame later; null means that it did not open. The
    // overload without arguments only asks whether the page is up.
    ZyNoviceTaskRewardView* Open(const ZyNewUserAmount& amount) {
        ZyNoviceTaskRewardView::Show(amount);
        Frames(1);
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NoviceTaskReward);
        return view ? view->GetComponent<ZyNoviceTaskRewardView>() : nullptr;
    }
    static bool Open() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::NoviceTaskReward); }
    std::vector<std::string> Plays() const {
        std::vector<std::string> out;
        // The base class has to be named here: an unqualified Plays() would call this method
        // itself.
        for (const auto& play : RewardFeatureTest::Plays()) out.push_back(play.first);
        return out;
    }
    std::size_t AttrReports(std::string_view name) const {
        std::size_t count = 0;
        for (const auto& call : CallsOf(PlatformUtilAndroid::kReportAttrEventMethod))
            count += std::get<std::string>(call.args.at(1)) == name ? 1 : 0;
        return count;
    }
};

TEST_F(ZyNoviceTaskRewardViewTest, TheAmountShowsInMoneyForCashAndAsItIsOtherwise) {
    // Cash is divided by the rate, 150 / 100 = 1.50, and a rate of 0 leaves 150.00 undivided.
    // Coins carry no symbol, and their no-thanks button is scaled to 0.
    struct Case {
        const char* name;
        ZyNewUserAmount amount;
        int rate;
        std::string shown;
        float noThanksScale;
    } cases[] = {
        {"cash at the points' rate", Envelope(150, 1), 100, "R$1.50", 1.f},
        {"cash without a usable rate", Envelope(150, 1), 0, "R$150.00", 1.f},
        {"coins", Envelope(300, 2), 100, "300.00", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::NoviceTaskReward);
        Frames(1);
        PointsRate(c.rate);
        ZyNoviceTaskRewardView* view = Open(c.amount);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->amountText->text(), c.shown);
        EXPECT_FLOAT_EQ(view->noThanksBtn->transform()->localScale().x, c.noThanksScale);
    }
    EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_page_show).size(), 3u);
}

TEST_F(ZyNoviceTaskRewardViewTest, TheModelsEnvelopeWinsAndTheLightTurnsHalfARoundEveryTwoSeconds) {
    NoviceTaskModel::Instance().commonData = Envelope(700, 2);
    ZyNoviceTaskRewardView* view = Open(Envelope(5, 2));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->amountText->text(), "700.00");
    EXPECT_EQ(ZyNoviceTaskRewardView::withdrawAmount->cash, 700);
    Seconds(1);
    // Half a round in 2 s is 90 degrees a second. Open has already run one frame, worth 1.5
    // degrees, which the tolerance of 2 allows for.
    EXPECT_NEAR(view->light->localEulerAngles().z, 90.f, 2.f);
    Seconds(1.5);  // the turn starts again
    EXPECT_NEAR(view->light->localEulerAngles().z, 45.f, 2.f);
}

TEST_F(ZyNoviceTaskRewardViewTest, ACashEnvelopeIsWithdrawnAndItsSuccessReportedAlsoAfterThePageClosed) {
    for (bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed first" : "open");
        // Calls are cleared so that the counts of 1 below hold for each pass.
        host->calls.clear();
        // Filled in so that the success has something to clear.
        ZyPointsMallModel::Instance().newUserAmount = Envelope(1, 1);
        ZyNoviceTaskRewardView* view = Open(Envelope(150, 1, 1));
        ASSERT_NE(view, nullptr);
        view->withdrawBtn->Press();
        Frames(1);
        EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_withdraw_click).size(), 1u);
        auto* form = CommonView<ZyWithdrawView>(SceneCommonType::Withdraw);
        ASSERT_NE(form, nullptr);
        // The form is given the envelope's 150 undivided, whatever the page displays.
        EXPECT_EQ(form->_withdrawInfo.amount, 150);
        EXPECT_EQ(form->_withdrawInfo.type, ZyWithdrawType::new_user_envelope);
        EXPECT_EQ(form->_withdrawInfo.id, 1);
        EXPECT_TRUE(Open());
        EXPECT_TRUE(Plays().empty());
        if (closedFirst) view->closeBtn->Press();
        // With the page closed first, the success still has to report, clear the mall's amount and
        // play the advert, so the callback cannot depend on the page being open.
        form->_withdrawSuccess();
        Frames(1);
        EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_withdraw_success).size(), 1u);
        EXPECT_EQ(AttrReports(SDKExtendsReportAttrEvent::novice_task_withdraw_success), 1u);
        EXPECT_FALSE(ZyPointsMallModel::Instance().newUserAmount.has_value());
        EXPECT_FALSE(Open());
        EXPECT_EQ(Plays(), std::vector<std::string>{std::string(ZyNoviceTaskRewardView::kPlacement)});
        // Otherwise the second pass could find this form instead of its own.
        SDKUIManager::Instance().DestroyView(SceneCommonType::Withdraw);
        Frames(1);
    }
}

TEST_F(ZyNoviceTaskRewardViewTest, OtherEnvelopesLeadToThePointsMallWithTheirAdvertOnce) {
    FrameConst::loginInfo()->configDto.gameScenesMap.ad_rebate = 1;  // the points mall's switch
    ZyNoviceTaskRewardView* view = Open(Envelope(300, 2, 1));
    ASSERT_NE(view, nullptr);
    view->isLockView = true;  // a locked page stays, the mall still opens
    view->Withdraw();
    Frames(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(SentTo(FrameConst::ServerHost() + std::string(ZyPointsMallModel::kPagePath)), 1u);
    EXPECT_EQ(Plays().size(), 1u);
    view->isLockView = false;
    // The first call already used up the advert although the page stayed open; the second only
    // gets the page closed.
    view->Withdraw();
    Frames(1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Plays().size(), 1u);  // the envelope's advert plays once
    EXPECT_EQ(CommonView<ZyWithdrawView>(SceneCommonType::Withdraw), nullptr);
}

TEST_F(ZyNoviceTaskRewardViewTest, NoThanksReportsAndClosesUnlessLocked) {
    ZyNoviceTaskRewardView* view = Open(Envelope(150, 1));
    ASSERT_NE(view, nullptr);
    view->isLockView = true;
    view->noThanksBtn->Press();
    view->closeBtn->Press();
    Frames(1);
    EXPECT_TRUE(Open());
    view->isLockView = false;
    view->noThanksBtn->Press();
    Frames(1);
    EXPECT_FALSE(Open());
    // Only one press followed the unlocking, so a count of 2 means that a press on the locked page
    // is reported too.
    EXPECT_EQ(Reports(SDKExtendsReportEvent::novice_task_withdraw_close).size(), 2u);
}

}  // namespace
