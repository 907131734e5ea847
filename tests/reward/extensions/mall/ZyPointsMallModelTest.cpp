/*
 * Drives the points mall model against scripted HTTP replies and checks when the mall opens, which
 * offer it holds and what its listener hears. An opening needs the page and, unless an offer is
 * pending or settled, the withdrawal record; an empty record leads on to the envelope. The model,
 * the score store and the view manager are shared instances, so what one opening leaves behind
 * shapes the next, and cases that must start afresh reset it first.
 */
#include "reward/extensions/mall/ZyPointsMallModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;

constexpr const char* kRegistry = R"({"uiConfig": [{"type": 14, "view": "views/Mall"}]})";
constexpr const char* kView = R"({"name": "Mall", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";
// The page has its own rate of 100 points a unit, so 150 points match the amount of 1.5. The
// envelope is converted by the score store's rate instead.
constexpr const char* kPage = R"({"status":0,"data":{"amount":1.5,"coin":150,"rate":100,"withdrawItems":[]}})";
constexpr const char* kNoRecord = R"({"status":0,"data":{"beanList":[]}})";
constexpr const char* kEnvelope = R"({"status":0,"data":{"cash":"5000","rewardType":1,"video":1}})";

// One entry is enough to make the list non-empty, which keeps the envelope from being requested.
std::string Record(int transferStatus) {
    return R"({"status":0,"data":{"beanList":[{"amount":"0.50","transferStatus":)" + std::to_string(transferStatus) +
           "}]}}";
}

class ZyPointsMallModelTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Mall.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
        FrameConst::loginInfo()->configDto.gameScenesMap.ad_rebate = 1;
        ZyAdRebateCoinInfo info;
        // The envelope's points are divided by this stored rate; without a positive rate no offer
        // is made.
        info.rate = 10000;
        UserScoreStore::scoreInfo() = info;
    }
    static ZyPointsMallModel& Model() { return ZyPointsMallModel::Instance(); }
    static std::string PageUrl() { return FrameConst::ServerHost() + std::string(ZyPointsMallModel::kPagePath); }
    static std::string RecordUrl() {
        return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath);
    }
    static std::string EnvelopeUrl() {
        return FrameConst::ServerHost() + std::string(NoviceTaskModel::kEnvelopePath);
    }
    // Scripts the three replies and opens the mall.
    void Open(const std::string& record, Reply envelope = Reply::Ok(kEnvelope)) {
        // Old scripts and the log of sent requests go first, so that SentTo counts this opening
        // alone.
        fake->ClearScripts();
        fake->ClearSent();
        fake->Script(HttpTexts::kGet, PageUrl(), Reply::Ok(kPage));
        fake->Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(record));
        fake->Script(HttpTexts::kPost, EnvelopeUrl(), std::move(envelope));
        // A mall left from an earlier opening would make MallShown true even when this one fails.
        SDKUIManager::Instance().DestroyView(ExtendsSceneType::PointsMall);
        heard.clear();
        Model().Show(Listener("mall"));
        // Replies arrive over frames and one opening can need three of them, so the checks must
        // wait.
        Frames(8);
    }
    static bool MallShown() { return SDKUIManager::Instance().IsShow(ExtendsSceneType::PointsMall); }
    static bool LoadingShown() { return SDKUIManager::Instance().IsShow(SceneType::Loading); }
    foundationtest::TempAssets assets;
};

TEST_F(ZyPointsMallModelTest, ANewAccountGetsTheEnvelopeOfferedInMoney) {
    Open(kNoRecord);
    ASSERT_TRUE(MallShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(SentTo(RecordUrl()), 1u);
    EXPECT_EQ(SentTo(EnvelopeUrl()), 1u);
    ASSERT_TRUE(Model().newUserAmount.has_value());
    EXPECT_DOUBLE_EQ(Model().newUserAmount->cash, 0.5);  // 5000 points at 10000 a unit
    ASSERT_NE(Model().Page(), nullptr);
    // Opening the mall also puts the page's 150 points into the score store.
    EXPECT_EQ(UserScoreStore::scoreInfo()->coin, 150);
    // The offer is pending: the next opening asks for nothing but the page.
    Open(kNoRecord);
    EXPECT_EQ(SentTo(RecordUrl()), 0u);
    EXPECT_TRUE(MallShown());
}

TEST_F(ZyPointsMallModelTest, WithoutThePointsRateTheMallOpensWithoutTheOffer) {
    // 5000 / 0 has no usable result and 5000 / -3 would be a negative offer. In both cases the
    // mall still opens, only without an amount.
    for (int rate : {0, -3}) {
        UserScoreStore::scoreInfo()->rate = rate;
        Open(kNoRecord);
        EXPECT_TRUE(MallShown());
        EXPECT_FALSE(Model().newUserAmount.has_value());
    }
    // Having no score info at all is treated like a bad rate.
    UserScoreStore::scoreInfo().reset();
    Open(kNoRecord);
    EXPECT_TRUE(MallShown());
    EXPECT_FALSE(Model().newUserAmount.has_value());
}

TEST_F(ZyPointsMallModelTest, OnlyAPaidOrFailedRecordSettlesTheOffer) {
    // Statuses 2, 3 and 4 set the settled flag. 0, 1 and 5 leave it at 0, so the record is asked
    // for again at the next opening.
    struct Case {
        int status;
        int settled;
    } cases[] = {{0, 0}, {1, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The flag is kept in Prefs across openings. Without this reset the case after status 2
        // would skip the record request and find the old record.
        engine::Prefs::DeleteKey(ZyPointsMallModel::kSettledKey);
        Open(Record(c.status));
        EXPECT_TRUE(MallShown());
        EXPECT_EQ(SentTo(EnvelopeUrl()), 0u);
        EXPECT_EQ(ZyPointsMallModel::Settled(), c.settled);
        ASSERT_TRUE(Model().newUserRecord.has_value());
        EXPECT_EQ(Model().newUserRecord->transferStatus, c.status);
    }
    Open(Record(1));  // settled: neither the record nor the envelope is asked
    EXPECT_EQ(SentTo(RecordUrl()), 0u);
    EXPECT_TRUE(MallShown());
}

TEST_F(ZyPointsMallModelTest, EnvelopeAndPageFailures) {
    // Status -1 only withholds the offer, while status 5 below stops the opening.
    Open(kNoRecord, Reply::Ok(R"({"status":-1,"message":"none"})"));
    EXPECT_TRUE(MallShown());
    EXPECT_FALSE(Model().newUserAmount.has_value());
    heard.clear();
    Open(kNoRecord, Reply::Ok(R"({"status":5,"message":"busy"})"));
    EXPECT_FALSE(MallShown());
    EXPECT_FALSE(LoadingShown());
    // The server's "busy" is not passed on: nothing follows the last colon.
    EXPECT_EQ(heard, std::vector<std::string>{"mall:fail:"});
    heard.clear();
    Open(kNoRecord, Reply::Ok(R"({"status":0,"data":{"cash":"lots"}})"));  // unreadable cash
    EXPECT_FALSE(MallShown());
    EXPECT_EQ(heard, std::vector<std::string>{"mall:fail:"});
    // A failed record request closes quietly.
    heard.clear();
    Open(R"({"status":9})");
    EXPECT_FALSE(MallShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(heard.empty());
    // A refused page.
    fake->ClearScripts();
    // Show is called directly here, because Open would script the good page again.
    fake->Script(HttpTexts::kGet, PageUrl(), Reply::Ok(R"({"status":2})"));
    Model().Show(Listener("page"));
    Frames(4);
    EXPECT_EQ(heard, std::vector<std::string>{"page:fail:"});
}

TEST_F(ZyPointsMallModelTest, ACashOutTakesItsPointsByTheRateAndARateOfZeroTakesNothing) {
    ZyWithdrawPage page;
    page.amount = 8;
    page.coin = 800;
    page.rate = 100;
    // Taking 5 units at 100 points each costs 500 points: 8 - 5 leaves 3 and 800 - 500 leaves 300,
    // which also goes to the score store.
    ASSERT_TRUE(ZyPointsMallModel::TakeWithdrawal(page, 5));
    EXPECT_DOUBLE_EQ(page.amount, 3);
    EXPECT_DOUBLE_EQ(page.coin, 300);
    EXPECT_EQ(UserScoreStore::scoreInfo()->coin, 300);
    page.rate = 0;
    // The refusal leaves the page untouched, so the amount is still 3.
    EXPECT_FALSE(ZyPointsMallModel::TakeWithdrawal(page, 1));
    EXPECT_DOUBLE_EQ(page.amount, 3);
}

}  // namespace
