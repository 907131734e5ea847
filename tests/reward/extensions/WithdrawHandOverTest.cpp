// The cash pages hand their withdrawal to the withdrawal view; its success step runs on the page
// that asked, and on nothing once that page is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolView.h"
#include "reward/extensions/dailybonus/ZyDailyBonusModel.h"
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;

// Scripts one accepting answer for the withdrawal path and counts the raises of both models in
// told. The pages of both tests post to that same path, so a request is told apart by its body
// alone.
class WithdrawHandOverTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        // The credit-card currency sends the withdrawal straight away, without a form.
        FrameConst::loginInfo()->accountDto.currency = "USD";
        Script(HttpTexts::kPost, FrameConst::ServerHost() + std::string(ZyWithdrawUtils::kWithdrawPath),
               Reply::Ok(R"({"status":0,"data":{}})"));
        // Both models raise into the same counter, so told says how often something was raised,
        // not by which model.
        ZyBonusPoolModel::infoSyncListener().Subscribe([this](const ZyAdRebateCoinInfo&) { ++told; });
        ZyDailyBonusModel::infoSyncListener().Subscribe([this](const ZyDailyBonusConfigModel&) { ++told; });
    }
    // Needs at least one request in the fake: back() on an empty list is undefined, so assert on
    // Sent() first.
    nlohmann::json LastBody() const { return nlohmann::json::parse(fake->Sent().back().body); }
    int told = 0;
};

struct Page {
    const char* name;
    std::string type;
    double amount;
    // Makes the page (started on the next frame); click asks for the withdrawal; done reads the
    // page's success step.
    std::function<engine::Behaviour*()> make;
    // Casts to the real view class without a check, so it may be given just the pointer that make
    // of the same row returned.
    std::function<void(engine::Behaviour*)> click;
    std::function<bool(engine::Behaviour*)> done;
    int tells;  // infoSyncListener raises of the success step
};

// Building the table touches no model; the setup runs when make is called. The models are shared
// instances, so a make that fills one overwrites the data of the page before.
std::vector<Page> Pages() {
    return {
        {"bonus pool", "bonus_pool", 3,
         [] {
             // The expected amount comes from these numbers: a bonus of 300 at a rate of 100 gives
             // 3, above the minimum of 1.
             ZyAdRebateCoinInfo info;
             info.yesterdayBonus = 300;
             info.rate = 100;
             info.minAmount = 1;
             ZyBonusPoolModel::Instance().commonData = info;
             return engine::GameObject::Create("Pool")->AddComponent<ZyBonusPoolView>();
         },
         [](engine::Behaviour* p) { static_cast<ZyBonusPoolView*>(p)->OnWithdrawClick(); },
         [](engine::Behaviour* p) { return static_cast<ZyBonusPoolView*>(p)->adRebateCoinInfo.take == 1; }, 1},
        {"daily bonus", "daily_bonus", 2,
         [] {
             // isTakeEnvelope is 1, so the envelope counts as taken already and the daily bonus is
             // what remains; 2 is above the minimum of 1.
             ZyDailyBonusConfigModel config;
             config.isTakeEnvelope = 1;
             config.dailyBonusAmount = 2;
             config.minWithdrawAmount = 1;
             ZyDailyBonusModel::Instance().commonData = config;
             return engine::GameObject::Create("Daily")->AddComponent<ZyDailyBonusView>();
         },
         [](engine::Behaviour* p) { static_cast<ZyDailyBonusView*>(p)->OnWithdrawClick(); },
         [](engine::Behaviour* p) { return static_cast<ZyDailyBonusView*>(p)->configModel.isTakeBonus == 1; }, 1},
        {"new-user envelope", "new_user_envelope", 0.5,
         [] {
             // isTakeEnvelope is not set here, because the success step turns it to 1 and the test
             // first checks that this has not happened yet.
             ZyDailyBonusConfigModel config;
             config.newUserEnvelopeAmount = 0.5;
             ZyDailyBonusModel::Instance().commonData = config;
             // Has to hold a value beforehand: done looks for it to be gone, which would prove
             // nothing had it been missing from the start.
             ZyPointsMallModel::Instance().newUserAmount = ZyNewUserAmount{};
             return engine::GameObject::Create("Daily")->AddComponent<ZyDailyBonusView>();
         },
         [](engine::Behaviour* p) { static_cast<ZyDailyBonusView*>(p)->OnNoviceWithdrawClick(); },
         [](engine::Behaviour* p) {
             // The points mall stops offering the envelope too.
             return static_cast<ZyDailyBonusView*>(p)->configModel.isTakeEnvelope == 1 &&
                    !ZyPointsMallModel::Instance().newUserAmount;
         },
         1},
        {"daily task", "daily_task", 5,
         [] {
             // The first step starts at status 1 and moves to 2 on success; the second starts at 0
             // and has to stay there, which shows that just the withdrawn step changes.
             auto* view = engine::GameObject::Create("Tasks")->AddComponent<ZyDailyTaskView>();
             view->taskInfo.totalScore = 6;
             view->taskInfo.withdrawAmounts = {{5, 3, 1}, {10, 4, 0}};
             return view;
         },
         [](engine::Behaviour* p) {
             auto* view = static_cast<ZyDailyTaskView*>(p);
             view->OnWithdrawClick(view->taskInfo.withdrawAmounts[0]);
         },
         [](engine::Behaviour* p) {
             const auto& steps = static_cast<ZyDailyTaskView*>(p)->taskInfo.withdrawAmounts;
             return steps[0].status == 2 && steps[1].status == 0;
         },
         0},
        {"newcomer welfare", "newcomer_task", 10,
         [] {
             auto* view = engine::GameObject::Create("Newcomer")->AddComponent<ZyNewcomerWelfareTaskView>();
             view->task.amount = 10;
             view->task.withdrawAmount = 10;
             return view;
         },
         [](engine::Behaviour* p) { static_cast<ZyNewcomerWelfareTaskView*>(p)->WithdrawClick(); },
         [](engine::Behaviour* p) { return static_cast<ZyNewcomerWelfareTaskView*>(p)->task.withdraw == 1; }, 0},
    };
}

TEST_F(WithdrawHandOverTest, EachPageSendsItsWithdrawalAndRunsItsSuccessStepWhenAccepted) {
    for (const Page& page : Pages()) {
        told = 0;
        engine::Behaviour* view = page.make();
        Frames(1);
        page.click(view);
        EXPECT_FALSE(page.done(view)) << page.name;  // nothing before the answer
        Frames(90);
        ASSERT_FALSE(fake->Sent().empty()) << page.name;
        EXPECT_EQ(LastBody()["type"], page.type) << page.name;
        EXPECT_DOUBLE_EQ(LastBody()["amount"].get<double>(), page.amount) << page.name;
        EXPECT_TRUE(page.done(view)) << page.name;
        EXPECT_EQ(told, page.tells) << page.name;
        // Closing the page and clearing the requests keeps the rounds apart: otherwise an old
        // request could satisfy the check for the next page.
        engine::Destroy(view->gameObject());
        Frames(1);
        fake->ClearSent();
    }
}

// The page may not be read after Destroy, so done is not asked here and told is the visible trace.
// For rows whose tells is 0, the test is that the frames run through with the page gone.
TEST_F(WithdrawHandOverTest, AnAnswerArrivingAfterThePageClosedTouchesNothing) {
    for (const Page& page : Pages()) {
        told = 0;
        engine::Behaviour* view = page.make();
        Frames(1);
        page.click(view);
        // No frame runs between the click and this call, so the page is closed before the answer
        // is handled.
        engine::Destroy(view->gameObject());
        Frames(90);
        EXPECT_FALSE(fake->Sent().empty()) << page.name;  // the withdrawal itself still went out
        EXPECT_EQ(told, 0) << page.name;
        fake->ClearSent();
    }
}

}  // namespace
