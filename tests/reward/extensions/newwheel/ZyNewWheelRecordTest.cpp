/*
 * Checks how the wheel view uses withdrawal records: to point a hand at the record button and to
 * fill the record page. Opening the wheel requests records until the guide key is stored; a paid
 * one brings out the hand, and the reply is kept for the first click. That click uses the reply
 * up, later clicks ask for the wheel's own records, and the card currency leads to the card page
 * instead. The log of sent requests is not cleared between openings, so tests compare counts
 * before and after.
 */
#include "reward/extensions/newwheel/ZyNewWheelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/ZyExtendsEntrance.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/features/withdraw/ZyCreditCardView.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

constexpr const char* kWheel = R"({"status":0,"data":{"id":7,"wheelRewards":[{"id":11,"rate":0.5,"type":1}]}})";

// Each character becomes the status of one record, so "102" gives three records and a status can
// have only one digit.
std::string Records(const std::string& statuses) {
    std::string list;
    for (char status : statuses) {
        if (!list.empty()) list += ",";
        list += R"({"amount":"1","transferStatus":)" + std::string(1, status) + "}";
    }
    return R"({"status":0,"data":{"beanList":[)" + list + "]}}";
}

class ZyNewWheelRecordTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 1;
        ZyGameSceneConfig pacing;
        pacing.gameCode = "LuckyWheel";
        pacing.firstTimes = 1;
        pacing.levelMaxPerDay = -1;
        auto& configs = EnterSDKConfigManager::Instance();
        configs._zyEnterSdkConfig = ZyEnterSdkConfig{};
        configs.AdGameCodeConfigs[pacing.gameCode] = pacing;
        // A player with cash: the wheel's own guide stays away.
        ZyAdRebateCoinInfo score;
        score.coin = 2;
        UserScoreStore::scoreInfo() = score;
    }
    void ScriptRecords(const std::string& body) {
        fake->ClearScripts();
        Reply wheel;
        wheel.body = kWheel;
        fake->Script("GET", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath), wheel);
        Reply records;
        records.body = body;
        fake->Script("POST", RecordsUrl(), records);
    }
    // The latest matching request wins; if none was sent, the result is empty.
    std::string LastRecordBody() const {
        std::string body;
        for (const auto& request : fake->Sent())
            if (request.url == RecordsUrl()) body = request.body;
        return body;
    }
    static std::string RecordsUrl() { return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath); }
    static ZyNewWheelView* OpenWheel() {
        // Moving the last showing back to the earliest time lets a test open the wheel several
        // times in a row without waiting.
        ZyNewWheelModel::Instance().lastShowTime = ViewModelShared::kEarliestTime;
        ZyNewWheelModel::Instance().Show(nullptr);
        Frames(3);
        engine::GameObject* view = SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewLuckyWheel);
        // The result is null when the wheel was not shown, so callers check it before use.
        return view ? view->GetComponent<ZyNewWheelView>() : nullptr;
    }
};

TEST_F(ZyNewWheelRecordTest, TheWheelsEntranceReportsTheClickAndOpensIt) {
    ScriptRecords(Records(""));
    engine::GameObject* button = engine::GameObject::Create("Entrance");
    button->AddComponent<engine::Button>();
    // The scene type is set before the first frame and the press comes after it, so the entrance
    // knows its target when it is clicked.
    button->AddComponent<ZyExtendsEntrance>()->sceneType = ExtendsSceneType::NewLuckyWheel;
    Frames(1);
    button->GetComponent<engine::Button>()->Press();
    Frames(3);
    EXPECT_EQ(Reports("NewWheel_entrance_click").size(), 1u);
    EXPECT_NE(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::NewLuckyWheel), nullptr);
}

TEST_F(ZyNewWheelRecordTest, TheRecordButtonIsPointedAtOnceAWithdrawalWasPaidOutUntilItIsPressed) {
    struct Case {
        const char* statuses;
        bool hand;
    };
    // Only status 2 brings out the hand, and one such record is enough, even in last place. An
    // empty list shows no hand but is still kept as a reply.
    for (const Case& c : std::vector<Case>{{"015", false}, {"", false}, {"102", true}}) {
        SCOPED_TRACE(c.statuses);
        ScriptRecords(Records(c.statuses));
        ZyNewWheelView* view = OpenWheel();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->withdrawRecordGuideHand->activeSelf(), c.hand);
        ASSERT_TRUE(view->withdrawRecord.has_value());
        EXPECT_EQ(view->withdrawRecord->beanList.size(), std::string(c.statuses).size());
        // The hand depends on envelope and rebate withdrawals, not on the wheel's own, which the
        // record page asks for later.
        EXPECT_EQ(LastRecordBody(), ZyWithdrawUtils::RecordBody(std::vector<ZyWithdrawType>{
                                        ZyWithdrawType::new_user_envelope, ZyWithdrawType::ad_rebate}));
        EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
        // The button was not pressed, so the guide key is still missing and the next round asks
        // for records again. Closing the view makes that round build a new one.
        view->CloseView(false);
        Frames(1);
    }
    // The replies of the last case, "102", are still scripted, so the hand is out again.
    ZyNewWheelView* view = OpenWheel();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->withdrawRecordGuideHand->activeSelf());
    FrameConst::loginInfo()->accountDto.currency = "usd";  // the credit-card route: no record page
    view->recordBtn->Press();
    EXPECT_FALSE(view->withdrawRecordGuideHand->activeSelf());
    // The press itself stores the key, even on the card route where no record page opens.
    EXPECT_EQ(engine::Prefs::GetInt(ZyNewWheelView::kRecordGuideKey, 0), 1);
    view->CloseView(false);
    Frames(1);

    // Pointed at once: no more record requests for it.
    const std::size_t asked = SentTo(RecordsUrl());
    view = OpenWheel();
    ASSERT_NE(view, nullptr);
    // The equal count shows that the stored key stops the request itself and does not merely hide
    // the hand.
    EXPECT_EQ(SentTo(RecordsUrl()), asked);
    EXPECT_FALSE(view->withdrawRecordGuideHand->activeSelf());
}

TEST_F(ZyNewWheelRecordTest, TheRecordPageShowsTheKeptRecordsOnceThenTheWheelsOwn) {
    ScriptRecords(Records("2"));
    ZyNewWheelView* view = OpenWheel();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->withdrawRecord.has_value());
    const std::size_t asked = SentTo(RecordsUrl());
    view->OnRecordClick();
    Frames(1);
    EXPECT_EQ(SentTo(RecordsUrl()), asked);  // the kept reply, no new request
    EXPECT_NE(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonusRecord), nullptr);
    EXPECT_FALSE(view->withdrawRecord.has_value());
    // The page is removed so that the check after the second click can pass only on a new one.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::DailyBonusRecord);
    Frames(1);

    view->OnRecordClick();
    Frames(2);
    EXPECT_EQ(SentTo(RecordsUrl()), asked + 1);
    // With the kept reply gone, the click sends a request that names the wheel's own type alone.
    EXPECT_EQ(LastRecordBody(), ZyWithdrawUtils::RecordBody(std::vector<ZyWithdrawType>{ZyWithdrawType::new_lucky_wheel}));
    EXPECT_NE(SDKUIManager::Instance().GetExtendsView(ExtendsSceneType::DailyBonusRecord), nullptr);
}

TEST_F(ZyNewWheelRecordTest, TheCreditCardCurrencyInAnyCaseOpensTheCardPage) {
    // With the guide already done, opening the wheel asks for no records and has no reply to keep.
    engine::Prefs::SetInt(ZyNewWheelView::kRecordGuideKey, 1);
    ScriptRecords(Records(""));
    ZyNewWheelView* view = OpenWheel();
    ASSERT_NE(view, nullptr);
    const std::string card = FrameConst::PayServerHost() + std::string(ZyCreditCardView::kCardPath);
    // The currency changes after the view was opened and still takes effect, because it is read at
    // the click.
    FrameConst::loginInfo()->accountDto.currency = "usd";
    view->OnRecordClick();
    Frames(1);
    EXPECT_EQ(SentTo(card), 1u);
    // A locked view drops the click before the card request goes out, so the count stays at 1.
    view->isLockView = true;  // locked: nothing
    view->OnRecordClick();
    Frames(1);
    EXPECT_EQ(SentTo(card), 1u);
}

}  // namespace
