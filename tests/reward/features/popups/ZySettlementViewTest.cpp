#include "reward/features/popups/ZySettlementView.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "reward/features/RewardFeatureTest.h"
#include "reward/features/popups/SettlementModel.h"

namespace {

using A = adCallbackType;
using engine::HttpTexts;

QoDataCommon Reward(int doubles, int interstitial = 0) {
    QoDataCommon data;
    data.award = QoAward{};
    data.award->amount = 50;
    data.award->doubles = doubles;
    data.userCoin = QoUserCoin{};
    data.userCoin->coin = 500;
    data.userCoin->sysCode = "gold";
    data.ads = QoAds{};
    data.ads->interstitial = interstitial;
    return data;
}

class ZySettlementViewTest : public rewardtest::RewardFeatureTest {
protected:
    void SetUp() override {
        RewardFeatureTest::SetUp();
        closes = 0;
        token = SettlementModel::closeCallback().Subscribe([this] { ++closes; });
    }
    void TearDown() override {
        SettlementModel::closeCallback().Unsubscribe(token);
        RewardFeatureTest::TearDown();
    }
    static ZySettlementView* Open(const QoDataCommon& data, SceneType scene = SceneType::Achievement) {
        SettlementModel::Show(data, scene, nullptr);
        Frames(1);
        return SceneView<ZySettlementView>(SceneType::Settlement);
    }
    static std::string DoubleUrl() { return FrameConst::ServerHost() + std::string(SettlementModel::kDoublePath); }
    void DoubleReply(const std::string& reply) { Script(HttpTexts::kPost, DoubleUrl(), Reply::Ok(reply)); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    int closes = 0;
    engine::EventToken token = 0;
};

TEST_F(ZySettlementViewTest, AWatchedAdvertDoublesTheRewardAndTheCloseSkipsTheInterstitial) {
    ZySettlementView* view = Open(Reward(1, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->awardTxt->text(), "50.00");
    EXPECT_TRUE(Shown(view->playIcon));
    EXPECT_TRUE(view->closeBtn->gameObject()->activeSelf());
    DoubleReply(R"({"status":0,"data":{"award":{"amount":50},"userCoin":{"sysCode":"gold","coin":550}}})");
    view->getBtn->Press();
    view->getBtn->Press();  // locked: one advert
    ASSERT_EQ(Plays(), (std::vector<std::pair<std::string, std::string>>{{"Achievement", "0"}}));
    AdAnswers({A::rewardFinish, A::close});
    Frames(3);
    ASSERT_EQ(fake->Sent().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(fake->Sent()[0].body), (nlohmann::json{{"data", {{"gameCode", "Achievement"}}}}));
    EXPECT_EQ(view->awardTxt->text(), "100.00");
    EXPECT_EQ(view->balanceTxt->text(), "550.00");
    EXPECT_FALSE(Shown(view->playIcon));
    EXPECT_FALSE(view->closeBtn->gameObject()->activeSelf());
    EXPECT_FALSE(view->isLockView);
    EXPECT_TRUE(SettlementModel::isGetDoubleAward);
    view->getBtn->Press();
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
    EXPECT_EQ(Plays().size(), 1u);  // no interstitial after a double
    EXPECT_EQ(closes, 1);
}

TEST_F(ZySettlementViewTest, AFailedDoubleUnlocksAndOnlyTheNoMoreDoubleMessageRemovesTheOffer) {
    struct Case {
        const char* name;
        std::string reply;
        bool offerKept;
    };
    const Case cases[] = {
        {"other refusal", R"({"status":500,"message":"busy"})", true},
        {"unreadable", R"({"status":0,"data":{"award":7}})", true},
        {"no more double", R"({"status":1201,"message":"no more double"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZySettlementView* view = Open(Reward(1));
        DoubleReply(c.reply);
        view->getBtn->Press();
        AdAnswers({A::playFinish, A::close});
        Frames(3);
        EXPECT_FALSE(view->isLockView);
        EXPECT_EQ(Shown(view->playIcon), c.offerKept);
        EXPECT_EQ(view->awardTxt->text(), "50.00");
        view->DestroySelf();
        Frames(1);
    }
}

TEST_F(ZySettlementViewTest, AnUnwatchedAdvertSendsNoDouble) {
    ZySettlementView* view = Open(Reward(1));
    for (const auto& answers : {std::initializer_list<A>{A::close}, {A::loadFail}, {A::willShowFail}}) {
        view->getBtn->Press();
        AdAnswers(answers);
        Frames(2);
        EXPECT_FALSE(view->isLockView);
    }
    EXPECT_TRUE(fake->Sent().empty());
    EXPECT_TRUE(Shown(view->playIcon));
}

TEST_F(ZySettlementViewTest, ASceneWithoutAGameCodeOffersNoDouble) {
    Open(Reward(1), SceneType::Achievement);
    SceneView<ZySettlementView>(SceneType::Settlement)->DestroySelf();
    Frames(1);
    // The earlier scene's code must not be doubled for this one.
    ZySettlementView* view = Open(Reward(1), SceneType::Toast);
    EXPECT_EQ(SettlementModel::gameCode, GameCode::None);
    EXPECT_FALSE(Shown(view->playIcon));
    view->getBtn->Press();
    Frames(1);
    EXPECT_TRUE(Plays().empty());
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
}

TEST_F(ZySettlementViewTest, APlainRewardClosesByItsGetButtonWithTheInterstitialWhenAsked) {
    ZySettlementView* view = Open(Reward(0, 1));
    EXPECT_FALSE(Shown(view->playIcon));
    EXPECT_FALSE(view->closeBtn->gameObject()->activeSelf());
    view->getBtn->Press();
    ASSERT_EQ(Plays(), (std::vector<std::pair<std::string, std::string>>{{"Achievement", "1"}}));
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
    AdAnswers({A::loadFail});
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
    EXPECT_EQ(closes, 1);

    SettlementModel::Show(std::nullopt, SceneType::Achievement, Listener("none"));
    Frames(1);
    EXPECT_FALSE(SDKUIManager::Instance().IsShow(SceneType::Settlement));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
