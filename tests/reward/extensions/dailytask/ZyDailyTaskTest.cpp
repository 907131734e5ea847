/*
 * Tests the daily task page: the progress bar over the withdrawal steps, the state of each step,
 * the task rows and the loading of the page's data. A claimed row adds its amount to the page's
 * score, and the score decides which steps can be withdrawn. Steps and rows are tested on
 * components created directly, while the model and the guide run through scripted requests.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"
#include "reward/extensions/dailytask/DailyTaskModel.h"
#include "reward/extensions/dailytask/ZyDailyTaskGuideView.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"

namespace {

using engine::HttpTexts;

// Numbers the steps from 1 in list order, so the step at index 1 has id 2. All start with status
// 0, not yet reached.
std::vector<WithdrawAmount> Steps(std::vector<double> amounts) {
    std::vector<WithdrawAmount> steps;
    int id = 1;
    for (double amount : amounts) steps.push_back({amount, id++, 0});
    return steps;
}

class ZyDailyTaskTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
};

// With n steps, each reached step adds 1/n, and the next one adds the part of its span already
// covered. The span begins at the step before it in the list, or at 0 for the first: a score of 5
// with steps 10 and 20 gives 5/10 of one half, 0.25. For 10, 5, 20 and a score of 15 the last span
// runs from 5 to 20, so 10/15 of a third is added.
TEST_F(ZyDailyTaskTest, TheProgressFillGivesEachStepAnEqualShare) {
    struct Case {
        double score;
        std::vector<double> steps;
        float fill;
    } cases[] = {
        {0, {10}, 0},
        {10, {10}, 1},                // exactly the amount counts as reached
        {30, {10, 20, 40}, 5.f / 6},  // 1/3 + 1/3 + (30 - 20) / (40 - 20) x 1/3
        {5, {10, 20}, 0.25f},
        {5, {}, 0},                   // no steps
        {15, {10, 10, 20}, 2.f / 3 + 1.f / 6},
        {15, {10, 5, 20}, 2.f / 3 + 2.f / 9},  // reached steps count whole whatever their order
        {-5, {-1}, 0},                // a span of 0 or below fills nothing, never divides by it
        {100, {10, 20}, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZyDailyTaskView::ProgressFill(c.score, Steps(c.steps)), c.fill) << c.score;
}

TEST_F(ZyDailyTaskTest, StepsTurnWithdrawableWhenReachedAndWithdrawnAfterASuccess) {
    auto* view = engine::GameObject::Create("Page")->AddComponent<ZyDailyTaskView>();
    view->taskInfo.totalScore = 20;
    view->taskInfo.withdrawType = "pix";
    view->taskInfo.withdrawAmounts = Steps({10, 20, 40});
    // Moves each step whose amount is within the score from status 0 to 1. A score of 20 reaches
    // the steps 10 and 20, and 40 stays at 0.
    view->UpdateProgress();
    std::vector<int> states;
    for (const auto& step : view->taskInfo.withdrawAmounts) states.push_back(step.status);
    EXPECT_EQ(states, (std::vector<int>{1, 1, 0}));
    // A step that is not reached gives no withdrawal and no report; the one report expected at the
    // end belongs to the step of 20.
    EXPECT_FALSE(view->OnWithdrawClick(view->taskInfo.withdrawAmounts[2]).has_value());
    const auto withdrawal = view->OnWithdrawClick(view->taskInfo.withdrawAmounts[1]);
    ASSERT_TRUE(withdrawal.has_value());
    EXPECT_EQ(withdrawal->id, 2);
    EXPECT_EQ(withdrawal->type, ZyWithdrawType::daily_task);
    EXPECT_EQ(withdrawal->withdrawType, "pix");
    // Finds the step by its id and not by its position: id 2 is the entry at index 1.
    view->OnWithdrawSuccess(2);
    EXPECT_EQ(view->taskInfo.withdrawAmounts[1].status, 2);  // never back to 1
    EXPECT_EQ(Reports(SDKExtendsReportEvent::daily_task_withdraw_click),
              (std::vector<nlohmann::json>{{{"amount", "20.00"}, {"id", "2"}}}));
}

// A claimed task stays claimed whatever its level. Otherwise the level decides: below the required
// number the row sends the player on, and at or above it, as with 9 of 3, it can be claimed.
TEST_F(ZyDailyTaskTest, ARowIsClaimedGoOrClaimableAndAClaimAddsItsAmountToTheScore) {
    using S = TaskItem::State;
    struct Case {
        int current, levels, taked;
        S state;
    } cases[] = {{3, 3, 1, S::Claimed}, {1, 3, 0, S::Go}, {3, 3, 0, S::Claim}, {9, 3, 0, S::Claim}};
    for (const Case& c : cases) {
        TaskInfo task;
        task.currentLevel = c.current;
        task.levels = c.levels;
        task.taked = c.taked;
        EXPECT_EQ(TaskItem::StateOf(task), c.state);
    }
    auto* view = engine::GameObject::Create("Page")->AddComponent<ZyDailyTaskView>();
    view->taskInfo.totalScore = 5;
    view->taskInfo.withdrawAmounts = Steps({10});
    auto* row = engine::GameObject::Create("Row")->AddComponent<TaskItem>();
    // The row is given its page, because a successful claim has to raise that page's score. The
    // values are code, name, level reached, levels needed, amount and the claimed mark.
    row->ShowContent(view, {"spin", "Spin", 3, 3, 5, 0});
    // The request itself succeeds but the status inside the reply is 4, so a claim must be judged
    // by that status and not by the arrival of a reply.
    Script(HttpTexts::kPost, Url(DailyTaskModel::kClaimPath), Reply::Ok(R"({"status":4})"));
    row->OnClaimClick();
    Frames(2);
    EXPECT_EQ(row->info.taked, 0);  // refused: the row stays claimable
    Script(HttpTexts::kPost, Url(DailyTaskModel::kClaimPath), Reply::Ok(R"({"status":0})"));
    row->OnClaimClick();
    Frames(2);
    EXPECT_EQ(row->info.taked, 1);
    // The claim's amount of 5 lifts the score from 5 to 10, and the steps are updated with it, so
    // the step of 10 becomes withdrawable at once.
    EXPECT_EQ(view->taskInfo.totalScore, 10);
    EXPECT_EQ(view->taskInfo.withdrawAmounts[0].status, 1);
    EXPECT_EQ(fake->Sent().back().body, R"({"data":{"gameCode":"spin"}})");
    // A code with quotes stays one text member of the body.
    row->ShowContent(view, {R"(x","admin":"1)", "Odd", 1, 1, 0, 0});
    row->OnClaimClick();
    Frames(2);
    const auto body = nlohmann::json::parse(fake->Sent().back().body);
    // Put into the body without escaping, this code would have added a second member named admin.
    // One member holding the whole text shows that the quotes were escaped.
    EXPECT_EQ(body["data"].size(), 1u);
    EXPECT_EQ(body["data"]["gameCode"], R"(x","admin":"1)");
}

TEST_F(ZyDailyTaskTest, TheModelReadsATextScoreAndFailsOnARefusal) {
    Script(HttpTexts::kPost, Url(DailyTaskModel::kTaskPath), Reply::Ok(R"({"status":0,"data":{"totalScore":"12.5","remainDays":3}})"));
    DailyTaskModel::Instance().Show(Listener("task"));
    Frames(2);
    EXPECT_EQ(std::any_cast<QoData_DailyTask>(DailyTaskModel::Instance().commonData).totalScore, 12.5);
    // The model is shared, so the data of the first reply must go; otherwise the final check could
    // not tell a stored bad reply from the old value.
    DailyTaskModel::Instance().commonData.reset();
    // An open view would make the second Show fail before any request, and the test would then
    // pass without reading the bad score.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyTask);
    Frames(1);
    heard.clear();
    // A score that is not a number fails the whole reply: the caller is told and nothing is
    // stored.
    Script(HttpTexts::kPost, Url(DailyTaskModel::kTaskPath), Reply::Ok(R"({"status":0,"data":{"totalScore":"lots"}})"));
    DailyTaskModel::Instance().Show(Listener("bad"));
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"bad:fail:"});
    EXPECT_FALSE(DailyTaskModel::Instance().commonData.has_value());
}

}  // namespace

namespace {

TEST_F(ZyDailyTaskTest, TheGuideIsAlwaysRefusedAndItsButtonOpensTheTasksUnlessLocked) {
    // Turns on the daily task switch itself, so the refusal that follows cannot be blamed on the
    // feature being off.
    GameScenesMap all;
    all.daily_task = 1;
    FrameConst::loginInfo()->configDto.gameScenesMap = all;
    DailyTaskModel::Instance().ShowGuideView(Listener("guide"));  // its switch is always off
    EXPECT_EQ(heard, std::vector<std::string>{"guide:fail:"});
    Script(HttpTexts::kPost, Url(DailyTaskModel::kTaskPath), Reply::Ok(R"({"status":0,"data":{}})"));
    // The guide cannot be opened through the model, so its component is created directly to test
    // the button.
    auto* guide = engine::GameObject::Create("Guide")->AddComponent<ZyDailyTaskGuideView>();
    guide->isLockView = true;
    guide->OnBtnClick();
    EXPECT_EQ(SentTo(Url(DailyTaskModel::kTaskPath)), 0u);
    guide->isLockView = false;
    guide->OnBtnClick();
    Frames(2);
    // Counted after the frames have run, one request also proves that the locked click had not
    // left another one waiting to be sent.
    EXPECT_EQ(SentTo(Url(DailyTaskModel::kTaskPath)), 1u);
}

}  // namespace
