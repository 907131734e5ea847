// The first scene, booted as the game boots it: the loading page, the home page, then the game page
// with its five blocks around a spinning machine.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>
#include <memory>

#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/data/PlayerData.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/time/CountdownManager.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/SDKGaming.h"
#include "reward/core/ScriptedHost.h"
#include "shell/GameUtil.h"
#include "shell/ShellServicesScope.h"
#include "shell/ViewManager.h"
#include "shell/blocks/BlockBank.h"
#include "shell/blocks/BlockCollect.h"
#include "shell/blocks/BlockDouble.h"
#include "shell/blocks/BlockMiner.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/panels/PanelGame.h"
#include "shell/sdk/SDKManager.h"
#include "shell/panels/PanelLoad.h"
#include "slot/core/SlotController.h"

namespace {

class BootTest : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayerData::I().Load();
        CountdownManager::Reset();
        network = std::make_shared<engine::RecordingSystemBackend>();
        engine::Application::SetBackend(network);
        // The host refuses the reward layer's login: the game goes on without it.
        javaHost = std::make_shared<rewardtest::ScriptedHost>();
        javaHost->QueueReplies(PlatformUtilAndroid::kSDKInitMethod, {std::string(PlatformUtil::kFailureStatus)});
        JavaHost::Attach(javaHost);
    }
    void TearDown() override {
        CountdownManager::Reset();
        FoundationTest::TearDown();
        engine::Application::SetBackend(nullptr);
        JavaHost::Attach(nullptr);
    }
    static void Boot() { ASSERT_TRUE(engine::SceneLoader::Build("Boot")); }
    static std::string Main() {
        const PanelModule::Ptr main = PanelManager::MainModule();
        return main ? main->name : "";
    }
    // Frames until the page is the main one (at most limit); the frames it took.
    static int FramesUntilMain(std::string_view page, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (Main() == page) return i;
        }
        return -1;
    }

    std::shared_ptr<engine::RecordingSystemBackend> network;
    std::shared_ptr<rewardtest::ScriptedHost> javaHost;
    shelltest::ShellServicesScope services;
};

TEST_F(BootTest, WithoutANetworkTheGameStaysOnTheLoadingPage) {
    network->reachability = engine::NetworkReachability::NotReachable;
    Boot();
    Frames(60 * 8);
    EXPECT_EQ(Main(), ViewManager::kLoad);
    EXPECT_TRUE(PanelManager::GetPanel(PanelManager::kModalName)->activeSelf());
    EXPECT_EQ(PanelGame::Instance(), nullptr);

    network->reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    PanelManager::GetPanel(PanelManager::kModalName)->ClosePanel(false);
    // The bar filled meanwhile: the answer shows the pages on the next frame.
    EXPECT_EQ(FramesUntilMain(ViewManager::kGame, 15), 1);
}

TEST_F(BootTest, TheHomePageOpensTheGamePageAtTheEndOfItsFrameWithTheBlocksBound) {
    Boot();
    PlayerData::I().SetGold(500.0);  // before the home page: nothing on screen changes
    // The host answers the login a frame after it was asked; the bar fills fast from then on.
    Frames(10);
    EXPECT_EQ(Main(), ViewManager::kLoad);
    EXPECT_EQ(ViewManager::Instance()->topBar, nullptr);
    Frames(1);
    // Home was shown in this frame and replaced by the game page at its end.
    EXPECT_EQ(Main(), ViewManager::kGame);
    EXPECT_EQ(PanelManager::PrevMainModule()->name, ViewManager::kHome);
    ASSERT_NE(PanelGame::Instance(), nullptr);
    EXPECT_NE(BlockMiner::Instance(), nullptr);
    EXPECT_NE(BlockDouble::Instance(), nullptr);
    EXPECT_NE(BlockBank::Instance(), nullptr);
    EXPECT_NE(BlockCollect::Instance(), nullptr);
    ASSERT_NE(BlockSlot::Instance(), nullptr);
    EXPECT_EQ(BlockSlot::Instance()->BetValue, 1000);
    // The host layer's answers reach the reward layer's behaviour by its object's name.
    engine::GameObject* gaming = engine::GameObject::Find(SDKGaming::kHostObjectName);
    ASSERT_NE(gaming, nullptr);
    EXPECT_EQ(gaming->GetComponent<SDKGaming>(), SDKGaming::instance());

    // The top bar's counter follows the gold from now on.
    PlayerData::I().SetGold(12345.0);
    Frames(120);
    auto* amount = ViewManager::Instance()->topBar->Find(ViewManager::kGoldText)->GetComponent<engine::Text>();
    EXPECT_EQ(amount->text(), "12345");
    // The game page's reward entrances are bound (each shows only while its feature is on).
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->mBonus && sdk->dailyBonusEntrance && sdk->mNewcomer && sdk->christmasEntrance &&
                sdk->invitationAdEntrance && sdk->creditCardEntrance && sdk->luckyDrawEntrance &&
                sdk->integralWallEntrance);

    // The menu button opens and closes the settings.
    engine::GameObject* game = PanelGame::Instance()->module->root.Get();
    auto press = [&](std::string_view path) { game->transform()->Find(path)->GetComponent<engine::Button>()->Press(); };
    press(PanelGame::kMenuButton);
    EXPECT_EQ(PanelManager::GetTopPanelName(), ViewManager::kSetting);
    Frames(10);  // past the click guard
    press(PanelGame::kMenuButton);
    EXPECT_EQ(PanelManager::GetTopPanelName(), ViewManager::kGame);

    // The machine spins on the game page.
    SlotController* slot = SlotController::CurrentSlot();
    ASSERT_NE(slot, nullptr);
    slot->Test(1);
    bool spun = false;
    for (int i = 0; i < 30 && !spun; ++i) {
        Frames(1);
        spun = slot->ReelsSpin();
    }
    EXPECT_TRUE(spun);
}

TEST(BootScene, CarriesTheShippedMachineUnchanged) {
    auto read = [](const char* name) {
        std::ifstream in(std::string(SLOT_TEST_ASSET_DIR) + "/scenes/" + name + ".json");
        return nlohmann::json::parse(in);
    };
    const nlohmann::json boot = read("Boot");
    const nlohmann::json slot = read("Slot");
    ASSERT_EQ(slot["roots"].size(), 1u);
    const nlohmann::json* found = nullptr;
    for (const auto& root : boot["roots"])
        if (root["name"] == slot["roots"][0]["name"]) found = &root;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, slot["roots"][0]) << "the machine of the boot scene is the one assets/slot/README.md describes";
}

}  // namespace
