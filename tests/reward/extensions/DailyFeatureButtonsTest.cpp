// The buttons of the daily pages that lead elsewhere: the task Go routes, the credit-card button
// and the guides that point at the pages' buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"
#include "reward/extensions/invite/InviteTaskModel.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"
#include "reward/extensions/offerwall/ZyIntegralWallModel.h"
#include "reward/features/guides/ZyGuideViews.h"
#include "reward/features/withdraw/ZyCreditCardView.h"

namespace {

// Signs in first, then offers two ways to a page. Open goes through the view manager and yields a
// complete page, while Page makes a bare object holding just the component, so a test must wire
// the references it needs itself. Requests go to a fake whose record the tests clear just before
// the click they are interested in.
class DailyFeatureButtonsTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
    }
    // A shipped page opened by the view manager, as its model opens it.
    template <class View>
    static View* Open(ExtendsSceneType type) {
        // The result is nullptr when the manager has no such page or the page lacks the View
        // component, so callers assert on it before use.
        SDKUIManager::Instance().ShowView(type, nullptr);
        engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(type);
        return page ? page->GetComponent<View>() : nullptr;
    }
    // A page drawn at order 30.
    template <class View>
    View* Page(const char* name) {
        engine::GameObject* page = engine::GameObject::CreateWith<engine::RectTransform>(name);
        page->AddComponent<engine::Canvas>()->sortingOrder = 30;
        return page->AddComponent<View>();
    }
    // The button becomes a child of the page, so destroying the page at the end of a case takes it
    // along.
    static engine::Button* ButtonOn(engine::Component* page, const char* name) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, page->transform());
        go->AddComponent<engine::Image>();
        return go->AddComponent<engine::Button>();
    }
    // A result of nullptr means no click guide is open; the tests use it to check that none
    // appeared.
    static ZyGuideView_ButtonClick* ClickGuide() {
        engine::GameObject* view = SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick);
        return view ? view->GetComponent<ZyGuideView_ButtonClick>() : nullptr;
    }
    static void CloseClickGuide() {
        SDKUIManager::Instance().DestroyView(SceneCommonType::GuideView_ButtonClick);
        // One frame lets the engine finish the removal, so the next lookup starts from a settled
        // state.
        engine::Engine::Tick(1.f / 60);
    }
};

// Runs four task codes, each on a newly opened page: game_level closes the page, invite opens the
// invitation page and keeps this one, and share and an unknown code do neither.
TEST_F(DailyFeatureButtonsTest, TaskGoButtonsCloseThePageOrOpenThePlaceWhereTheTaskIsDone) {
    struct Case {
        const char* code;
        bool closes;
        bool opensInvite;
    } cases[] = {
        {"game_level", true, false},
        {"invite", false, true},
        {"share", false, false},
        {"unknown_code", false, false},
    };
    for (const Case& c : cases) {
        auto* view = Open<ZyDailyTaskView>(ExtendsSceneType::DailyTask);
        ASSERT_NE(view, nullptr);
        // A Ref yields nullptr once its object is destroyed, so it can tell whether the click
        // closed the page. The raw pointer would dangle in that case.
        const engine::Ref<ZyDailyTaskView> page(view);
        Frames(1);
        // The row stands alone instead of being built by the page, so it is given its page by hand
        // and is destroyed separately at the end of the case.
        auto* row = engine::GameObject::Create("Row")->AddComponent<TaskItem>();
        row->taskView = engine::Ref<ZyDailyTaskView>(view);
        row->info.gameCode = c.code;
        // Opening the page may have sent requests of its own; from here on only those caused by
        // the click are counted.
        fake->ClearSent();
        // The model is shared by all cases. Without this reset the listener set in the invite case
        // would still be there for share and look like a second opening.
        InviteTaskModel::Instance().listener.reset();
        row->OnGoClick();
        Frames(1);
        EXPECT_EQ(page.Get() == nullptr, c.closes) << c.code;
        // The invitation page opens with the listener that hides the task page meanwhile.
        EXPECT_EQ(std::dynamic_pointer_cast<DailyTaskListener>(InviteTaskModel::Instance().listener) != nullptr,
                  c.opensInvite)
            << c.code;
        // Checked in both directions: the cases that do not open the invitation page must send
        // nothing to this path.
        EXPECT_EQ(SentTo(FrameConst::ServerHost() + std::string(InviteTaskModel::kInvitePath)) > 0, c.opensInvite)
            << c.code;
        // Runs for the closing case too, where the page is already gone.
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyTask);
        engine::Destroy(row->gameObject());
        Frames(1);
    }
}

// Each Go button is judged by two things, whether the page closes and which servers' paths are
// asked. For install the page closes and only the wall's config is requested; for spin the page
// stays and nothing is sent to any of the three paths.
TEST_F(DailyFeatureButtonsTest, NewcomerGoButtonsCloseThePageAndOpenTheOfferWallOrTheFriendRebate) {
    host->Returns(PlatformUtilAndroid::kGetAdIdMethod, std::string("ad-1"));
    // The features are switched on for every case, so a missing request is due to the task's code
    // and not to a feature being off.
    FrameConst::loginInfo()->configDto.gameScenesMap.coin_wall = 1;
    FrameConst::loginInfo()->configDto.gameScenesMap.invitation_ad_rebate = 1;
    FrameConst::loginInfo()->configDto.gameScenesMap.old_invited = 1;
    const std::string wall = FrameConst::ServerHost() + std::string(ZyIntegralWallModel::kConfigPath);
    const std::string rebate = FrameConst::ServerHost() + std::string(FriendRebateTexts::kInfoPath);
    const std::string oldInvited = FrameConst::ServerHost() + std::string(ZyOldInvitedModel::kConfigPath);
    struct Case {
        const char* code;
        bool closes;
        bool wall;
        bool rebate;
    } cases[] = {
        {"game_level", true, false, false},
        {"ad_num", true, false, false},
        {"install", true, true, false},
        {"invite", true, false, true},
        {"spin", false, false, false},
    };
    for (const Case& c : cases) {
        auto* view = Open<ZyNewcomerWelfareTaskView>(ExtendsSceneType::NewcomerWelfareTask);
        ASSERT_NE(view, nullptr);
        const engine::Ref<ZyNewcomerWelfareTaskView> page(view);
        Frames(1);
        ZyNewcomerTaskItem task;
        task.gameCode = c.code;
        // Replaces the page's rows with this single task, so index 0 in the click below is certain
        // to be it.
        view->rows = {task};
        fake->ClearSent();
        view->GoBtnClick(0);
        Frames(1);
        EXPECT_EQ(page.Get() == nullptr, c.closes) << c.code;
        EXPECT_EQ(SentTo(wall) > 0, c.wall) << c.code;
        EXPECT_EQ(SentTo(rebate) > 0, c.rebate) << c.code;
        EXPECT_EQ(SentTo(oldInvited) > 0, c.rebate) << c.code;  // both invitation pages
        // Besides the task page, install and invite leave another page open. All four are removed
        // so that the next case starts with none.
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::NewcomerWelfareTask);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::IntegralWall);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::FriendRebate);
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::OldInvited);
        Frames(1);
    }
}

// The currency and the status decide together: BRL never gets the button, usd gets it once a step
// has status 2. BRL runs first, before the guide's key is stored, so its missing guide is due to
// the currency and not to the guide having been shown already.
TEST_F(DailyFeatureButtonsTest, TheCreditButtonShowsAfterAWithdrawnStepForTheCreditCardCurrencyAndGuidesOnce) {
    const std::string card = FrameConst::PayServerHost() + std::string(ZyCreditCardView::kCardPath);
    for (const char* currency : {"BRL", "usd"}) {
        FrameConst::loginInfo()->accountDto.currency = currency;
        auto* view = Page<ZyDailyTaskView>("Tasks");
        engine::Button* credit = ButtonOn(view, "Credit");
        view->btn_credit = engine::Ref<engine::Button>(credit);
        view->taskInfo.withdrawAmounts = {{5, 1, 0}};
        Frames(1);
        EXPECT_FALSE(credit->gameObject()->activeSelf()) << currency;  // nothing withdrawn yet
        view->taskInfo.withdrawAmounts[0].status = 2;
        // Applies the changed status at once; the button and the guide are checked without a frame
        // in between.
        view->UpdateProgress();
        const bool creditCard = std::string(currency) == "usd";
        EXPECT_EQ(credit->gameObject()->activeSelf(), creditCard) << currency;
        ZyGuideView_ButtonClick* guide = ClickGuide();
        ASSERT_EQ(guide != nullptr, creditCard) << currency;
        if (creditCard) {
            EXPECT_TRUE(guide->isForce);
            EXPECT_EQ(guide->guideButton.Get(), credit);
            EXPECT_EQ(engine::Prefs::GetInt(ZyDailyTaskView::kCreditGuideKey, 0), 1);
        }
        engine::Destroy(view->gameObject());
        Frames(1);
    }
    // Removes the guide left by the usd case, so that nullptr further down can only mean that no
    // new one was opened.
    CloseClickGuide();
    // The guide comes once per installation; the button opens the virtual card's page.
    auto* view = Page<ZyDailyTaskView>("Tasks");
    engine::Button* credit = ButtonOn(view, "Credit");
    view->btn_credit = engine::Ref<engine::Button>(credit);
    // The last number is the status, here 2 from the start, so the button shows after the first
    // frame without a call to UpdateProgress. The currency is still usd from the loop's last case.
    view->taskInfo.withdrawAmounts = {{5, 1, 2}};
    Frames(1);
    EXPECT_TRUE(credit->gameObject()->activeSelf());
    EXPECT_EQ(ClickGuide(), nullptr);
    fake->ClearSent();
    credit->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(SentTo(card), 1u);
}

// The envelope comes first: while it is not taken, the guide points at it even though the amount
// of 2 is above the minimum of 1. Once it is taken the bonus guide opens, and the click guide
// joins it on the claim button only if the amount reaches the minimum, as 2 does and 0.5 does not.
TEST_F(DailyFeatureButtonsTest, TheDailyBonusPagePointsItsGuidesAtTheEnvelopeOrTheClaimableBonus) {
    FrameConst::loginInfo()->configDto.gameScenesMap.new_user_envelope = 1;
    struct Case {
        int isTakeEnvelope;
        double amount;
        const char* target;  // the button the click guide points at; none for nullptr
        bool bonusGuide;
    } cases[] = {
        {0, 2, "Envelope", false},
        {1, 2, "Claim", true},
        {1, 0.5, nullptr, true},  // below the minimum: no click guide
    };
    for (const Case& c : cases) {
        // The last two cases both expect the bonus guide, so a mark stored by one must not keep it
        // from the other.
        engine::Prefs::DeleteKey(ZyGuideView_DailyBonus::kDoneKey);
        ZyDailyBonusConfigModel config;
        config.isTakeEnvelope = c.isTakeEnvelope;
        config.dailyBonusAmount = c.amount;
        config.minWithdrawAmount = 1;
        // Set before the page is made, and the buttons are wired before its first frame, so the
        // page finds both when it starts.
        ZyDailyBonusModel::Instance().commonData = config;
        auto* view = Page<ZyDailyBonusView>("Daily");
        view->noviceObj = engine::GameObject::Create("Novice", view->transform());
        engine::Button* envelope = ButtonOn(view, "Envelope");
        engine::Button* claim = ButtonOn(view, "Claim");
        view->noviceWithdrawBtn = engine::Ref<engine::Button>(envelope);
        view->bonusWithdrawBtn = engine::Ref<engine::Button>(claim);
        Frames(1);
        ZyGuideView_ButtonClick* guide = ClickGuide();
        if (c.target) {
            ASSERT_NE(guide, nullptr) << c.target;
            // Converted to std::string so that the characters are compared and not the addresses
            // of two literals.
            EXPECT_EQ(guide->guideButton.Get(), c.target == std::string("Envelope") ? envelope : claim);
            EXPECT_FALSE(guide->isForce);
        } else {
            EXPECT_EQ(guide, nullptr);
        }
        EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_DailyBonus) != nullptr, c.bonusGuide)
            << c.amount;
        engine::Destroy(view->gameObject());
        // The guides belong to the view manager, so they are closed one by one in addition to the
        // page.
        CloseClickGuide();
        SDKUIManager::Instance().DestroyView(SceneCommonType::GuideView_DailyBonus);
        Frames(1);
    }
}

}  // namespace
