/*
 * Opens the invitation task page on scripted data and checks its progress bar, friend paging, row
 * measuring, credit card button and guide, and also the entrances that lead to the invitation
 * pages. Friend() and Invite() build the reply, and Open() scripts it, shows the page through the
 * model and returns the view. The numbers given to Invite() decide what a test sees: target,
 * completed and taked drive the bar and the buttons, while the friend count and the first friend's
 * games drive the list. Closing a page is followed by a frame before the next one is opened.
 */
#include "reward/extensions/invite/ZyInviteTaskView.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/core/ZyExtendsEntrance.h"
#include "reward/extensions/invite/InviteViewTest.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/extensions/invite/ZyOldInvitedModel.h"
#include "reward/features/guides/ZyGuideViews.h"

namespace {

using engine::HttpTexts;

// The friends' games are the daily tasks' rows.
static_assert(std::is_same_v<decltype(InviteFriendInfo::games)::value_type, TaskInfo>);

// The games all stand at level 3 of 10, so a row's progress text reads 3/10.
std::string Friend(int id, int games) {
    std::string list = "[";
    for (int g = 0; g < games; ++g)
        list += std::string(g ? "," : "") + R"({"title":"game)" + std::to_string(g) + R"(","currentLevel":3,"levels":10})";
    return R"({"userId":"u)" + std::to_string(id) + R"(","games":)" + list + "]}";
}

// firstGames applies to friend 0 alone and the others get one game each, because the tests vary
// just the first row.
std::string Invite(int target, int completed, int taked, int friends, int firstGames = 1) {
    std::string list = "[";
    for (int i = 0; i < friends; ++i) list += std::string(i ? "," : "") + Friend(i, i == 0 ? firstGames : 1);
    return R"({"inviteTarget":)" + std::to_string(target) + R"(,"inviteCompleted":)" + std::to_string(completed) +
           R"(,"taked":)" + std::to_string(taked) + R"(,"canTakeNum":1,"award":{"amount":5,"coinRuleName":"pix"},)" +
           R"("friendInviteds":)" + list + "]}";
}

class ZyInviteTaskViewTest : public invitetest::InviteViewTest {
protected:
    // Returns null if the page did not open. Three frames are run, which is still too few for the
    // delayed list of a measured row.
    ZyInviteTaskView* Open(const std::string& data) {
        Script(HttpTexts::kPost, Url(InviteTaskModel::kInvitePath), Reply::Ok(Envelope(data)));
        InviteTaskModel::Instance().Show(Listener("invite"));
        Frames(3);
        return Page<ZyInviteTaskView>(ExtendsSceneType::InviteTask);
    }
};

TEST_F(ZyInviteTaskViewTest, TheBarFillsTowardsTheNextWithdrawalAndAWithdrawalStartsItAgain) {
    // Withdrawals already taken use up their share of the invitations: 12 - 2 x 5 leaves 2 of 5,
    // so the bar stands at 0.4.
    ZyInviteTaskView* view = Open(Invite(5, 12, 2, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->slider->fillAmount, 0.4f);
    EXPECT_FALSE(view->isCanWithDraw);
    EXPECT_EQ(view->withdrawImg->sprite, view->sprite_withdraw_grey);
    EXPECT_EQ(view->inviteReward->text(), "R$5.00");
    view->OnWithDraw();  // not full: nothing opens
    Frames(1);
    EXPECT_EQ(SDKUIManager::Instance().GetCommonView(SceneCommonType::Withdraw), nullptr);

    view->CloseView();
    Frames(1);
    // 15 - 2 x 5 leaves 5 of 5: the bar is full and the withdrawal opens up.
    view = Open(Invite(5, 15, 2, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->slider->fillAmount, 1.f);
    EXPECT_EQ(view->withdrawImg->sprite, view->sprite_withdraw);
    // A reference into the model's own data, so the change below is made in the model and not in a
    // copy.
    auto& data = std::any_cast<QoData_Invite&>(InviteTaskModel::Instance().commonData);
    data.taked += 1;  // as the withdrawal's success does
    view->UpdateView(data);
    // With taked at 3, 15 - 3 x 5 leaves nothing, so the bar starts again from empty.
    EXPECT_FLOAT_EQ(view->slider->fillAmount, 0.f);
    EXPECT_FALSE(view->isCanWithDraw);

    view->CloseView();
    Frames(1);
    view = Open(Invite(0, 15, 0, 1));  // a target of zero can never be reached
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->slider->fillAmount, 0.f);
    EXPECT_FALSE(view->isCanWithDraw);
}

TEST_F(ZyInviteTaskViewTest, APageOfTenKeepsPagingAndLaterPagesJoinTheList) {
    // Nine friends are one short of a full page, so no further page is expected; ten are enough to
    // expect one.
    ZyInviteTaskView* view = Open(Invite(5, 1, 0, 9));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_hasNextPage);
    view->CloseView();
    Frames(1);
    view = Open(Invite(5, 1, 0, 10));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_hasNextPage);
    EXPECT_EQ(view->scrollGridVertical->cellCount(), 10);
    // The second page brings four friends, making 14, and being short it also ends the paging.
    Script(HttpTexts::kPost, Url(InviteTaskModel::kInvitePath), Reply::Ok(Envelope(Invite(5, 1, 0, 4))));
    view->SetNextPage();
    Frames(2);
    EXPECT_NE(fake->Sent().back().body.find(R"("pageNum":2)"), std::string::npos);
    EXPECT_EQ(view->inviteds.size(), 14u);
    EXPECT_EQ(view->scrollGridVertical->cellCount(), 14);
    EXPECT_FALSE(view->_hasNextPage);
}

TEST_F(ZyInviteTaskViewTest, AFirstFriendWithManyGamesIsMeasuredOnAFilledRow) {
    // Four games for the first friend is the smallest count tried here that takes the measuring
    // path; the three games at the end of this test use the template directly.
    ZyInviteTaskView* view = Open(Invite(5, 1, 0, 2, 4));
    ASSERT_NE(view, nullptr);
    engine::GameObject* measured = view->scrollGridVertical->tempCell.Get();
    ASSERT_NE(measured, nullptr);
    // The measured cell is a separate object and not the template. It is parked at x = 10000, away
    // from the list.
    EXPECT_NE(measured, view->InviteItem.Get());
    const auto* rect = dynamic_cast<engine::RectTransform*>(measured->transform());
    EXPECT_EQ(rect->anchoredPosition().x, 10000.f);
    // The list stays empty until the measuring is done, so a caller cannot count on cells right
    // after opening. The 15 frames below are 0.25 s, just over the two waits.
    EXPECT_EQ(view->scrollGridVertical->cellCount(), 0);
    Frames(15);  // 0.1 s, then 0.1 s more
    EXPECT_EQ(view->scrollGridVertical->cellCount(), 2);
    // Each game is one line: its title and its progress.
    auto* row = view->scrollGridVertical->cellList()[0]->GetComponent<InviteItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->task_content->childCount(), 5);  // the template and four games
    // Child 0 is the template, so child 4 is the fourth game.
    EXPECT_EQ(row->task_content->GetChild(4)->Find("Progress")->GetComponent<engine::Text>()->text(), "3/10");
    row->avatar_btn->Press();
    EXPECT_EQ(view->userIdText->text(), "u0");
    EXPECT_TRUE(view->userIdBg->activeSelf());

    view->CloseView();
    Frames(1);
    // One game fewer: the template itself serves as the measured cell and both rows are there
    // without the extra wait.
    view = Open(Invite(5, 1, 0, 2, 3));
    EXPECT_EQ(view->scrollGridVertical->tempCell.Get(), view->InviteItem.Get());
    EXPECT_EQ(view->scrollGridVertical->cellCount(), 2);
}

TEST_F(ZyInviteTaskViewTest, TheCreditCardButtonFollowsAWithdrawalInTheCardCurrencyAndItsHintShowsOnce) {
    LogInWith("usd");
    // Nothing has been withdrawn yet, so the button stays hidden even though the currency fits.
    ZyInviteTaskView* view = Open(Invite(5, 1, 0, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->creditCardBtn->gameObject()->activeSelf());
    view->CloseView();
    Frames(1);
    // The taked value of 1 is what brings the button out.
    view = Open(Invite(5, 6, 1, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->creditCardBtn->gameObject()->activeSelf());
    // The stored 1 records that the hint has been shown.
    EXPECT_EQ(engine::Prefs::GetInt(ZyInviteTaskView::kCreditGuideKey, 0), 1);
    EXPECT_NE(SDKUIManager::Instance().GetCommonView(SceneCommonType::GuideView_ButtonClick), nullptr);
}

}  // namespace

namespace {

// Presses an entrance for each scene and expects one click report under its own name and one
// request to its own path. No reply is scripted, as the test ends at the request.
TEST_F(ZyInviteTaskViewTest, TheGenericEntrancesOpenTheInvitationPages) {
    struct Case {
        ExtendsSceneType scene;
        const char* clicked;
        std::string_view path;
    } cases[] = {
        {ExtendsSceneType::InviteTask, "invite_entrance_click", InviteTaskModel::kInvitePath},
        {ExtendsSceneType::FriendRebate, "friend_rebate_entrance_click", FriendRebateTexts::kInfoPath},
        {ExtendsSceneType::OldInvited, "OldInvited_entrance_click", ZyOldInvitedModel::kConfigPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        engine::GameObject* button = engine::GameObject::Create("Entrance");
        // The entrance shares its object with the button, whose press it has to react to.
        button->AddComponent<engine::Button>();
        auto* entrance = button->AddComponent<ZyExtendsEntrance>();
        entrance->sceneType = c.scene;
        // Gives the new components a frame before the press.
        Frames(1);
        button->GetComponent<engine::Button>()->Press();
        Frames(1);
        EXPECT_EQ(Reports(c.clicked).size(), 1u);
        EXPECT_EQ(SentTo(Url(c.path)), 1u);
    }
}

}  // namespace

namespace {

TEST_F(ZyInviteTaskViewTest, TheInviteGuideRaisesTheInviteButtonUntilTheButtonIsPressed) {
    ZyInviteTaskView* view = Open(Invite(5, 1, 0, 1));
    ASSERT_NE(view, nullptr);
    // The guide is started by hand here, so the test does not depend on when the page would start
    // it.
    view->StartGuide();
    EXPECT_TRUE(view->guideView->activeSelf());
    EXPECT_EQ(view->guideTarget.Get(), view->inviteBtn->gameObject());
    const auto* canvas = view->inviteBtn->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    // One above the page's own canvas, so the button is sorted in front of the page while the
    // guide runs.
    EXPECT_EQ(canvas->sortingOrder, view->GetComponent<engine::Canvas>()->sortingOrder + 1);
    view->inviteBtn->Press();
    // The press ends the guide and drops the sorting override, which puts the button back into the
    // page's normal order.
    EXPECT_FALSE(view->isGuideing);
    EXPECT_FALSE(view->guideView->activeSelf());
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(CountOf(PlatformUtilAndroid::kInviteMethod), 1u);  // the share starts all the same
}

}  // namespace
