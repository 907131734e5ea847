/*
 * Runs the bonus pool's model, countdown, entrance button and page against scripted HTTP replies
 * and a clock the tests set. A reply reaches the model through its configuration request; the
 * entrance and the page then work out from it whether yesterday's bonus can be withdrawn, which
 * decides between a countdown and a waiting bonus. The login's switch block and the views opened
 * through SDKUIManager are shared state, so sign-in and the view assets have to be in place before
 * anything is created. Requests and timers advance only when a test runs frames, which is why most
 * expectations follow a call to Frames.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/TimeMgr.h"
#include "reward/extensions/bonuspool/DailyCountdown.h"
#include "reward/extensions/bonuspool/ZyBonusPoolEntrance.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/bonuspool/ZyBonusPoolView.h"
#include "reward/extensions/core/SDKExtendsReportEvent.h"

namespace {

using engine::HttpTexts;

// The view path has to match the asset written in SetUp as views/Pool.json, and the row's type is
// the one under which PoolShown finds the page.
constexpr const char* kRegistry = R"({"uiConfig": [{"type": 20, "view": "views/Pool"}]})";
constexpr const char* kView = R"({"name": "Pool", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";
// 2021-03-06 23:00:00 UTC.
constexpr std::int64_t kLateEvening = 1614988800 + 23 * 3600;

// Every test starts signed in, with the pool switched on and both views loadable, so a test only
// has to script the reply it needs.
class ZyBonusPoolTest : public rewardtest::RewardNetTest {
protected:
    // The base fixture is set up first. The login must exist before its switches are written,
    // because loginInfo() is dereferenced directly.
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Pool.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        // With Balance at 1 the entrance is visible and its button works; the test of the balance
        // switch below moves it to 2 and to 0.
        FrameConst::loginInfo()->configDto.gameScenesMap.bonus_pool = 1;
        FrameConst::loginInfo()->configDto.gameScenesMap.Balance = 1;
        FrameConst::loginInfo()->accountDto.symbol = "R$";
    }
    static std::string Url() { return FrameConst::ServerHost() + std::string(ZyBonusPoolModel::kConfigPath); }
    void ScriptConfig(const std::string& data) {
        // The data is pasted in as raw JSON inside a reply of status 0, so it has to be a complete
        // JSON value.
        Script(HttpTexts::kGet, Url(), Reply::Ok(R"({"status":0,"data":)" + data + "}"));
    }
    // The rate of 100 and the minimum of 1 are fixed here, so a bonus of 100 is the least that can
    // be withdrawn: 50 gives 0.5 and 500 gives 5. The bonus must be finite, since std::to_string
    // would otherwise write a word that is not JSON.
    static std::string Data(double yesterday, int take, std::int64_t curTime, int isLocalZone = 0) {
        return R"({"coin":3,"todayBonus":500,"minAmount":1,"rate":100,"yesterdayBonus":)" + std::to_string(yesterday) +
               R"(,"take":)" + std::to_string(take) + R"(,"curTime":)" + std::to_string(curTime) +
               R"(,"isLocalZone":)" + std::to_string(isLocalZone) + "}";
    }
    // An entrance with its button, bonus text and countdown text in its frame.
    ZyBonusPoolEntrance* MakeEntrance() {
        auto* object = engine::GameObject::Create("Entrance");
        // The object stays inactive while it is put together, so that the entrance becomes active
        // with both of its text fields already set.
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        // The countdown text sits inside the frame and the bonus text outside it, so hiding the
        // frame takes away the countdown and leaves the bonus alone.
        auto* frame = engine::GameObject::Create("Frame", object->transform());
        timeText = engine::GameObject::Create("Time", frame->transform())->AddComponent<engine::Text>();
        bonusText = engine::GameObject::Create("Bonus", object->transform())->AddComponent<engine::Text>();
        auto* entrance = object->AddComponent<ZyBonusPoolEntrance>();
        entrance->timeTex = timeText;
        entrance->bonusTxt = bonusText;
        object->SetActive(true);
        return entrance;
    }
    static bool PoolShown() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::BonusPool); }
    // Reads the frame's own flag through the parent of the countdown text, so MakeEntrance must
    // have run first.
    bool FrameShown() const { return timeText->transform()->parent()->gameObject()->activeSelf(); }

    foundationtest::TempAssets assets;
    engine::Text* timeText = nullptr;
    engine::Text* bonusText = nullptr;
};

TEST_F(ZyBonusPoolTest, WithdrawableNeedsAPositiveRateAndAFiniteCashAmountReachingTheMinimum) {
    // Several rows are built so that one condition alone can refuse them. With a bonus of 0 and a
    // minimum of 0 the cash does reach the minimum, so the missing bonus decides. With a rate of
    // -5 the cash counts as 0, not -40, which is above the minimum of -1, so the rate itself
    // decides.
    struct Case {
        double yesterday;
        int take;
        int rate;
        double minAmount;
        bool withdrawable;
        double cash;
    } cases[] = {
        {200, 0, 100, 2, true, 2},     // exactly the minimum
        {199, 0, 100, 2, false, 1.99},
        {200, 1, 100, 1, false, 2},    // taken already
        {0, 0, 100, 0, false, 0},      // nothing earned
        {200, 0, 0, 0, false, 0},      // a zero rate never divides
        {200, 0, -5, -1, false, 0},    // nor a negative one
        {std::numeric_limits<double>::infinity(), 0, 100, 1, false, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        ZyAdRebateCoinInfo info;
        info.yesterdayBonus = c.yesterday;
        info.take = c.take;
        info.rate = c.rate;
        info.minAmount = c.minAmount;
        EXPECT_EQ(ZyBonusPoolModel::IsWithdrawable(info), c.withdrawable) << c.yesterday << " / " << c.rate;
        EXPECT_EQ(ZyBonusPoolModel::CashOf(c.yesterday, c.rate), c.cash);
    }
}

TEST_F(ZyBonusPoolTest, TheCountdownRunsToTheNextMidnightOfTheServerDayInItsZone) {
    // The server clock stands at 23:00 UTC, one hour before midnight. Without the local zone flag
    // an offset of 7200 changes nothing and 3600 remain. With the flag it is already 01:00 there,
    // which leaves 23 hours or 82800 seconds, while five hours west it is 18:00 and six hours
    // remain.
    struct Case {
        int isLocalZone;
        int offsetSeconds;
        double toMidnight;
    } cases[] = {{0, 0, 3600}, {0, 7200, 3600}, {1, 7200, 82800}, {1, -3600 * 5, 5 * 3600 + 3600}};
    for (const Case& c : cases) {
        clock->SetOffsetSeconds(c.offsetSeconds);
        TimeMgr::Instance().SyncTime(kLateEvening);
        EXPECT_DOUBLE_EQ(DailyCountdown::SecondsToMidnight(c.isLocalZone), c.toMidnight) << c.offsetSeconds;
    }
    // Fractions of a second are cut off, not rounded, so 3599.9 does not show a full hour, and a
    // negative span shows as zero.
    EXPECT_EQ(DailyCountdown::FormatSpan(3599.9), "00:59:59");
    EXPECT_EQ(DailyCountdown::FormatSpan(-3), "00:00:00");
}

TEST_F(ZyBonusPoolTest, TheEntranceCountsDownWhileNothingIsWithdrawableAndOpensThePageOnceAtMidnight) {
    // Called for its side effect of recording the first day; the result is not needed.
    TimeMgr::Instance().IsFirstDay(kLateEvening - 86400, 0);  // first played yesterday
    ScriptConfig(Data(50, 0, kLateEvening));                  // 0.5 of cash, below the minimum of 1
    auto* entrance = MakeEntrance();
    // Before the configuration arrives there is nothing to count down to, so the frame is hidden.
    EXPECT_FALSE(FrameShown());
    Frames(2);
    ASSERT_TRUE(entrance->info.has_value());
    EXPECT_TRUE(FrameShown());
    // The tolerance of a second leaves room for countdown time that passes within the frames.
    EXPECT_NEAR(entrance->countdown.updateTime, 3600, 1);
    // The configuration came on a later day than the first: the page opened by itself, once.
    EXPECT_TRUE(PoolShown());
    EXPECT_EQ(Reports(SDKExtendsReportEvent::bonus_pool_auto_pageshow).size(), 1u);
    // The page is removed so that a later PoolShown can only mean that it was opened again.
    SDKUIManager::Instance().DestroyView(ExtendsSceneType::BonusPool);
    entrance->FlushUI();
    Frames(2);
    EXPECT_FALSE(PoolShown());  // the same day: no second automatic page

    // 0.8 s steps down to midnight; there the countdown starts a new day and the page is tried.
    entrance->countdown.updateTime = 1.5;
    Frames(120);
    EXPECT_EQ(timeText->text(), "00:00:00");
    EXPECT_EQ(entrance->countdown.updateTime, 86400);
    EXPECT_FALSE(PoolShown());  // the stamp is still today's
}

TEST_F(ZyBonusPoolTest, TheFirstDayNeverOpensThePageAndTheBalanceSwitchGatesTheButton) {
    // 500 at a rate of 100 is 5 of cash, above the minimum of 1. No earlier day was recorded, so
    // the day of this configuration counts as the first.
    ScriptConfig(Data(500, 0, kLateEvening));
    auto* entrance = MakeEntrance();
    Frames(2);
    EXPECT_FALSE(PoolShown());        // first day of play
    EXPECT_EQ(entrance->countdown.updateTime, 0);  // yesterday's bonus waits: no countdown
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(entrance->GetComponent<engine::Button>()->interactable);

    // A value of 2 keeps the entrance visible but disables its button, while 0 hides the whole
    // object. FlushUI is what applies the changed switch.
    FrameConst::loginInfo()->configDto.gameScenesMap.Balance = 2;
    entrance->FlushUI();
    EXPECT_TRUE(entrance->gameObject()->activeSelf());
    EXPECT_FALSE(entrance->GetComponent<engine::Button>()->interactable);
    FrameConst::loginInfo()->configDto.gameScenesMap.Balance = 0;
    entrance->FlushUI();
    EXPECT_FALSE(entrance->gameObject()->activeSelf());
}

TEST_F(ZyBonusPoolTest, WithdrawingYesterdaysBonusMarksItTakenForThePageTheScoreAndEveryHolder) {
    ZyAdRebateCoinInfo info;
    info.coin = 3;
    info.todayBonus = 500;
    info.yesterdayBonus = 300;
    info.rate = 100;
    info.minAmount = 1;
    // commonData is a std::any that is read back as ZyAdRebateCoinInfo, so exactly that type has
    // to be stored. Setting it directly spares the test a request.
    ZyBonusPoolModel::Instance().commonData = info;
    auto* view = engine::GameObject::Create("Page")->AddComponent<ZyBonusPoolView>();
    view->Fill();
    EXPECT_TRUE(view->isCanWithdraw);
    std::vector<std::pair<double, double>> scores;
    UserScoreStore::scoreListener().Subscribe([&scores](double c, double b) { scores.emplace_back(c, b); });
    std::vector<int> heardTake;
    ZyBonusPoolModel::infoSyncListener().Subscribe([&heardTake](const ZyAdRebateCoinInfo& i) { heardTake.push_back(i.take); });

    // The amount is cash, not bonus: 300 divided by the rate of 100 gives 3.
    const auto withdrawal = view->OnWithdrawClick();
    ASSERT_TRUE(withdrawal.has_value());
    EXPECT_EQ(withdrawal->amount, 3);
    EXPECT_EQ(withdrawal->type, ZyWithdrawType::bonus_pool);
    EXPECT_EQ(withdrawal->id, 1);
    // Success sets take to 1, so the total falls from 800 to today's 500. The score listener gets
    // the unchanged 3 coins with that new total, and holders of the information hear the new take.
    view->OnWithdrawSuccess();
    EXPECT_EQ(UserScoreStore::GetTotalBonus(), 500);  // yesterday's bonus no longer counts
    EXPECT_EQ(scores, (std::vector<std::pair<double, double>>{{3, 500}}));
    EXPECT_EQ(heardTake, std::vector<int>{1});
    // A click without anything to withdraw is still reported, with can_withdraw as 0.
    EXPECT_FALSE(view->OnWithdrawClick().has_value());
    EXPECT_EQ(Reports(SDKExtendsReportEvent::bonus_pool_withdraw_click),
              (std::vector<nlohmann::json>{{{"can_withdraw", "1"}}, {{"can_withdraw", "0"}}}));
}

TEST_F(ZyBonusPoolTest, ShowRequestsThenOpensAndAFailedRequestOnlyFails) {
    // The HTTP call itself succeeds; the non-zero status in the body is what makes it a failure.
    Script(HttpTexts::kGet, Url(), Reply::Ok(R"({"status":3,"message":"busy"})"));
    ZyBonusPoolModel::Instance().Show(Listener("pool"));
    Frames(2);
    EXPECT_FALSE(PoolShown());
    // The loading view must also go away after a failure. The server's message is not handed to
    // the listener, whose text after fail stays empty.
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Loading));
    EXPECT_EQ(heard, std::vector<std::string>{"pool:fail:"});
    ScriptConfig(Data(10, 0, kLateEvening));
    // A listener is optional when the page is shown.
    ZyBonusPoolModel::Instance().Show(nullptr);
    Frames(2);
    EXPECT_TRUE(PoolShown());
    EXPECT_EQ(std::any_cast<ZyAdRebateCoinInfo>(ZyBonusPoolModel::Instance().commonData).yesterdayBonus, 10);
}

}  // namespace

namespace {

TEST_F(ZyBonusPoolTest, ANewTotalIsWrittenAtOnceThenCountedUpFromTheLastOneOnTheNextFrames) {
    auto* entrance = MakeEntrance();
    UserScoreStore::UpdateScore(1, 5);
    // Checked before any frame has run, so this is the text written directly by the score update.
    EXPECT_EQ(bonusText->text(), "5.00");
    Frames(2);
    EXPECT_NE(bonusText->text(), "5.00");  // the count up starts from 0
    Frames(100);
    EXPECT_EQ(bonusText->text(), "5.00");
    // The finished total becomes the starting value of the next count.
    EXPECT_EQ(entrance->bonusOrig, 5);
}

}  // namespace

namespace {

// Around the page's order of 7 the box's own canvas gets 7, the next canvas 9, the renderer under
// Light 10 and the last canvas 11, which puts the light between the two inner canvases. A renderer
// elsewhere in the box keeps its order of 0.
TEST_F(ZyBonusPoolTest, TheBoxLayersItsCanvasesAndEffectsAroundThePagesOrder) {
    auto* page = engine::GameObject::Create("Page");
    page->AddComponent<engine::Canvas>()->sortingOrder = 7;
    auto* view = page->AddComponent<ZyBonusPoolView>();
    auto* box = engine::GameObject::Create("Box", page->transform());
    auto* own = box->AddComponent<engine::Canvas>();
    auto* back = engine::GameObject::Create("Back", box->transform())->AddComponent<engine::Canvas>();
    auto* front = engine::GameObject::Create("Front", box->transform())->AddComponent<engine::Canvas>();
    auto* light = engine::GameObject::Create("Light", box->transform());
    auto* glow = engine::GameObject::Create("Glow", light->transform())->AddComponent<engine::SpriteRenderer>();
    auto* other = engine::GameObject::Create("Other", box->transform())->AddComponent<engine::SpriteRenderer>();
    // LayerBox works on this field, so the box has to be assigned before the call.
    view->box = box;
    view->LayerBox();
    EXPECT_EQ(own->sortingOrder, 7);
    EXPECT_EQ(back->sortingOrder, 9);
    EXPECT_EQ(front->sortingOrder, 11);
    EXPECT_EQ(glow->sortingOrder, 10);
    EXPECT_EQ(other->sortingOrder, 0);
}

}  // namespace
