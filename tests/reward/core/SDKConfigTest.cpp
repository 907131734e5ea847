/*
 * Checks the reward settings singleton: the values it ships with, the defaults of a freshly built
 * login block, and how a loaded asset combines with the built-in version. The last test swaps the
 * asset folder and resets the engine before asking for the instance again, so that the settings
 * are loaded from the new folder.
 */
#include "reward/core/SDKConfig.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/PlatformUtil.h"

namespace {

using SDKConfigTest = foundationtest::FoundationTest;

TEST_F(SDKConfigTest, TheShippedSettingsAreNoTestBuildAndNameNoHostOfTheirOwn) {
    const SDKConfig& config = SDKConfig::Instance();
    EXPECT_FALSE(config.loginConfig.isDebug);
    EXPECT_TRUE(config.loginConfig.customHost.empty());
    EXPECT_FALSE(config.loginConfig.isOpenLog);
    EXPECT_FALSE(config.sceneCfg.isAutoPopSignIn);
    EXPECT_FALSE(config.sceneCfg.isAutoPopOfflineBox);
    EXPECT_EQ(config.SDK_VERSION, SDKConfig::QoSDKVersion);
    EXPECT_EQ(SDKConfig::QoSDKVersion.size(), 23u);
}

TEST_F(SDKConfigTest, NewLoginSettingsUseTheStatusTextsAsDefaults) {
    // Built without any asset, so isDebug is on here although the shipped settings turn it off.
    const LoginConfig fresh;
    EXPECT_EQ(fresh.waitForATTTimeout, PlatformUtil::kFailureStatus);
    EXPECT_EQ(fresh.cversion, PlatformUtil::kSuccessStatus);
    EXPECT_TRUE(fresh.isDebug);
    EXPECT_TRUE(fresh.enableInnerTrack);
    EXPECT_FALSE(fresh.pellarConfig);
}

TEST_F(SDKConfigTest, TheVersionIsTheBuiltInOneWhateverTheAssetHoldsAndAMissingAssetGivesTheDefaults) {
    {
        foundationtest::TempAssets assets;
        assets.Write("reward/SDKConfig.json", R"({"SDK_VERSION": "0.0.1-old", "loginConfig": {"prdid": "55555"}})");
        engine::Engine::Reset();
        EXPECT_EQ(SDKConfig::Instance().SDK_VERSION, SDKConfig::QoSDKVersion);
        EXPECT_EQ(SDKConfig::Instance().loginConfig.prdid, "55555");
    }
    foundationtest::TempAssets empty;
    engine::Engine::Reset();
    // The capture has to exist before Instance() runs, because the error is logged while the
    // settings load. The prdid then comes from the default and not from the 55555 of the block
    // above.
    engine::LogCapture log;
    const SDKConfig& config = SDKConfig::Instance();
    EXPECT_TRUE(log.Contains(SDKConfig::kMissingLog, engine::LogLevel::Error));
    EXPECT_EQ(config.SDK_VERSION, SDKConfig::QoSDKVersion);
    EXPECT_EQ(config.loginConfig.prdid, LoginConfig::kDefaultPrdid);
}

}  // namespace
