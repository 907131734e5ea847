/*
 * Opens the rebate page on scripted data and follows it through claiming, the countdown, friend
 * paging, the invite share and the pages reached from it. The fixture prepares the login and the
 * guide flag, and Open() scripts the information reply before asking the model to show the page.
 * From there the tests press buttons or call the view's methods, run frames for the replies, and
 * read the widgets back. First loads, reloads and later friend pages share one URL, so a test has
 * to script the next reply before the step that triggers it.
 */
#include "reward/extensions/invite/ZyFriendRebateView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/HtmlColor.h"
#include "engine/ui/Shadow.h"
#include "reward/core/PlatformUtil.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/invite/FriendRebateItem.h"
#include "reward/extensions/invite/InviteTexts.h"
#include "reward/extensions/invite/InviteViewTest.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"
#include "reward/features/guides/ZyGuideView_FriendRebate.h"

namespace {

using engine::HttpTexts;
using namespace FriendRebateTexts;

// A recognisable value, so that the share test can search the log for it.
constexpr const char* kInviteCode = "INV7731";

// Builds a friend list with ids counting up from first and num equal to the position. Friends(1,
// 2) gives f1 with 0 and f2 with 1; a count of 0 gives an empty array.
std::string Friends(int first, int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += std::string(i ? "," : "") + R"({"coin":0.5,"num":)" + std::to_string(i) + R"(,"userId":"f)" +
               std::to_string(first + i) + R"("})";
    return out + "]";
}

// std::to_string writes a double with six decimals, so 1.5 becomes 1.500000, which is still a
// valid JSON number. The invite amount is fixed at 1, which keeps the friend button usable
// whatever the ad amount is.
std::string Rebate(double adCoin, bool adTaken, int timeLeft = 100, int friends = 2) {
    return R"({"adCoin":)" + std::to_string(adCoin) + R"(,"adCoinTake":)" + (adTaken ? "true" : "false") +
           R"(,"inviteCoin":1,"invitedUserNum":7,"timeLeft":)" + std::to_string(timeLeft) +
           R"(,"invitedAdRebates":)" + Friends(1, friends) + "}";
}

class ZyFriendRebateViewTest : public invitetest::InviteViewTest {
protected:
    void SetUp() override {
        InviteViewTest::SetUp();
        FrameConst::loginInfo()->accountDto.inviteCode = kInviteCode;
        engine::Prefs::SetInt(ZyGuideView_FriendRebate::kDoneKey, 1);  // the guide has its own test
    }
    // Gives null when the page is not there, so the tests assert on the result before using it.
    ZyFriendRebateView* Open(const std::string& rebate) {
        Script(HttpTexts::kGet, Url(kInfoPath), Reply::Ok(Envelope(rebate)));
        ZyFriendRebateModel::Instance().Show(Listener("rebate"));
        Frames(2);
        return Page<ZyFriendRebateView>(ExtendsSceneType::FriendRebate);
    }
    // The user ids of the shown friend rows, in order.
    static std::vector<std::string> Rows(ZyFriendRebateView* view) {
        std::vector<std::string> out;
        // Inactive children are left out, so that just the rows a player would see are counted.
        for (engine::Transform* row : view->ItemP->children())
            if (row->gameObject()->activeSelf()) out.push_back(row->Find("Id")->GetComponent<engine::Text>()->text());
        return out;
    }
    // The button must have the outline child with its component; neither lookup is checked for
    // null.
    static engine::Color OutlineOf(engine::Button* button) {
        return button->transform()->Find(std::string(InviteTexts::kOutlineChild))->GetComponent<engine::Outline>()->effectColor;
    }
};

TEST_F(ZyFriendRebateViewTest, AClaimButtonWorksOnlyForAnUnclaimedAmountAboveZero) {
    // The cases are nothing earned, 1.5 waiting to be claimed, and 1.5 already claimed. Only the
    // middle one may be pressed.
    struct Case {
        double adCoin;
        bool taken;
        bool usable;
    } cases[] = {{0, false, false}, {1.5, false, true}, {1.5, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adCoin);
        ZyFriendRebateView* view = Open(Rebate(c.adCoin, c.taken));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->AdBtn->interactable, c.usable);
        const engine::Color colour =
            engine::ParseHtmlColor(c.usable ? InviteTexts::kActiveOutline : InviteTexts::kInactiveOutline);
        EXPECT_FLOAT_EQ(OutlineOf(view->AdBtn.Get()).r, colour.r);
        // The text for today and the countdown exclude each other: claiming swaps the first for
        // the second.
        EXPECT_EQ(view->TodayTxt->gameObject()->activeSelf(), !c.taken);
        EXPECT_EQ(view->CountDown->gameObject()->activeSelf(), c.taken);
        EXPECT_TRUE(view->FriendBtn->interactable);  // inviteCoin 1, not taken
        view->CloseBtnOnClick();
        Frames(1);
    }
}

TEST_F(ZyFriendRebateViewTest, TheCountdownTicksEverySecondAndReloadsTheFirstPageOnceAtZero) {
    // Ten friends make a full page, without which the drag below would not be a fair test of
    // paging. The ad coin is already taken, so the countdown is visible.
    ZyFriendRebateView* view = Open(Rebate(1, true, 3, 10));
    ASSERT_NE(view, nullptr);
    // The display starts one second above timeLeft: 3 shows as 4 here, and 50 shows as 51 after
    // the reload.
    EXPECT_EQ(view->CountDown->text(), "00:00:04");
    // A drag to the bottom fetches page 2; the model now remembers it.
    Script(HttpTexts::kGet, Url(kInfoPath), Reply::Ok(Envelope(Rebate(1, true, 3, 10))));
    view->ScrollRectControl->OnBottom();
    Frames(2);
    // _friendsPage is the page to ask next, so it stands at 3 once page 2 has arrived.
    EXPECT_EQ(view->_friendsPage, 3);
    // The delay of half a second keeps zero on screen long enough to be read. Four rounds of 61
    // frames end at about 4.1 s, while the answer to a reload sent at about 4 s arrives near 4.5
    // s.
    Script(HttpTexts::kGet, Url(kInfoPath), Reply::Ok(Envelope(Rebate(2, false, 50, 10))).AfterSeconds(0.5));
    const std::size_t before = SentTo(Url(kInfoPath));
    std::vector<std::string> shown;
    for (int second = 0; second < 4; ++second) {
        Frames(61);  // a second of 1/60 s frames, with room for rounding
        shown.push_back(view->CountDown->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    // Takes the clock past the delayed answer, but by less than a second, so the new countdown
    // still shows its first value.
    Frames(40);
    EXPECT_EQ(SentTo(Url(kInfoPath)), before + 1);
    // The reload asks the first page, not the last one paged, and the next drag asks the second.
    EXPECT_NE(LastUrl().find("pageNum=1&"), std::string::npos);
    // Twenty friends were listed after the drag; ten now means that the reload replaced the list
    // and did not append to it.
    EXPECT_EQ(Rows(view).size(), 10u);
    EXPECT_EQ(view->CountDown->text(), "00:00:51");
    EXPECT_TRUE(view->AdBtn->interactable);
    // More than two further seconds pass with the new countdown running, enough to expose a reload
    // that repeats.
    Frames(130);
    EXPECT_EQ(SentTo(Url(kInfoPath)), before + 1);  // once
    view->ScrollRectControl->OnBottom();
    Frames(2);
    EXPECT_NE(LastUrl().find("pageNum=2&"), std::string::npos);
}

TEST_F(ZyFriendRebateViewTest, TimesShowHoursMinutesAndSecondsWithHoursWrappingAtSixty) {
    // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. 216000 is exactly 60 hours, which wraps to
    // 00. The short form leaves the hours out, so 125 reads 02:05.
    struct Case {
        int time;
        bool isShort;
        const char* text;
    } cases[] = {{3725, false, "01:02:05"}, {216000, false, "00:00:00"}, {125, true, "02:05"}, {0, false, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(ZyFriendRebateView::TimeText(c.time, c.isShort), c.text) << c.time;
}

TEST_F(ZyFriendRebateViewTest, FriendPagesFollowWhileAPageIsFull) {
    ZyFriendRebateView* view = Open(Rebate(1, false, 100, 2));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), (std::vector<std::string>{FriendRebateItem::IdText("f1"), FriendRebateItem::IdText("f2")}));
    // Ten friends fill a page and promise another; nine do not.
    struct Case {
        int friends;
        bool more;
    } cases[] = {{10, true}, {9, false}};
    int page = 2;
    for (const Case& c : cases) {
        Script(HttpTexts::kGet, Url(kInfoPath), Reply::Ok(Envelope(Rebate(1, false, 100, c.friends))));
        view->SetNextPage();
        Frames(2);
        EXPECT_NE(LastUrl().find("pageNum=" + std::to_string(page++) + "&"), std::string::npos);
        EXPECT_EQ(view->_hasNextPage, c.more) << c.friends;
    }
    // Two friends from opening, then ten, then nine.
    EXPECT_EQ(Rows(view).size(), 21u);
    const std::size_t sent = fake->Sent().size();
    view->SetNextPage();  // no further page: nothing is asked
    Frames(2);
    EXPECT_EQ(fake->Sent().size(), sent);
}

TEST_F(ZyFriendRebateViewTest, AClaimShowsTheRewardSetsTheScoreAndClosesTheButton) {
    ZyFriendRebateView* view = Open(Rebate(1.5, false));
    ASSERT_NE(view, nullptr);
    Script(HttpTexts::kPost, Url(kClaimPath), Reply::Ok(Envelope(R"({"addCoin":1.5,"coin":12})")));
    view->AdBtn->Press();
    Frames(2);
    // The claim is still the last request sent, so the changes checked below come from its answer
    // and not from loading the information again.
    EXPECT_NE(fake->Sent().back().body.find(R"("coinType":"ad_coin")"), std::string::npos);
    EXPECT_FALSE(view->AdBtn->interactable);
    EXPECT_TRUE(view->CountDown->gameObject()->activeSelf());
    EXPECT_FALSE(view->TodayTxt->gameObject()->activeSelf());
    EXPECT_NE(SDKUIManager::Instance().GetCommonView(SceneCommonType::RewardView), nullptr);
    // The score of 12 from the reply is shown with two decimals.
    EXPECT_EQ(view->DiamondTxt->text(), "12.00");  // the score listener

    // Replaces the reply for the same path with a refusal, this time for the other button.
    Script(HttpTexts::kPost, Url(kClaimPath), Reply::Ok(Envelope("{}", 3)));
    view->FriendBtn->Press();
    Frames(2);
    EXPECT_TRUE(view->FriendBtn->interactable);  // a refused claim leaves the button usable
}

TEST_F(ZyFriendRebateViewTest, TheInviteShareReportsWhateverItsAnswerAndTheSecondaryPagesOpen) {
    ZyFriendRebateView* view = Open(Rebate(1, false));
    ASSERT_NE(view, nullptr);
    engine::LogCapture log;
    view->InvitedBtn->Press();
    ASSERT_EQ(CountOf(PlatformUtilAndroid::kInviteMethod), 1u);
    // The host reports a failed share, and still the click is reported once and the loading page
    // is gone.
    Answer("failed");
    EXPECT_FALSE(log.Contains(kInviteCode));  // the share carries it; no log line does
    EXPECT_EQ(Reports(SDKExtendsReportEvent::invite_click).size(), 1u);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));

    view->RuleBtn->Press();
    Frames(1);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::FriendRebateRule));
    // One row of each kind, to show that the operate value picks the label.
    Script(HttpTexts::kGet, Url(kRecordPath),
           Reply::Ok(Envelope(R"({"coinRecordList":[{"changeCoin":0.25,"ctime":"t1","operate":"ad_coin"},)"
                              R"({"changeCoin":1,"ctime":"t2","operate":"invite_coin"}]})")));
    view->RecordBtn->Press();
    Frames(2);
    auto* history = Page<ZyFriendRebateRecordView>(ExtendsSceneType::FriendRebateRecord);
    ASSERT_NE(history, nullptr);
    std::vector<std::string> kinds, amounts;
    for (engine::Transform* row : history->RecordItemContent->children()) {
        // Inactive children are not history rows and would add false entries to both lists.
        if (!row->gameObject()->activeSelf()) continue;
        kinds.push_back(row->Find("Kind")->GetComponent<engine::Text>()->text());
        amounts.push_back(row->Find("Amount")->GetComponent<engine::Text>()->text());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{std::string(ZyFriendRebateRecordView::kAdKind),
                                               std::string(ZyFriendRebateRecordView::kInviteKind)}));
    // Amounts carry a plus sign and two decimals, even for a whole number such as 1.
    EXPECT_EQ(amounts, (std::vector<std::string>{"+0.25", "+1.00"}));
    EXPECT_EQ(Reports(SDKExtendsReportEvent::friend_rebate_record_click).size(), 1u);
}

}  // namespace
