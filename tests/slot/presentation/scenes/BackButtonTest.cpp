/*
 * Drives BackButton with simulated Escape presses and watches two results, the active scene and
 * the engine's quit request. The fixture lists two scenes with Menu first, so a press in Menu
 * should ask to quit and a press in Game should load Menu. The scene builder and the build list
 * belong to the static SceneManager, so the fixture installs them before loading Menu and takes
 * them out again after the test.
 */
#include "slot/presentation/scenes/BackButton.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "slot/presentation/PresentationTestUtil.h"

namespace {

using engine::SceneManager;

class BackButtonTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        SceneManager::SetSceneBuilder([](std::string_view name) {
            if (name != "Menu" && name != "Game") return false;
            engine::GameObject::Create(std::string(name) + "Root");
            return true;
        });
        SceneManager::SetBuildScenes({"Menu", "Game"});
        SceneManager::LoadScene("Menu");
    }
    void TearDown() override {
        SceneManager::SetSceneBuilder(nullptr);
        SceneManager::SetBuildScenes({});
        PresentationTest::TearDown();
    }
    // The object stays inactive until defaultBehavior is set, so the component is activated with
    // its final value and not with the default.
    static BackButton* MakeBack(bool defaultBehavior) {
        auto* go = engine::GameObject::Create("Back");
        go->SetActive(false);
        auto* back = go->AddComponent<BackButton>();
        back->defaultBehavior = defaultBehavior;
        go->SetActive(true);
        return back;
    }
    // Down and up each get a frame of their own, so the press is one full keystroke and no key
    // stays held for a later one.
    static void PressBack() {
        engine::InputFeed::KeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::InputFeed::KeyUp(engine::KeyCode::Escape);
        Frames(1);
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
};

TEST_F(BackButtonTest, InTheFirstSceneTheBackKeyQuits) {
    MakeBack(false);
    Frames(2);
    EXPECT_FALSE(engine::Engine::QuitRequested());
    PressBack();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(BackButtonTest, InAnyOtherSceneItGoesBackToTheFirst) {
    SceneManager::LoadScene("Game");
    MakeBack(false);
    Frames(2);
    PressBack();
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_FALSE(engine::Engine::QuitRequested());
}

TEST_F(BackButtonTest, DefaultBehaviorOrAnotherPlatformLeavesTheKeyAlone) {
    MakeBack(true);
    Frames(2);
    EXPECT_TRUE(engine::Input::backButtonLeavesApp());
    PressBack();
    EXPECT_FALSE(engine::Engine::QuitRequested());

    // Reset drops the back-key setting left by the first half, as the next check shows. The scene
    // builder and build list still work after it, since Game loads.
    engine::Engine::Reset();
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(engine::Input::backButtonLeavesApp());
    engine::Device::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    MakeBack(false);
    Frames(2);
    PressBack();
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(engine::Engine::QuitRequested());
}

TEST_F(BackButtonTest, ASecondBackButtonRemovesItself) {
    BackButton* first = MakeBack(false);
    BackButton* second = MakeBack(false);
    // The Ref turns false once its object is destroyed, so it can be read after the frame, when a
    // raw pointer would dangle.
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Frames(1);
    EXPECT_EQ(BackButton::Instance(), first);
    EXPECT_FALSE(secondObject);
    engine::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(BackButton::Instance(), nullptr);
}

}  // namespace
