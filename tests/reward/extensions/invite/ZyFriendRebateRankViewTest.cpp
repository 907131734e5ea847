/*
 * Opens the leaderboard page through its model and checks how rows are drawn and when further
 * pages are fetched. Each test scripts the first page, opens the view, then alternates between
 * scripting the next reply, moving the scroll to its bottom and running frames. Paging is judged
 * by the number of requests to the rank URL, the rows held in inviteInfo and the names shown. A
 * reply has to be scripted before the scroll reaches the bottom, because that position is what
 * triggers the request.
 */
#include "reward/extensions/invite/ZyFriendRebateRankView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/invite/ZyFriendRebateModel.h"

namespace {

using engine::HttpTexts;

class ZyFriendRebateRankViewTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    // Ids count up from first while the numbers fall from 100 - first, so the rows come ranked.
    // Rows(1, 4) gives u1 to u4 with 99, 98, 97 and 96.
    static std::string Rows(int first, int count) {
        std::string out = "[";
        for (int i = 0; i < count; ++i)
            out += std::string(i ? "," : "") + R"({"userId":"u)" + std::to_string(first + i) + R"(","num":)" +
                   std::to_string(100 - first - i) + "}";
        return R"({"status":0,"data":)" + out + "]}";
    }
    void Page(Reply reply) { Script(HttpTexts::kGet, FrameConst::ServerHost() + std::string(FriendRebateTexts::kRankPath), reply); }
    // Returns null when the page did not open; callers that need a clear failure assert on it.
    ZyFriendRebateRankView* Open(int firstRows) {
        Page(Reply::Ok(Rows(1, firstRows)));
        ZyFriendRebateRankModel::Instance().Show(Listener("rank"));
        Frames(2);
        engine::GameObject* page = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::FriendRebateRank);
        return page ? page->GetComponent<ZyFriendRebateRankView>() : nullptr;
    }
    // The shown rows, by name, in order.
    static std::vector<std::string> Names(ZyFriendRebateRankView* view) {
        std::vector<std::string> out;
        // Inactive children are skipped because the list's parent also holds a child that is not a
        // shown row.
        for (engine::Transform* row : view->itemParent->children())
            if (row->gameObject()->activeSelf()) out.push_back(row->Find("Name")->GetComponent<engine::Text>()->text());
        return out;
    }
    static void AtBottom(ZyFriendRebateRankView* view) { view->scroll->SetVerticalNormalizedPosition(0.f); }
    std::size_t RankRequests() const { return SentTo(FrameConst::ServerHost() + std::string(FriendRebateTexts::kRankPath)); }
};

TEST_F(ZyFriendRebateRankViewTest, TheTopThreeWearBadgesAndTheRestTheirRank) {
    ZyFriendRebateRankView* view = Open(4);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Names(view), (std::vector<std::string>{"u1", "u2", "u3", "u4"}));
    struct Case {
        int row;
        const char* badge;
    };
    for (const Case& c : {Case{0, "First"}, Case{1, "Second"}, Case{2, "Third"}, Case{3, "Rank"}}) {
        SCOPED_TRACE(c.row);
        // Child 0 is not a ranked row, so row n is child n + 1.
        engine::Transform* row = view->itemParent->children()[c.row + 1];
        for (const char* name : {"First", "Second", "Third", "Rank"})
            EXPECT_EQ(row->Find(name)->gameObject()->activeSelf(), std::string(name) == c.badge) << name;
    }
    EXPECT_EQ(view->itemParent->children()[4]->Find("Rank")->GetComponent<engine::Text>()->text(), "4");
    EXPECT_EQ(view->itemParent->children()[4]->Find("Count")->GetComponent<engine::Text>()->text(), "96");
}

TEST_F(ZyFriendRebateRankViewTest, AShortFirstPageNeverPagesAndPagingStopsAtFiftyRows) {
    // Nineteen rows are one short of the page size of 20, so staying at the bottom for 180 frames
    // sends nothing more.
    ZyFriendRebateRankView* view = Open(19);
    AtBottom(view);
    Frames(180);
    EXPECT_EQ(RankRequests(), 1u);

    // The view goes away with its page, so the pointer is dropped before the page is destroyed.
    view = nullptr;
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::FriendRebateRank);
    Frames(1);
    view = Open(20);
    for (int page = 0; page < 3; ++page) {
        // The passes offer u21 to u40, u41 to u60 and u61 to u80. The last batch is never fetched,
        // because 60 rows already end the paging.
        Page(Reply::Ok(Rows(21 + 20 * page, 20)));
        AtBottom(view);
        Frames(70);
    }
    EXPECT_EQ(view->inviteInfo.size(), 60u);  // 20, 40, then 60 stops it: above 49
    Frames(180);
    EXPECT_EQ(RankRequests(), 4u);  // the short first page's, then a first page and two more
}

TEST_F(ZyFriendRebateRankViewTest, AShortPageAddsItsOwnRowsAndTheNextPageFollowsThem) {
    ZyFriendRebateRankView* view = Open(20);
    Page(Reply::Ok(Rows(21, 5)));
    AtBottom(view);
    Frames(70);
    // A short later page does not end the paging as a short first page does: after 20 + 5 rows the
    // next request still goes out and brings 3 more, 28 in total.
    Page(Reply::Ok(Rows(26, 3)));
    AtBottom(view);
    Frames(70);
    const std::vector<std::string> names = Names(view);
    ASSERT_EQ(names.size(), 28u);
    // Index 20 is the first row after the opening page, so the new rows are appended without a gap
    // or a repeat.
    EXPECT_EQ(names[20], "u21");
    EXPECT_EQ(names.back(), "u28");
    EXPECT_EQ(view->itemParent->children().back()->gameObject()->name(), "rank_28");
}

TEST_F(ZyFriendRebateRankViewTest, OnePageIsAskedAtATimeAndAFailedOneIsAskedAgain) {
    ZyFriendRebateRankView* view = Open(20);
    // Three seconds are 180 frames at 1/60 s, so the 200 frames below cover the whole wait and the
    // arrival of the answer.
    Page(Reply::Ok(Rows(21, 20)).AfterSeconds(3));
    AtBottom(view);
    Frames(200);  // the answer takes 3 s: the list stays at its bottom meanwhile
    EXPECT_EQ(RankRequests(), 2u);
    Page(Reply::Fail(engine::HttpErrorKind::Connect, "down"));
    Frames(70);  // the answer grows the list, which leaves its bottom
    EXPECT_EQ(RankRequests(), 2u);
    AtBottom(view);  // back at the bottom the next page (3) is asked at once; it fails
    Frames(30);
    // A failed page leaves both the rows and pageIndex as they were, which is why the next try
    // asks for page 3 again.
    EXPECT_EQ(view->inviteInfo.size(), 40u);
    EXPECT_EQ(RankRequests(), 3u);
    EXPECT_EQ(view->pageIndex, 2);
    // An empty page is a valid reply with status 0, yet the view logs it as an error.
    Page(Reply::Ok(R"({"status":0,"data":[]})"));
    engine::LogCapture log;
    AtBottom(view);
    Frames(70);
    EXPECT_TRUE(log.Contains(ZyFriendRebateRankView::kEmptyPageLog, engine::LogLevel::Error));
    EXPECT_NE(fake->Sent().back().url.find("pageNum=3"), std::string::npos);
}

}  // namespace
