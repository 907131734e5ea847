#include "shell/sdk/SDKAdapter.h"

#include <gtest/gtest.h>

#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/RewardNetTest.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/christmas/ZyChristmasTaskModel.h"
#include "reward/extensions/newwheel/ZyNewWheelModel.h"

namespace {

class SDKAdapterExtensionsTest : public rewardtest::RewardNetTest {};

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
