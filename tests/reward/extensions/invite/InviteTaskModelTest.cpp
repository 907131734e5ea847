/*
 * Checks the invitation task model on two levels: the pure calculations on a filled-in record, and
 * the requests that fetch such records page by page. A good reply reaches the callback as parsed
 * data, while a failed one is logged and the callback stays silent. Show builds on the first page
 * and reports failure to its listener.
 */
#include "reward/extensions/invite/InviteTaskModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "reward/core/RewardNetTest.h"

namespace {

using engine::HttpTexts;

class InviteTaskModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static std::string Url() { return FrameConst::ServerHost() + std::string(InviteTaskModel::kInvitePath); }
};

TEST_F(InviteTaskModelTest, TheBarCountsTheFriendsBeyondTheWithdrawnTargets) {
    struct Case {
        int target, completed, taked;
        float fill;
        bool withdraw;
    };
    // Withdrawn targets are subtracted first: with target 5, 12 friends and 2 withdrawn, 12 - 10 =
    // 2 remain and 2 / 5 fills 0.4. With 15 friends, 5 remain, which fills the bar and allows a
    // withdrawal.
    const Case cases[] = {
        {5, 12, 2, 0.4f, false},
        {5, 15, 2, 1.f, true},
        {5, 15, 3, 0.f, false},
        {0, 7, 0, 0.f, false},   // no target: never withdrawable, not an endless fill
        {-2, 7, 1, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QoData_Invite info;
        info.inviteTarget = c.target;
        info.inviteCompleted = c.completed;
        info.taked = c.taked;
        EXPECT_FLOAT_EQ(InviteTaskModel::Progress(info), c.fill);
        EXPECT_EQ(InviteTaskModel::CanWithdraw(info), c.withdraw);
    }
}

TEST_F(InviteTaskModelTest, PagesArePostedWithTheirNumberAndSizeAndFailuresOnlyLog) {
    Script(HttpTexts::kPost, Url(),
           Reply::Ok(R"({"status":0,"data":{"inviteTarget":3,"friendInviteds":[{"userId":"9","games":[)"
                     R"({"title":"Watch","currentLevel":2,"levels":10}]}]}})"));
    std::vector<InviteFriendInfo> got;
    InviteTaskModel::GetInviteTaskInfo(2, [&got](const QoData_Invite& info) { got = info.friendInviteds; });
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].games.at(0).levels, 10);
    // The caller chooses the page number, while the size of 10 is the model's own.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body), (nlohmann::json{{"data", {{"pageNum", 2}, {"pageSize", 10}}}}));

    // A refusal, data of the wrong type and a lost connection must all end the same way.
    for (const Reply& reply : {Reply::Ok(R"({"status":4,"message":"busy"})"), Reply::Ok(R"({"status":0,"data":{"taked":"x"}})"),
                               Reply::Fail(engine::HttpErrorKind::Connect, "down")}) {
        Script(HttpTexts::kPost, Url(), reply);
        // A new capture per reply keeps an earlier failure's message from satisfying this check.
        engine::LogCapture log;
        bool called = false;
        InviteTaskModel::GetInviteTaskInfo(3, [&called](const QoData_Invite&) { called = true; });
        Frames(2);
        EXPECT_FALSE(called);
        EXPECT_TRUE(log.Contains(InviteTaskModel::kFailedLog));
    }
}

// After the failure no common data is kept.
TEST_F(InviteTaskModelTest, AFailedFirstPageKeepsThePageClosed) {
    Script(HttpTexts::kPost, Url(), Reply::Ok(R"({"status":2,"message":"no"})"));
    InviteTaskModel::Instance().Show(Listener("invite"));
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"invite:fail:"}));
    EXPECT_FALSE(InviteTaskModel::Instance().commonData.has_value());
}

}  // namespace
