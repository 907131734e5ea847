/*
 * Checks the newcomer programme: its state, its task counters, and the entrance and task page that
 * show them. The state goes from not started through running to over, and additions to the
 * counters are taken only while it runs. A config reply brings the remaining time and the tasks;
 * from these and the counters the entrance works out its tips and the page its tabs, rows and red
 * points. The page reads the config the task model already holds, so tests that need rows load it
 * and let frames pass before adding the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardNetTest.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"

namespace {

using engine::HttpTexts;
using Entrance = ZyNewcomerWelfareEntrance;
using Type = UserScoreStore::NewcomerWelfareTaskType;

// The tasks differ on purpose: 1 is finished by a counter of 5, 2 is already claimed, 3 and 4
// belong to day 2, and 5 has a target of zero on day 3. The currentLevel of task 4 becomes the
// invite counter.
constexpr const char* kTasks =
    R"([{"id":1,"day":1,"gameCode":"game_level","levels":5,"amount":0.5},)"
    R"({"id":2,"day":1,"gameCode":"ad_num","levels":2,"amount":0.25,"taked":1},)"
    R"({"id":3,"day":2,"gameCode":"game_level","levels":3,"amount":1},)"
    R"({"id":4,"day":2,"gameCode":"invite","levels":1,"amount":2,"currentLevel":1},)"
    R"({"id":5,"day":3,"gameCode":"spin","levels":0,"amount":9}])";

class ZyNewcomerWelfareTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.newcomer_task = 1;
        FrameConst::loginInfo()->accountDto.symbol = "$";
    }
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
    // The remaining time travels as text, which lets a test send an unreadable one; duration is
    // the length of the window in days.
    void ScriptTasks(const std::string& leftTime, int duration = 7) {
        fake->Script(HttpTexts::kGet, Url(ZyNewcomerWelfareTaskModel::kConfigPath),
                     Reply::Ok(R"({"status":0,"data":{"amount":1,"withdrawAmount":5,"leftTime":")" + leftTime +
                               R"(","duration":)" + std::to_string(duration) + R"(,"taskList":)" + kTasks + "}}"));
    }
    // The entrance gets its two child objects after AddComponent, so FlushUI must wait until this
    // has returned.
    Entrance* MakeEntrance() {
        auto* object = engine::GameObject::Create("Newcomer");
        day = engine::GameObject::Create("Day", object->transform());
        des = engine::GameObject::Create("Des", object->transform());
        auto* entrance = object->AddComponent<Entrance>();
        entrance->day = day;
        entrance->des = des;
        return entrance;
    }
    engine::GameObject* day = nullptr;
    engine::GameObject* des = nullptr;
};

TEST_F(ZyNewcomerWelfareTest, TheProgrammeRunsFromTheIntroductionToTheEndOfItsWindowAndCountsOnlyWhileRunning) {
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 4);  // not started: dropped
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::game_level), 0);
    // Adding the introduction view is enough to start the programme; no reply or press is needed.
    engine::GameObject::Create("Intro")->AddComponent<ZyNewcomerWelfareView>();
    EXPECT_EQ(Entrance::NewcomerWelfareGuide(), Entrance::kRunning);
    std::vector<int> told;
    ZyNewcomerWelfareTaskModel::NewcomerWelfareDataListener().Subscribe([&told](Type, int count) { told.push_back(count); });
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 4);
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::game_level), 4);
    EXPECT_EQ(told, std::vector<int>{4});

    ScriptTasks("2");  // two seconds left
    auto* entrance = MakeEntrance();
    entrance->FlushUI();
    Frames(2);
    EXPECT_TRUE(entrance->gameObject()->activeSelf());
    EXPECT_TRUE(ZyNewcomerWelfareModel::Instance().isStar);
    // 150 frames are about 2.5 s, enough to count down two seconds. Running out of time both hides
    // the entrance and moves the state to kOver.
    Frames(150);  // 0.5 s ticks
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
    EXPECT_EQ(Entrance::NewcomerWelfareGuide(), Entrance::kOver);
    UserScoreStore::AddNewcomerWelfareData(Type::game_level, 1);  // over: dropped
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::game_level), 4);
    ZyNewcomerWelfareModel::Instance().Show(Listener("intro"));  // only before the start
    EXPECT_EQ(heard, std::vector<std::string>{"intro:fail:"});
}

TEST_F(ZyNewcomerWelfareTest, StatusOneHundredEndsTheProgrammeAndAnUnreadableLeftTimeCountsAsNone) {
    Entrance::SetNewcomerWelfareGuide(Entrance::kRunning);
    // An unreadable time hides the entrance but must leave the state alone, or one bad reply would
    // also stop the counters.
    ScriptTasks("soon");
    auto* entrance = MakeEntrance();
    entrance->FlushUI();
    Frames(2);
    EXPECT_EQ(entrance->updateTime, 0);
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
    EXPECT_EQ(Entrance::NewcomerWelfareGuide(), Entrance::kRunning);  // not ended by a bad text
    // The text is taken as a whole or not at all: "12x" does not give 12, "1.5" does not give 1,
    // and a leading space spoils " 7".
    for (const char* text : {"", "12x", "1.5", " 7"}) {
        ZynewcomerTask task;
        task.leftTime = text;
        EXPECT_EQ(task.LeftSeconds(), 0) << text;
    }

    fake->ClearScripts();
    // Status 100 ends the programme without any countdown, and does so even when the caller passes
    // no callbacks.
    fake->Script(HttpTexts::kGet, Url(ZyNewcomerWelfareTaskModel::kConfigPath), Reply::Ok(R"({"status":100,"message":"over"})"));
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig(nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(Entrance::NewcomerWelfareGuide(), Entrance::kOver);
}

TEST_F(ZyNewcomerWelfareTest, DaysTabsRedPointsAndTipsFollowTheWindowAndTheCounters) {
    Entrance::SetNewcomerWelfareGuide(Entrance::kRunning);
    UserScoreStore::SetNewcomerWelfareData(Type::game_level, 5);
    // One second short of seven days: 604799 / 86400 gives 6 whole days left, and 7 - 6 makes this
    // day 1 of the window.
    ScriptTasks(std::to_string(7 * 86400 - 1));
    auto* entrance = MakeEntrance();
    entrance->FlushUI();
    Frames(2);
    EXPECT_EQ(entrance->dayCount, 6);  // whole days left: no day tip
    EXPECT_FALSE(day->activeSelf());
    EXPECT_EQ(UserScoreStore::GetNewcomerWelfareData(Type::invite), 1);  // follows the server
    // Day 1: the spins task (5 of 5) is ready; the advert task is claimed. Day 2 is not open yet.
    EXPECT_EQ(Entrance::TipSum(*entrance->task, 1), 0.5);
    // The sum takes finished, unclaimed tasks up to the given day: 0.5 from day 1, then 1 and 2
    // from day 2. The claimed 0.25 is left out.
    EXPECT_EQ(Entrance::TipSum(*entrance->task, 2), 0.5 + 1 + 2);
    EXPECT_TRUE(des->activeSelf());

    auto* page = engine::GameObject::Create("Page")->AddComponent<ZyNewcomerWelfareTaskView>();
    EXPECT_EQ(page->dayCount, 1);
    // State 0 marks the open day, 1 tomorrow and 2 the locked days.
    EXPECT_EQ(page->tabStates, (std::vector<int>{0, 1, 2, 2, 2, 2, 2}));
    // Day 2 has a red point before it opens, because both its tasks are finished: 5 of 3 levels
    // and 1 of 1 invitation.
    EXPECT_EQ(page->redPoints, (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(page->nowIndex, 0);
    // Task 2 is claimed but keeps its row.
    ASSERT_EQ(page->rows.size(), 2u);
    page->TabClick(2);  // locked
    EXPECT_EQ(page->nowIndex, 0);
    page->TabClick(1);  // tomorrow: its rows show but cannot be claimed
    EXPECT_EQ(page->nowIndex, 1);
    // An unchanged number of requests shows that the press was dropped before anything went to the
    // server.
    const std::size_t sent = fake->Sent().size();
    page->GetBtnClick(0);
    EXPECT_EQ(fake->Sent().size(), sent);

    ZynewcomerTask early;  // more time left than the window's days: no tab, no rows
    // Eight days left in a window of seven gives 7 - 8 = -1, a day outside the window.
    early.duration = 7;
    early.leftTime = std::to_string(8 * 86400);
    EXPECT_EQ(ZyNewcomerWelfareTaskView::DayCount(early), -1);

    fake->ClearScripts();
    // 259205 / 86400 gives 3 whole days, few enough for the day tip that stayed hidden at six. The
    // entrance follows the new config although the request was not its own.
    ScriptTasks(std::to_string(3 * 86400 + 5));
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig(nullptr, nullptr);
    Frames(2);
    EXPECT_TRUE(day->activeSelf());  // three whole days left
}

TEST_F(ZyNewcomerWelfareTest, AClaimRefusedByTheServerHidesTheLoadingViewAndReloads) {
    Entrance::SetNewcomerWelfareGuide(Entrance::kRunning);
    UserScoreStore::SetNewcomerWelfareData(Type::game_level, 5);
    ScriptTasks(std::to_string(6 * 86400));  // day 1 of 7
    ZyNewcomerWelfareTaskModel::Instance().ReqConfig(nullptr, nullptr);
    Frames(2);
    auto* page = engine::GameObject::Create("Page")->AddComponent<ZyNewcomerWelfareTaskView>();
    ASSERT_EQ(page->rows.size(), 2u);
    fake->Script(HttpTexts::kPost, Url(ZyNewcomerWelfareTaskModel::kClaimPath), Reply::Ok(R"({"status":3,"message":"no"})"));
    // Claims are sent by POST and configs by GET, so counting the GET requests counts the reloads.
    const auto configs = [this] {
        std::size_t count = 0;
        for (const auto& request : fake->Sent()) count += request.method == HttpTexts::kGet ? 1 : 0;
        return count;
    };
    const std::size_t before = configs();
    page->GetBtnClick(0);
    Frames(4);
    // The claim is second to last because the reload follows it. It carries the id of the task,
    // not the index of the row.
    EXPECT_EQ(fake->Sent()[fake->Sent().size() - 2].body, R"({"id":1})");
    EXPECT_EQ(configs(), before + 1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    // A refused claim leaves the row unclaimed, so it can be pressed again, as happens below.
    EXPECT_EQ(page->rows[0].taked, 0);

    fake->ClearScripts();
    ScriptTasks(std::to_string(6 * 86400));
    fake->Script(HttpTexts::kPost, Url(ZyNewcomerWelfareTaskModel::kClaimPath), Reply::Ok(R"({"status":0})"));
    page->GetBtnClick(0);
    Frames(2);
    EXPECT_EQ(page->rows[0].taked, 1);
    // With task 1 claimed too, day 1 has nothing left to collect and its red point goes out.
    EXPECT_FALSE(page->redPoints[0]);
}

TEST_F(ZyNewcomerWelfareTest, FillsNeverDivideByAZeroTargetAndTheWithdrawalNeedsTheTarget) {
    ZyNewcomerTaskItem item;
    item.gameCode = "game_level";
    // The programme is not started here: setting a counter, unlike adding to it, does not depend
    // on the state.
    UserScoreStore::SetNewcomerWelfareData(Type::game_level, 7);
    struct Case {
        int levels;
        float fill;
    } cases[] = {{0, 0}, {-2, 0}, {14, 0.5f}, {5, 1}};
    // With a count of 7, a target of 14 gives 0.5, and a target of 5 would give 1.4 but is capped
    // at 1. Zero and negative targets give an empty bar.
    for (const Case& c : cases) {
        item.levels = c.levels;
        EXPECT_FLOAT_EQ(ZyNewcomerWelfareTaskView::RowFill(item), c.fill) << c.levels;
    }
    ZynewcomerTask task;
    task.amount = 3;
    task.withdrawAmount = 0;
    EXPECT_EQ(ZyNewcomerWelfareTaskView::BalanceFill(task), 0);
    task.withdrawAmount = 6;
    EXPECT_FLOAT_EQ(ZyNewcomerWelfareTaskView::BalanceFill(task), 0.5f);

    auto* page = engine::GameObject::Create("Page")->AddComponent<ZyNewcomerWelfareTaskView>();
    page->task = task;
    EXPECT_FALSE(page->WithdrawClick().has_value());  // below the target
    // Reaching the target exactly, 6 of 6, is enough.
    page->task.amount = 6;
    const auto withdrawal = page->WithdrawClick();
    ASSERT_TRUE(withdrawal.has_value());
    EXPECT_EQ(withdrawal->type, ZyWithdrawType::newcomer_task);
    // After a successful withdrawal the same balance must not be offered a second time.
    page->OnWithdrawSuccess();
    EXPECT_FALSE(page->WithdrawClick().has_value());
}

}  // namespace
