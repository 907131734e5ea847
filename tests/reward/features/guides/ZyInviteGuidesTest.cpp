/*
 * Follows the guides of two invite pages from opening to their done keys in Prefs. Each page is
 * opened through its model with a scripted reply, and its guide comes up with it, one order above.
 * From then on a guide raises one part of the page per step, and Lifted turns the raised parts
 * into names that can be compared with the expected walk. Most steps move on with a tap, but at
 * the invite button taps are blocked until that button itself is pressed. The friend rebate guide
 * also adds sample friends to the list for a while, in amounts that follow the account's currency.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/invite/InviteViewTest.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyFriendRebateView.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/extensions/invite/ZyOldInvitedView.h"
#include "reward/features/guides/ZyGuideView_FriendRebate.h"
#include "reward/features/guides/ZyGuideView_OldInvited.h"

namespace {

using engine::HttpTexts;

class ZyInviteGuidesTest : public invitetest::InviteViewTest {
protected:
    // The names of the page's objects drawn above the guide, in the page's order.
    static std::vector<std::string> Lifted(engine::GameObject* page) {
        std::vector<std::string> out;
        // The page's own canvas is left out because it carries the order of the whole page and is
        // not something a guide raised.
        for (engine::Canvas* canvas : page->GetComponentsInChildren<engine::Canvas>(true))
            if (canvas->gameObject() != page && canvas->enabled() && canvas->overrideSorting)
                out.push_back(canvas->gameObject()->name());
        return out;
    }
    // Needs an element that has a canvas; a part of the page qualifies while it is raised.
    static int OrderOf(engine::Component* c) { return c->GetComponent<engine::Canvas>()->sortingOrder; }
    ZyFriendRebateView* OpenRebate() {
        // The reply must be scripted before Show, which requests it. It holds a single invited
        // friend, which the child counts in the rebate test rely on.
        Script(HttpTexts::kGet, Url(FriendRebateTexts::kInfoPath),
               Reply::Ok(Envelope(R"({"adCoin":1,"timeLeft":100,"invitedAdRebates":[{"coin":1,"num":2,"userId":"x"}]})")));
        ZyFriendRebateModel::Instance().Show(nullptr);
        Frames(3);
        return Page<ZyFriendRebateView>(ExtendsSceneType::FriendRebate);
    }
    ZyOldInvitedView* OpenOld() {
        // Two of these values come back in the guide's texts: singleInviteAmount 0.5 as R$0.50 and
        // needAdNum 20 as the advert count.
        Script(HttpTexts::kGet, Url(ZyOldInvitedModel::kConfigPath),
               Reply::Ok(Envelope(R"({"amount":1,"minAmount":5,"singleInviteAmount":0.5,"needAdNum":20})")));
        ZyOldInvitedModel::Instance().Show(nullptr);
        Frames(3);
        return Page<ZyOldInvitedView>(ExtendsSceneType::OldInvited);
    }
};

TEST_F(ZyInviteGuidesTest, TheGuidesOpenJustAboveTheirPageUntilFinishedAndNeverOverAPageAtOrderZero) {
    ZyFriendRebateView* rebate = OpenRebate();
    ASSERT_NE(rebate, nullptr);
    auto* rebateGuide = Common<ZyGuideView_FriendRebate>(SceneCommonType::GuideView_FriendRebate);
    ASSERT_NE(rebateGuide, nullptr);
    EXPECT_EQ(rebateGuide->GuideOrder(), OrderOf(rebate) + 1);
    // The guide keeps hold of the page it was opened for, whose parts it raises and changes.
    EXPECT_EQ(rebateGuide->rebateView.Get(), rebate);
    ZyOldInvitedView* old = OpenOld();
    ASSERT_NE(old, nullptr);
    auto* oldGuide = Common<ZyGuideView_OldInvited>(SceneCommonType::ZyGuideView_OldInvited);
    ASSERT_NE(oldGuide, nullptr);
    EXPECT_EQ(oldGuide->GuideOrder(), OrderOf(old) + 1);

    SDKUIManager::Instance().DestroyView(SceneCommonType::GuideView_FriendRebate);
    SDKUIManager::Instance().DestroyView(SceneCommonType::ZyGuideView_OldInvited);
    Frames(1);
    // A page drawn at order 0 gets no guide; a finished guide does not come back.
    engine::GameObject* flat = engine::GameObject::CreateWith<engine::RectTransform>("Flat");
    flat->AddComponent<engine::Canvas>();
    flat->AddComponent<ZyFriendRebateView>();
    flat->AddComponent<ZyOldInvitedView>();
    // With both keys set to 1, ShowView opens nothing, even though the two pages are still there
    // to be guided.
    engine::Prefs::SetInt(ZyGuideView_FriendRebate::kDoneKey, 1);
    engine::Prefs::SetInt(ZyGuideView_OldInvited::kDoneKey, 1);
    ZyGuideView_FriendRebate::ShowView(rebate);
    ZyGuideView_OldInvited::ShowView(old);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_FriendRebate), nullptr);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::ZyGuideView_OldInvited), nullptr);
}

TEST_F(ZyInviteGuidesTest, TheFriendRebateGuideWalksTheListCountsEarningsCountdownThenTheInviteButton) {
    ZyFriendRebateView* view = OpenRebate();
    auto* guide = Common<ZyGuideView_FriendRebate>(SceneCommonType::GuideView_FriendRebate);
    ASSERT_NE(guide, nullptr);
    Frames(1);
    EXPECT_EQ(view->ItemP->childCount(), 5);  // the template, the friend and three samples
    // The first entry is taken before any tap, so five taps give six entries in all.
    std::vector<std::vector<std::string>> lifts{Lifted(view->gameObject())};
    for (int tap = 0; tap < 5; ++tap) {
        guide->tapArea->Press();
        Frames(1);
        lifts.push_back(Lifted(view->gameObject()));
        if (tap == 1) {
            // Two children are left: the template and the one friend from the reply. Samples that
            // stayed would look like real earnings.
            EXPECT_EQ(view->ItemP->childCount(), 2);  // the samples go with the list's step
        }
        if (tap == 3) {
            // The fourth tap reaches the countdown step, which hides the day's earnings; the step
            // after it shows them again and hides the countdown.
            EXPECT_FALSE(view->TodayTxt->gameObject()->activeSelf());
        }
    }
    using L = std::vector<std::string>;
    // FriendList comes twice because the first tap moves the guide on while the same list stays
    // raised.
    EXPECT_EQ(lifts, (std::vector<L>{{"FriendList"}, {"FriendList"}, {"Counts"}, {"Today"}, {"CountDown"}, {"InvitedBtn"}}));
    EXPECT_EQ(OrderOf(view->InvitedBtn.Get()), guide->GuideOrder() + 1);
    EXPECT_TRUE(view->TodayTxt->gameObject()->activeSelf());
    EXPECT_FALSE(view->CountDown->gameObject()->activeSelf());
    guide->tapArea->Press();  // blocked until the invite button is pressed
    Frames(1);
    ASSERT_NE(Common<ZyGuideView_FriendRebate>(SceneCommonType::GuideView_FriendRebate), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_FriendRebate::kDoneKey, 0), 0);

    // The press is what finishes this guide: it sends the invitation, closes the view, sets the
    // key and leaves nothing raised.
    view->InvitedBtn->Press();
    Frames(1);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kInviteMethod), 1u);  // the button still does its job
    EXPECT_EQ(Common<ZyGuideView_FriendRebate>(SceneCommonType::GuideView_FriendRebate), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_FriendRebate::kDoneKey, 0), 1);
    EXPECT_TRUE(Lifted(view->gameObject()).empty());
}

TEST_F(ZyInviteGuidesTest, TheSampleFriendsEarnInTheAccountsCurrency) {
    struct Case {
        const char* currency;
        double first;
    } cases[] = {{"idr", 300000}, {"BRL", 100}, {"THB", 600}, {"RUB", 2000}, {"NGN", 8000}, {"USD", 200}};
    // The lower-case "idr" shows that the currency is matched without regard to case. For it the
    // first friend earns 300000 and the second half of that, 150000.
    for (const Case& c : cases) {
        // The login comes before SampleFriends because the amounts depend on the currency of the
        // account at that moment.
        LogInWith(c.currency);
        const auto friends = ZyGuideView_FriendRebate::SampleFriends();
        ASSERT_EQ(friends.size(), 3u);
        EXPECT_EQ(friends[0].coin, c.first) << c.currency;
        EXPECT_EQ(friends[1].coin, c.first / 2) << c.currency;
        EXPECT_EQ(friends[2].num, 100);
        // Sample ids are the prefix and a number counted from 0, so the third friend ends in 2.
        EXPECT_EQ(friends[2].userId, std::string(ZyGuideView_FriendRebate::kSampleIdPrefix) + "2");
    }
}

TEST_F(ZyInviteGuidesTest, TheOldInvitedGuideWaitsForATapThenLeadsFromTheInviteButtonToTheWithdrawButton) {
    ZyOldInvitedView* view = OpenOld();
    auto* guide = Common<ZyGuideView_OldInvited>(SceneCommonType::ZyGuideView_OldInvited);
    ASSERT_NE(guide, nullptr);
    // Thirty frames are ample for a timed step to have run; the index still being 0 shows that
    // this guide does not start by itself.
    Frames(30);
    // The opening text stays until the first tap.
    EXPECT_EQ(guide->guideIndex, 0);
    EXPECT_TRUE(Lifted(view->gameObject()).empty());
    guide->tapArea->Press();
    Frames(1);
    EXPECT_EQ(Lifted(view->gameObject()), (std::vector<std::string>{"InvitedBtn"}));
    EXPECT_TRUE(guide->guideHand->gameObject()->activeSelf());
    // Only the literal {0} takes the value: the cash of one invitation, then the advert count.
    EXPECT_NE(guide->guideText->text().find("R$0.50"), std::string::npos) << guide->guideText->text();
    guide->tapArea->Press();  // blocked until the invite button is pressed
    Frames(1);
    // The tap is ignored, so the index stays at the invite step instead of moving on to the
    // withdraw button.
    EXPECT_EQ(guide->guideIndex, 1);
    // Here the invite button moves the guide to its next step, where in the friend rebate guide
    // the same kind of press ends it.
    view->InvitedBtn->Press();
    Frames(1);
    EXPECT_EQ(Lifted(view->gameObject()), (std::vector<std::string>{"FriendBtn"}));
    // The number stands between the angle brackets of the text's markup; looking for them too
    // avoids a match with some other 20.
    EXPECT_NE(guide->guideText->text().find(">20<"), std::string::npos) << guide->guideText->text();
    // The withdraw button is raised two above the guide and the hand one higher still: with the
    // guide at 11 they are at 13 and 14.
    EXPECT_EQ(OrderOf(view->FriendBtn.Get()), guide->GuideOrder() + 2);
    EXPECT_EQ(OrderOf(guide->guideHand.Get()), guide->GuideOrder() + 3);
    // This last step does not block taps, so one elsewhere finishes the guide, without a press on
    // the withdraw button.
    guide->tapArea->Press();
    Frames(1);
    EXPECT_EQ(Common<ZyGuideView_OldInvited>(SceneCommonType::ZyGuideView_OldInvited), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(ZyGuideView_OldInvited::kDoneKey, 0), 1);
    EXPECT_TRUE(Lifted(view->gameObject()).empty());
}

}  // namespace
