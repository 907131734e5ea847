/*
 * Opens the points mall's record page and rules page through their real views and checks what a
 * player would see and press. The view layouts are written as JSON assets and a registry maps page
 * types to them; the model's Show call then makes the manager build the page, and the test reads
 * it back from the manager by type. Pages are examined one frame after Show. The assets, the UI
 * root object and the login all have to be in place before a model is asked to show anything.
 */
#include "reward/extensions/mall/ZyMallPages.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyMallRecordModels.h"

namespace {

// The numbers tie a page type to its layout: 16 is the record page and 17 the rules page, so these
// must agree with ExtendsSceneType or Page() finds no view.
constexpr const char* kRegistry =
    R"({"uiConfig": [{"type": 16, "view": "views/Record"}, {"type": 17, "view": "views/Rule"}]})";
// The row under "content" serves as the template that is copied for the entries, and its four text
// children are found by name, so renaming a child breaks TextAt.
constexpr const char* kRecordView = R"({"name": "Record",
  "components": [{"type": "Canvas"}, {"type": "ZyPointsMallRecordView"}],
  "children": [{"name": "close", "components": [{"type": "Button"}]},
               {"name": "content", "children": [{"name": "row", "children": [
                   {"name": "time", "components": [{"type": "Text"}]},
                   {"name": "amount", "components": [{"type": "Text"}]},
                   {"name": "status", "components": [{"type": "Text"}]},
                   {"name": "source", "components": [{"type": "Text"}]}]}]}]})";
constexpr const char* kRuleView = R"({"name": "Rule", "components": [{"type": "Canvas"}, {"type": "ZyPointsMallRuleView"}],
  "children": [{"name": "close", "components": [{"type": "Button"}]}]})";

class ZyMallPagesTest : public rewardtest::RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("views/Record.json", kRecordView);
        assets.Write("views/Rule.json", kRuleView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        GameScenesMap switches;
        // The rules page refuses to open while this switch is off, so the login must carry it.
        switches.ad_rebate = 1;
        LogIn(switches);
    }
    static engine::GameObject* Page(ExtendsSceneType type) { return SDKUIManager::Instance().GetExtendsView(type); }
    static engine::Text* TextAt(engine::Transform* row, const char* name) {
        return row->Find(name)->gameObject()->GetComponent<engine::Text>();
    }
    static void Click(engine::GameObject* page, const char* name) {
        page->transform()->Find(name)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    foundationtest::TempAssets assets;
};

TEST_F(ZyMallPagesTest, TheRecordPageHasOneRowPerEntryColouredByItsStatus) {
    ZyInvitationAdWithdrawRecord record;
    record.symbol = "R$";
    record.beanList.resize(2);
    record.beanList[0].amount = "5.00";
    record.beanList[0].ctime = "2021-03-05";
    record.beanList[0].withdrawType = "goods";
    record.beanList[0].transferStatus = 2;
    record.beanList[1].amount = "1.00";
    record.beanList[1].transferStatus = 3;
    ZyPointsMallRecordModel::Instance().Show(record, nullptr);
    // Lets one frame pass, so the rows are built before they are counted.
    Frames(1);
    engine::GameObject* page = Page(ExtendsSceneType::PointsMallRecord);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Reports("Points_Mall_record_page_show").size(), 1u);
    engine::Transform* content = page->transform()->Find("content");
    // Two entries give three children, because the template stays in the list as child 0, hidden;
    // the entries' rows therefore start at index 1.
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_FALSE(content->GetChild(0)->gameObject()->activeSelf());  // the template
    engine::Transform* paid = content->GetChild(1);
    EXPECT_EQ(TextAt(paid, "amount")->text(), "R$5.00");
    EXPECT_EQ(TextAt(paid, "time")->text(), "2021-03-05");
    // Status 2 is paid and status 3 is failed. Comparing the green channel is enough as long as
    // the two colours differ in it.
    EXPECT_EQ(TextAt(paid, "status")->color.g, ZyPointsMallRecordModel::kPaidColor.g);
    EXPECT_EQ(TextAt(content->GetChild(2), "status")->color.g, ZyPointsMallRecordModel::kFailedColor.g);
    Click(page, "close");
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMallRecord));
}

TEST_F(ZyMallPagesTest, TheRulesPageReportsAndClosesUnlessLocked) {
    ZyPointsMallRuleViewModel::Instance().Show(nullptr);
    Frames(1);
    engine::GameObject* page = Page(ExtendsSceneType::PointsMallRule);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Reports("Points_Mall_rule_page_show").size(), 1u);
    // A locked view swallows the press on close, so the same page object is still there to be
    // unlocked and closed by the second press.
    page->GetComponent<ZyPointsMallRuleView>()->isLockView = true;
    Click(page, "close");
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMallRule));
    page->GetComponent<ZyPointsMallRuleView>()->isLockView = false;
    Click(page, "close");
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMallRule));
}

}  // namespace
