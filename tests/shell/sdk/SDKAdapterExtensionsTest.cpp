#include "shell/sdk/SDKAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "reward/extensions/bonuspool/ZyBonusPoolModel.h"
#include "reward/extensions/guesscolor/ZyGuessColorModel.h"
#include "reward/extensions/mall/ZyCurrencyMallModel.h"
#include "reward/extensions/mall/ZyPointsMallModel.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareTaskModel.h"
#include "reward/extensions/novice/NoviceTaskModel.h"
#include "reward/core/AdRebateModel.h"
#include "reward/features/achievement/AchievementModel.h"
#include "shell/sdk/ExtendsViewListener.h"

#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"

namespace {

class SDKAdapterExtensionsTest : public rewardtest::RewardNetTest {
protected:
    static std::string Url(std::string_view path) { return FrameConst::ServerHost() + std::string(path); }
};

TEST_F(SDKAdapterExtensionsTest, EachOpeningAsksItsFeatureAndANamedScreenRefusedWhileOffIsLogged) {
    const struct {
        const char* name;
        std::function<void()> open;
        std::string_view path;
        std::string_view view;  // empty: opened without a listener
    } cases[] = {
        {"newcomer welfare", [] { SDKAdapter::OpenNewcomer(); }, ZyNewcomerWelfareTaskModel::kConfigPath,
         ExtendsViewListener::kNewcomerView},
        {"novice envelope", [] { SDKAdapter::OpenNoviceTask(); }, NoviceTaskModel::kEnvelopePath,
         ExtendsViewListener::kNoviceTaskView},
        {"guess colour", [] { SDKAdapter::OpenGuessColor(); }, ZyGuessColorModel::kConfigPath,
         ExtendsViewListener::kGuessColorView},
        {"points mall", [] { SDKAdapter::Withdraw(SDKAdapter::kPointsMallIndex); }, ZyPointsMallModel::kPagePath,
         ExtendsViewListener::kPointsMallView},
        {"currency mall", [] { SDKAdapter::Withdraw(SDKAdapter::kCurrencyMallIndex); }, ZyCurrencyMallModel::kPagePath,
         ""},
        {"bonus pool", [] { SDKAdapter::OpenBonusPool(); }, ZyBonusPoolModel::kConfigPath, ""},
    };
    {
        engine::LogCapture log;
        for (const auto& c : cases) {
            c.open();
            Frames(2);
            EXPECT_EQ(SentTo(Url(c.path)), 0u) << c.name;
            if (!c.view.empty()) {
                EXPECT_TRUE(log.Contains(std::string(c.view) + std::string(ExtendsViewListener::kFailSeparator)))
                    << c.name;
            }
        }
    }
    SignIn();
    auto& on = FrameConst::loginInfo()->configDto.gameScenesMap;
    on.newcomer_task = on.new_user_envelope = on.guess_color = on.ad_rebate = on.custom_withdraw = on.bonus_pool = 1;
    EnterSDKConfigManager::Instance()._zyEnterSdkConfig = ZyEnterSdkConfig{};
    for (const auto& c : cases) {
        c.open();
        Frames(2);
        EXPECT_GE(SentTo(Url(c.path)), 1u) << c.name;
    }
}

TEST_F(SDKAdapterExtensionsTest, TheAchievementStepIsTheLevelModuloTheStepsAndZeroWhenTheRequestFails) {
    SignIn();
    const struct {
        const char* body;  // null: the request fails
        int step;
    } cases[] = {
        {R"({"status":0,"data":{"ads":{"currentLevel":7},"config":{"scores":[5,10,20]}}})", 1},
        {R"({"status":0,"data":{"ads":{"currentLevel":7},"config":{"scores":[]}}})", 7},
        {R"({"status":0,"data":{"ads":{"currentLevel":7}}})", 7},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        Script(engine::HttpTexts::kPost, Url(AchievementModel::kDataPath),
               c.body ? Reply::Ok(c.body) : Reply::Ok(R"({"status":1,"msg":"no"})"));
        std::optional<int> heard;
        SDKAdapter::GetAchieveData([&heard](int step) { heard = step; });
        Frames(2);
        EXPECT_EQ(heard, c.step) << (c.body ? c.body : "failure");
    }
}

TEST_F(SDKAdapterExtensionsTest, TheAchievementClaimAndTheAdvertRebateAnswerTheirCallerEitherWay) {
    SignIn();
    const struct {
        const char* body;
        float coin, bonus;
    } rebates[] = {
        {R"({"status":0,"data":{"addCoin":1,"coins":6.4,"addBonus":0.5,"bonus":2}})", 1.f, 0.5f},
        {R"({"status":1,"msg":"no"})", 0.f, 0.f},
    };
    for (const auto& c : rebates) {
        Script(engine::HttpTexts::kGet, Url(AdRebateModel::kRebatePath), Reply::Ok(c.body));
        std::vector<std::pair<float, float>> heard;
        SDKAdapter::AdRebate([&heard](float coin, float bonus) { heard.emplace_back(coin, bonus); });
        Frames(4);
        EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{c.coin, c.bonus}})) << c.body;
    }
    for (const char* body : {R"({"status":0,"data":{"award":{"amount":30}}})", R"({"status":1,"msg":"no"})"}) {
        Script(engine::HttpTexts::kPost, Url(AchievementModel::kReachPath), Reply::Ok(body));
        int results = 0;
        SDKAdapter::ShowAchieveReward([&results] { ++results; });
        Frames(3);
        EXPECT_EQ(results, 1) << body;
    }
}

TEST_F(SDKAdapterExtensionsTest, TheWheelOpensThroughTheAdapterOnceItsSwitchIsOn) {
    SDKAdapter::OpenSlot();  // before the login: refused, nothing sent
    EXPECT_EQ(SentTo(FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath)), 0u);

    SignIn();
    FrameConst::loginInfo()->configDto.gameScenesMap.new_lucky_wheel = 1;
    EnterSDKConfigManager::Instance()._zyEnterSdkConfig = ZyEnterSdkConfig{};
    Reply reply;
    reply.body = R"({"status":0,"data":{"id":1,"wheelRewards":[{"id":1,"rate":1,"type":1}]}})";
    Script("GET", FrameConst::ServerHost() + std::string(ZyNewWheelModel::kConfigPath), reply);
    SDKAdapter::OpenSlot();
    Frames(3);
    EXPECT_TRUE(SDKUIManager::Instance().IsShow(ExtendsSceneType::NewLuckyWheel));
}

TEST_F(SDKAdapterExtensionsTest, LevelUpsCountIntoTheTreeEventWhileItIsOn) {
    SignIn();
    ZyChristmasTaskModel::Instance().SetLevel(2);
    SDKAdapter::AddChristmas();
    EXPECT_EQ(ZyChristmasTaskModel::Instance().currentLevel(), 0);  // switched off
    FrameConst::loginInfo()->configDto.gameScenesMap.christmas = 1;
    SDKAdapter::AddChristmas();
    SDKAdapter::AddChristmas();
    EXPECT_EQ(ZyChristmasTaskModel::Instance().CanShakeTimes(), 1);
}

}  // namespace
