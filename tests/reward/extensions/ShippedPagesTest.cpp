// The shipped view templates of the daily features open with every reference in place.
#include <gtest/gtest.h>

#include <string>

#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRecordView.h"
#include "reward/extensions/bonuspool/ZyBonusPoolRuleModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolView.h"
#include "reward/extensions/dailybonus/ZyDailyBonusView.h"
#include "reward/extensions/dailytask/ZyDailyTaskView.h"
#include "reward/core/SDKLanguageManager.h"
#include "reward/extensions/newcomer/NewcomerWelfareTaskItems.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskView.h"

namespace {

// Provides the UI root before any page is opened, and opens pages through the view manager so that
// the shipped templates are what gets tested.
class ShippedPagesTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
    }
    template <class T>
    T* Open(ExtendsSceneType scene) {
        SDKUIManager::Instance().ShowView(scene, nullptr);
        engine::GameObject* object = SDKUIManager::Instance().GetExtendsView(scene);
        // Gives nullptr if the page did not open or lacks the component; the tests assert on this
        // before reading its references.
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// Opens the pages one after another and leaves them open, since the task page is looked at again
// at the end. Data for a page is put into its model before the page opens, because the page builds
// its rows from it.
TEST_F(ShippedPagesTest, EveryDailyPageOpensWithItsReferences) {
    auto* pool = Open<ZyBonusPoolView>(ExtendsSceneType::BonusPool);
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->withdrawBtn.Get() && pool->todayCoin.Get() && pool->tomorrowAmount.Get() && pool->recordBtn.Get());
    auto* rule = Open<ZyBonusPoolRuleView>(ExtendsSceneType::BonusPoolRule);
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->bonusPoolRule2.Get() && rule->close.Get());
    auto* daily = Open<ZyDailyBonusView>(ExtendsSceneType::DailyBonus);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->otherRankText.size(), 3u);
    EXPECT_TRUE(daily->noviceObj.Get() && daily->bonusWithdrawBtn.Get() && daily->otherRankText[2].Get());
    // The envelope's light turns half a round in two seconds, and stops with the page.
    ASSERT_TRUE(daily->light.Get());
    // Sixty frames are one second, half of the two-second half turn: 180 / 2 = 90 degrees. A frame
    // is worth 1.5 degrees, so the tolerance of 2 allows for one frame more or less.
    Frames(60);
    EXPECT_NEAR(daily->light->localEulerAngles().z, 90.f, 2.f);
    QoData_DailyTask data;
    // A score of 15 is past the first step's 10 and at three quarters of the last step's 20. That
    // gives the open button on the first marker and the fill of 0.75 checked at the end.
    data.totalScore = 15;
    data.withdrawAmounts = {{10, 1, 0}, {20, 2, 0}};
    // A target of 3 with 1 done, which the row's title shows as (1/3).
    data.tasks = {{"spin", "Spin", 3, 1, 0.5, 0}};
    DailyTaskModel::Instance().commonData = data;
    auto* tasks = Open<ZyDailyTaskView>(ExtendsSceneType::DailyTask);
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->lineItem.Get() && tasks->taskItem.Get() && tasks->progress.Get());
    EXPECT_TRUE(tasks->taskItem.Get()->claimBtn.Get() && tasks->lineItem.Get()->btn.Get());
    auto* intro = Open<ZyNewcomerWelfareView>(ExtendsSceneType::NewcomerWelfare);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->withDrawBtn.Get() && intro->moneyTxt.Get());
    ZynewcomerTask programme;
    programme.duration = 7;
    programme.leftTime = std::to_string(5 * 86400);  // day 2
    // The third number of each task is its day: one task on day 1, two on day 2. The number just
    // before the title marks the invite task as already received.
    programme.taskList = {{1, 0, 1, "game_level", 1, 3, 0, "Spin", 0}, {1, 0, 2, "ad_num", 2, 1, 0, "Watch", 0},
                          {1, 0, 2, "invite", 3, 1, 1, "Invite", 0}};
    ZyNewcomerWelfareTaskModel::Instance().commonData = programme;
    // Progress is read from the local store and not from the task list. One ad watched meets the
    // target of 1, so that row shows 1/1 and can be collected.
    UserScoreStore::SetNewcomerWelfareData(UserScoreStore::NewcomerWelfareTaskType::ad_num, 1);
    auto* page = Open<ZyNewcomerWelfareTaskView>(ExtendsSceneType::NewcomerWelfareTask);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->bar.Get() && page->toastTxt.Get() && page->withDrawBtn.Get());
    // Seven tabs, the second selected; its two rows: one to get, one received.
    ASSERT_EQ(page->ItemBtns.size(), 7u);
    // Tabs count from 0, so day 2 is index 1.
    EXPECT_EQ(page->nowIndex, 1);
    EXPECT_TRUE(page->ItemBtns[1]->selectGo.Get()->activeSelf());
    EXPECT_FALSE(page->ItemBtns[0]->selectGo.Get()->activeSelf());
    // Day 2 has a reward waiting and gets the red point; nothing was stored for day 1's task with
    // its target of 3.
    EXPECT_TRUE(page->ItemBtns[1]->redPoint.Get()->activeSelf());
    EXPECT_FALSE(page->ItemBtns[0]->redPoint.Get()->activeSelf());
    ASSERT_EQ(page->Items.size(), 2u);
    auto* first = page->Items[0].go.Get()->transform();
    EXPECT_TRUE(first->Find("Get")->gameObject()->activeSelf());
    EXPECT_FALSE(first->Find("Go")->gameObject()->activeSelf());
    EXPECT_EQ(first->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "1/1");
    EXPECT_TRUE(page->Items[1].go.Get()->transform()->Find("Received")->gameObject()->activeSelf());
    // Choosing a day replaces the rows: the two of day 2 give way to the single one of day 1, so
    // rows fetched earlier must not be used after this.
    page->ItemBtns[0]->go.Get()->GetComponent<engine::Button>()->Press();  // an open day
    EXPECT_EQ(page->nowIndex, 0);
    ASSERT_EQ(page->Items.size(), 1u);
    // Index 4 is day 5, later than the current day 2, so the selection stays where it was.
    page->ItemBtns[4]->go.Get()->GetComponent<engine::Button>()->Press();  // locked: a toast only
    EXPECT_EQ(page->nowIndex, 0);
    EXPECT_TRUE(page->toast.Get()->activeSelf());
    Frames(2);
    // The page's rows and markers are copies of its templates with their own references.
    ASSERT_EQ(tasks->lineItemContent.Get()->childCount(), 3);
    auto* marker = tasks->lineItemContent.Get()->GetChild(1)->gameObject()->GetComponent<LineItem>();
    EXPECT_TRUE(marker->btn.Get()->gameObject()->activeSelf());  // 15 reached the first step
    EXPECT_EQ(marker->moneyText.Get()->text(), "10.00");
    // A copy must refer to its own button. If it kept the template's, every marker would act on
    // the same hidden one.
    EXPECT_NE(marker->btn.Get(), tasks->lineItem.Get()->btn.Get());
    ASSERT_EQ(tasks->taskItemContent.Get()->childCount(), 2);
    auto* row = tasks->taskItemContent.Get()->GetChild(1)->gameObject()->GetComponent<TaskItem>();
    EXPECT_EQ(row->taskTitle.Get()->text(), "Spin (1/3)");
    EXPECT_FLOAT_EQ(tasks->progress.Get()->fillAmount, 0.75f);
}

// Goes through the record model, which opens the page with the record it is given. The same entry
// is listed twice on purpose of the count: equal entries must still get a row each.
TEST_F(ShippedPagesTest, TheRecordPageListsEveryRecordUnderItsTemplateRowAndCloses) {
    ZyInvitationAdWithdrawRecord record;
    record.symbol = "$";
    ZyInvitationAdWithdrawRecord_beanList paid;
    paid.ctime = "2026-12-30 10:00:00";
    paid.amount = "1.5";
    paid.transferStatus = 2;
    record.beanList = {paid, paid};
    ZyBonusPoolRecordModel::Instance().Show(record, nullptr);
    engine::GameObject* object = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonusRecord);
    ASSERT_NE(object, nullptr);
    auto* page = object->GetComponent<ZyBonusPoolRecordView>();
    ASSERT_NE(page, nullptr);
    Frames(1);
    ASSERT_TRUE(page->close.Get() && page->RecordItem.Get() && page->RecordItemContent.Get());
    engine::Transform* content = page->RecordItemContent.Get();
    // The template row plus two records; the last child is the second record's row.
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_FALSE(content->GetChild(0)->gameObject()->activeSelf());  // the template row stays hidden
    engine::Transform* row = content->GetChild(2);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    // The amount arrives as the text 1.5 and is shown with a plus sign, the record's symbol and
    // two decimals. A transfer status of 2 reads as Paid.
    EXPECT_EQ(row->Find(ZyBonusPoolRecordView::kAmountName)->gameObject()->GetComponent<engine::Text>()->text(), "+$1.50");
    EXPECT_EQ(row->Find(ZyBonusPoolRecordView::kStatusName)->gameObject()->GetComponent<engine::Text>()->text(), "Paid");
    page->close.Get()->Press();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::DailyBonusRecord));
}

TEST_F(ShippedPagesTest, TheDailyPagesTextsAreInTheShippedLanguageTable) {
    // An empty text is how a missing key shows up here, and the failure message names the key. A
    // page's new text key is only covered once it is added to this list.
    for (std::string_view key :
         {ZyBonusPoolView::kTakenTipKey, ZyBonusPoolView::kMinAmountTipKey, ZyBonusPoolRuleView::kRuleKey,
          ZyBonusPoolRecordView::kReviewKey, ZyBonusPoolRecordView::kFailedKey, ZyBonusPoolRecordView::kPaidKey,
          ZyDailyBonusView::kRankKey, ZyDailyBonusView::kTodayLabelKey, ZyDailyBonusView::kNotClaimableKey,
          ZyNewcomerWelfareTaskView::kTimeLabelKey, ZyNewcomerWelfareTaskView::kDayLockedKey,
          ZyNewcomerWelfareTaskView::kBelowTargetKey, NewcomerWelfareTaskItemBtn::kDayFormatKey,
          ZyNewcomerWelfareEntrance::kDayTipKey, ZyNewcomerWelfareEntrance::kTaskTipKey})
        EXPECT_FALSE(SDKLanguageManager::Ins().GetTextByKey(key).empty()) << key;
}

}  // namespace
