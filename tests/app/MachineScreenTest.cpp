#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/data/PlayerData.h"
#include "foundation/panels/PanelManager.h"
#include "reward/core/PlatformUtil.h"
#include "reward/core/ScriptedHost.h"
#include "reward/extensions/notice/ZyNoticeTips.h"
#include "shell/ShellServices.h"
#include "shell/ViewManager.h"
#include "shell/panels/PanelGame.h"
#include "slot/core/SlotController.h"

namespace {

// The shipped game as a player meets it: booted to the game panel, its machine seen through the
// machine's camera and the panel's buttons on the screen canvas, each hit where it is drawn.
class MachineScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        PlayerData::I().Load();
        engine::Application::SetBackend(std::make_shared<engine::RecordingSystemBackend>());
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        // The host refuses the reward layer's login: the game goes on without it.
        javaHost = std::make_shared<rewardtest::ScriptedHost>();
        javaHost->QueueReplies(PlatformUtilAndroid::kSDKInitMethod, {std::string(PlatformUtil::kFailureStatus)});
        JavaHost::Attach(javaHost);
        engine::SceneLoader::Register();
        ShellServices::Register();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Boot"));
        for (int i = 0; i < 600 && !GameUp(); ++i) Frames(1);
        ASSERT_TRUE(GameUp());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Application::SetBackend(nullptr);
        JavaHost::Attach(nullptr);
    }
    static bool GameUp() {
        const PanelModule::Ptr main = PanelManager::MainModule();
        return PanelGame::Instance() && main && main->name == ViewManager::kGame && SlotController::CurrentSlot();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.f / 60.f);
    }
    static void Tap(engine::Vector2 at) {
        engine::InputFeed::PointerDown(at);
        engine::InputFeed::PointerUp(at);
        Frames(3);
    }
    std::shared_ptr<rewardtest::ScriptedHost> javaHost;

    // Middle of an object's rectangle on screen (an overlay canvas: world units are pixels).
    static engine::Vector2 MiddleOf(engine::Transform* t) {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
};

TEST_F(MachineScreenTest, TapsWhereTheSpinAndMenuButtonsAreDrawnPressThem) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    SlotController* slot = SlotController::CurrentSlot();
    int started = 0;
    auto token = slot->StartSpinEvent.SubscribeScoped([&started] { ++started; });

    // Beside the spin button nothing happens; on it the machine spins.
    const engine::Vector3 spin = camera->WorldToScreenPoint({6, -9, 0});
    Tap({spin.x + 200.f, spin.y});
    EXPECT_EQ(started, 0);
    Tap({spin.x, spin.y});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(slot->ReelsSpin());

    // The menu button in the top bar opens the settings.
    engine::Transform* menu = PanelGame::Instance()->module->root.Get()->transform()->Find(PanelGame::kMenuButton);
    ASSERT_NE(menu, nullptr);
    const engine::Vector2 at = MiddleOf(menu);
    EXPECT_GT(at.y, 1700.f);  // laid out at the top of the screen, clear of the machine
    Tap(at);
    EXPECT_EQ(PanelManager::GetTopPanelName(), ViewManager::kSetting);
}

TEST_F(MachineScreenTest, TheNoticeStripSitsAboveTheMachineClearOfItsButtonsAndScrollsAMarquee) {
    ZyNoticeTips* tips = ZyNoticeTips::Instance();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->text && tips->bg);
    EXPECT_FALSE(tips->bg->activeSelf());  // hidden until a marquee passes
    auto box = [](engine::Transform* t) {
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(t)->GetWorldCorners(corners);
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto strip = box(tips->transform());
    engine::Transform* game = tips->transform()->parent();
    for (int i = 0; i < game->childCount(); ++i) {
        engine::Transform* other = game->GetChild(i);
        if (other == tips->transform() || !other->gameObject()->activeSelf()) continue;
        if (!dynamic_cast<engine::RectTransform*>(other)) continue;
        const auto o = box(other);
        const bool apart = o[2] <= strip[0] || o[0] >= strip[2] || o[3] <= strip[1] || o[1] >= strip[3];
        EXPECT_TRUE(apart) << other->gameObject()->name() << " lies under the notice strip";
    }
    tips->Init("New reels tonight", 30);
    Frames(30);
    EXPECT_TRUE(tips->bg->activeSelf());
    EXPECT_LT(tips->text->transform()->localPosition().x, tips->formPos.x);
}

}  // namespace
