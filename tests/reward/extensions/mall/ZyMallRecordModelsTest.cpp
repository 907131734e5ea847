/*
 * Checks the models behind the mall's record and rules pages: how an entry becomes a row's texts
 * and colour, which requests the pages send, and when they refuse to open. Requests go to a fake
 * network with scripted replies, and the pages use a bare layout, since just their being shown
 * matters here. Show either fails at once through the listener, or sends a request and opens the
 * page some frames later; the rules page needs no request. Failures are gathered in the shared
 * list "heard" in the order they arrive.
 */
#include "reward/extensions/mall/ZyMallRecordModels.h"

#include <gtest/gtest.h>

#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/mall/ZyConfirmInformationModel.h"
#include "reward/features/withdraw/ZyWithdrawUtils.h"

namespace {

using engine::HttpTexts;
using M = ZyPointsMallRecordModel;

// All three page types share one bare layout, since these tests ask whether a page is shown and
// never look inside it.
constexpr const char* kRegistry =
    R"({"uiConfig": [{"type": 16, "view": "views/Page"}, {"type": 17, "view": "views/Page"}, {"type": 38, "view": "views/Page"}]})";
constexpr const char* kView = R"({"name": "Page", "components": [{"type": "Canvas"}, {"type": "ExtendsView"}]})";
constexpr const char* kLoadingRegistry = R"({"uiConfig": [{"type": 9, "view": "views/Loading"}]})";
constexpr const char* kLoadingView = R"({"name": "Loading", "components": [{"type": "Canvas"}, {"type": "ZyView"}]})";

class ZyMallRecordModelsTest : public rewardtest::RewardNetTest {
protected:
    void SetUp() override {
        RewardNetTest::SetUp();
        assets.Write("reward/registry/SDKExtendsResConfig.json", kRegistry);
        assets.Write("reward/registry/SDKResConfig.json", kLoadingRegistry);
        assets.Write("views/Page.json", kView);
        assets.Write("views/Loading.json", kLoadingView);
        engine::GameObject::Create(std::string(SDKUIManager::kUIRootName));
        SignIn();
    }
    static std::string RecordUrl() { return FrameConst::PayServerHost() + std::string(ZyWithdrawUtils::kRecordPath); }
    static bool Shown(ExtendsSceneType type) { return SDKUIManager::Instance().IsShow(type); }
    foundationtest::TempAssets assets;
};

TEST_F(ZyMallRecordModelsTest, RowsNameTheirSourceAndGiftsAndGoodsHaveTheirOwnStatusTexts) {
    struct Case {
        const char* channel;
        int status;
        std::string_view source;
        std::string_view text;
        engine::Color color;
    } cases[] = {
        {"goods", 2, M::kGoodsSourceKey, M::kGoodsPaidKey, M::kPaidColor},
        {"pix", 2, M::kCashSourceKey, M::kPaidKey, M::kPaidColor},
        {"gift_card", 2, M::kGiftCardSourceKey, M::kGiftCardPaidKey, M::kPaidColor},
        {"gift_card", 5, M::kGiftCardSourceKey, M::kGiftCardReviewKey, M::kReviewColor},
        {"goods", 1, M::kGoodsSourceKey, M::kGoodsReviewKey, M::kReviewColor},
        {"goods", 0, M::kGoodsSourceKey, M::kReviewKey, M::kReviewColor},
        {"pix", 1, M::kCashSourceKey, M::kReviewKey, M::kReviewColor},
        {"goods", 3, M::kGoodsSourceKey, M::kFailedKey, M::kFailedColor},
        {"pix", 4, M::kCashSourceKey, M::kFailedKey, M::kFailedColor},
        {"pix", 9, M::kCashSourceKey, "", engine::Color::white()},
    };
    for (const Case& c : cases) {
        ZyInvitationAdWithdrawRecord_beanList entry;
        entry.withdrawType = c.channel;
        entry.transferStatus = c.status;
        const M::RowTexts row = M::RowOf(entry);
        EXPECT_EQ(row.sourceKey, c.source) << c.channel << c.status;
        EXPECT_EQ(row.statusKey, c.text) << c.channel << c.status;
        EXPECT_EQ(row.color.g, c.color.g) << c.channel << c.status;
    }
}

TEST_F(ZyMallRecordModelsTest, RecordPagesFetchTheirRecordsAndTheRulesFollowThePointsMall) {
    // The script is set before the first Show, and the same reply serves both the currency fetch
    // and the later points fetch.
    Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(R"({"status":0,"data":{"beanList":[{"amount":"1.00"}]}})"));
    ZyCurrencyMallRecordModel::Instance().Show(ZyWithdrawType::custom_withdraw);  // no switch asked
    Frames(3);
    EXPECT_TRUE(Shown(ExtendsSceneType::CurrencyMallRecord));
    // Sent().back() is the latest request, so this has to be read before another page sends its
    // own.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body)["data"]["recordType"], "custom_withdraw");
    ASSERT_NE(ZyCurrencyMallRecordModel::Instance().Record(), nullptr);
    EXPECT_EQ(ZyCurrencyMallRecordModel::Instance().Record()->beanList.at(0).amount, "1.00");

    ZyPointsMallRecordModel::Instance().Show(Listener("off"));
    ZyPointsMallRuleViewModel::Instance().Show(Listener("rule off"));
    // No frames are run before this check: with the switch off, both points pages tell their
    // listener inside Show itself, in call order.
    EXPECT_EQ(heard, (std::vector<std::string>{"off:fail:", "rule off:fail:"}));
    FrameConst::loginInfo()->configDto.gameScenesMap.ad_rebate = 1;
    ZyPointsMallRuleViewModel::Instance().Show(nullptr);
    EXPECT_TRUE(Shown(ExtendsSceneType::PointsMallRule));
    ZyPointsMallRecordModel::Instance().Show(nullptr);
    Frames(3);
    EXPECT_TRUE(Shown(ExtendsSceneType::PointsMallRecord));
    // The points page asks for two kinds of records in one request, joined by a comma, while the
    // currency page above asks for the single kind it was given.
    EXPECT_EQ(nlohmann::json::parse(fake->Sent().back().body)["data"]["recordType"], "ad_rebate,new_user_envelope");
}

TEST_F(ZyMallRecordModelsTest, AFailedRecordRequestTellsTheListenerAndOpensNothing) {
    // With the switch off the points model would fail before sending anything, and the test would
    // no longer exercise the failed request.
    FrameConst::loginInfo()->configDto.gameScenesMap.ad_rebate = 1;
    // The HTTP reply itself succeeds; it is the non-zero status in the body that makes it a
    // failure.
    Script(HttpTexts::kPost, RecordUrl(), Reply::Ok(R"({"status":4,"message":"later"})"));
    ZyPointsMallRecordModel::Instance().Show(Listener("points"));
    ZyCurrencyMallRecordModel::Instance().Show(Listener("currency"));
    Frames(3);
    EXPECT_FALSE(Shown(ExtendsSceneType::PointsMallRecord));
    EXPECT_FALSE(Shown(ExtendsSceneType::CurrencyMallRecord));
    EXPECT_EQ(heard, (std::vector<std::string>{"points:fail:", "currency:fail:"}));
}

}  // namespace
