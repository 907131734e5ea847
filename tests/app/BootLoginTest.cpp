// The game's boot logs in at the reward server the game runs itself, as a player's start does: the
// boot scene's loading page starts the reward layer, the local host logs in at the server, and the
// reward layer fetches its configurations there with the signed header. Frames are stepped with a
// millisecond's pause while the server program answers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/DesktopHost.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "foundation/data/PlayerData.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/CountdownManager.h"
#include "reward/core/ConfigManager.h"
#include "reward/core/EnterSDKConfigManager.h"
#include "reward/core/FrameConst.h"
#include "reward/core/HeaderUtils.h"
#include "reward/core/SDKConfig.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "shell/ShellServicesScope.h"
#include "shell/ViewManager.h"
#include "shell/sdk/SDKAdapter.h"

namespace {

constexpr const char* kKey = "boot-login-test-key";
constexpr int kFrameLimit = 8000;

bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kFrameLimit; ++i) {
        if (done()) return true;
        engine::Engine::Tick(1.f / 60.f);
        PanelManager::Update();
        CountdownManager::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

TEST(BootLoginTest, TheBootSceneLogsInAtTheGamesOwnRewardServer) {
    engine::Engine::Reset();
    engine::Prefs::UseInMemory();
    engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    engine::Application::SetBackend(std::make_shared<engine::RecordingSystemBackend>());
    PlayerData::I().Load();
    CountdownManager::Reset();
    {
        LocalHostSettings settings;
        settings.signingKey = kKey;
        settings.loginInfo.accountDto.deviceId = "boot-login-device";
        HeaderUtils::SetSigningKey(settings.signingKey);
        DesktopHost desktop(settings, DesktopHost::Options{});
        ASSERT_TRUE(desktop.startedServer());
        // As the game does: the reward layer's requests go to the server the logins go to.
        SDKConfig::Instance().loginConfig.customHost = desktop.serverHost();
        shelltest::ShellServicesScope services;
        ASSERT_TRUE(engine::SceneLoader::Build("Boot"));

        ASSERT_TRUE(FramesUntil([] { return SDKAdapter::HasInit(); }));
        ASSERT_TRUE(FrameConst::loginInfo());
        EXPECT_NE(FrameConst::loginInfo()->accountDto.userId, 0);
        EXPECT_EQ(FrameConst::loginInfo()->accountDto.deviceId, "boot-login-device");
        EXPECT_EQ(FrameConst::loginInfo()->accountDto.currency, "BRL");
        EXPECT_EQ(nlohmann::json::parse(*FrameConst::AdHeader())["deviceId"], "boot-login-device");
        EXPECT_TRUE(FramesUntil([] {
            return EnterSDKConfigManager::Instance()._zyEnterSdkConfig && ConfigManager::Instance()._configModel &&
                   UserScoreStore::scoreInfo();
        }));
        EXPECT_TRUE(FramesUntil([] {
            const PanelModule::Ptr main = PanelManager::MainModule();
            return main && main->name == ViewManager::kGame;
        }));
        engine::Engine::Reset();
        desktop.WaitIdle();
    }
    engine::Application::SetBackend(nullptr);
    CountdownManager::Reset();
    engine::Engine::Reset();
}

}  // namespace
