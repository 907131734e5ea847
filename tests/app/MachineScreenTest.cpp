#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "foundation/data/PlayerData.h"
#include "shell/ShellServices.h"
#include "slot/core/SlotController.h"

namespace {

// The shipped machine scene as a player meets it: seen through its camera, its buttons hit there.
class MachineScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Prefs::UseInMemory();
        PlayerData::I().Load();
        engine::Resources::SetRoot(SLOT_TEST_ASSET_DIR);
        engine::SceneLoader::Register();
        ShellServices::Register();
        ASSERT_TRUE(engine::SceneManager::LoadScene("Slot"));
        Frames(2);
    }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.f / 60.f);
    }
};

TEST_F(MachineScreenTest, ATapOnTheSpinButtonWhereItIsDrawnSpinsTheReels) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    SlotController* slot = SlotController::CurrentSlot();
    ASSERT_NE(slot, nullptr);
    int started = 0;
    auto token = slot->StartSpinEvent.SubscribeScoped([&started] { ++started; });

    // Beside the button nothing happens; on it the machine spins.
    const engine::Vector3 button = camera->WorldToScreenPoint({6, -9, 0});
    const engine::Vector2 beside{button.x, button.y + 200.f};
    engine::InputFeed::PointerDown(beside);
    engine::InputFeed::PointerUp(beside);
    Frames(3);
    EXPECT_EQ(started, 0);
    engine::InputFeed::PointerDown({button.x, button.y});
    engine::InputFeed::PointerUp({button.x, button.y});
    Frames(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(slot->ReelsSpin());
}

}  // namespace
