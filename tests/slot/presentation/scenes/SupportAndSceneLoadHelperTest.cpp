/*
 * Tests three small components that pass a request on: SceneLoadHelper and SlotMenuController to
 * the SceneLoader, SupportButton to the application backend. The scene tests create the loader
 * themselves, so one of them can leave it out and show that the helper then does nothing. The
 * loader works over many frames, so these tests run up to 600 of them before they look at the
 * active scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "slot/core/SlotMenuController.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/scenes/SceneLoadHelper.h"
#include "slot/presentation/scenes/SceneLoader.h"
#include "slot/presentation/social/SupportButton.h"

namespace {

using engine::SceneManager;

class SceneLoadHelperTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        SceneManager::SetSceneBuilder([](std::string_view name) {
            if (name != "Menu" && name != "Game") return false;
            engine::GameObject::Create(std::string(name) + "Root");
            return true;
        });
        SceneManager::SetSceneProbe([](std::string_view name) { return name == "Menu" || name == "Game"; });
        SceneManager::SetBuildScenes({"Menu", "Game"});
        SceneManager::LoadScene("Menu");
    }
    void TearDown() override {
        SceneManager::SetSceneBuilder(nullptr);
        SceneManager::SetSceneProbe(nullptr);
        SceneManager::SetBuildScenes({});
        PresentationTest::TearDown();
    }
    Vantor::SceneLoadHelper* Helper(bool autoLoad, float delay, int index) {
        auto* go = engine::GameObject::Create("Helper");
        // Inactive while the fields are set, so the helper is activated with the caller's delay
        // and index and not with its defaults.
        go->SetActive(false);
        auto* helper = go->AddComponent<Vantor::SceneLoadHelper>();
        helper->autoLoad = autoLoad;
        helper->autoLoadDelay = delay;
        helper->autoLoadSceneIndex = index;
        go->SetActive(true);
        return helper;
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
};

TEST_F(SceneLoadHelperTest, AutoLoadWaitsItsDelayThenLoadsTheIndex) {
    auto* kit = engine::GameObject::Create("Kit");
    engine::DontDestroyOnLoad(kit);
    kit->AddComponent<SceneLoader>();
    Helper(true, 0.5f, 1);
    // Twenty frames are about 0.33 s, short of the 0.5 s delay. Twenty more make about 0.67 s,
    // which is past it.
    Frames(20);
    EXPECT_FALSE(SceneLoader::Instance()->IsLoading()) << "still waiting out its delay";
    Frames(20);
    EXPECT_TRUE(SceneLoader::Instance()->IsLoading());
    Frames(600);  // the loader paces its bar over a few seconds
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(SceneLoadHelperTest, WithoutAutoLoadOrALoaderNothingHappens) {
    Helper(false, 0.f, 1);
    Frames(30);
    EXPECT_EQ(ActiveScene(), "Menu");
    // This helper is asked twice, by its own auto load and by the direct call, and neither may
    // change the scene.
    Helper(true, 0.f, 1)->LoadSceneByIndex(1);  // no scene loader in the scene
    Frames(30);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SceneLoadHelperTest, LobbyButtonGoesBackToTheFirstScene) {
    auto* kit = engine::GameObject::Create("Kit");
    engine::DontDestroyOnLoad(kit);
    kit->AddComponent<SceneLoader>();
    SceneManager::LoadScene("Game");
    // Created after Game is loaded, because that load would have destroyed it. "Menu" is only the
    // object's name here and has nothing to do with the scene.
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<SlotMenuController>();
    menu->Lobby_Click();
    Frames(600);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST(SupportButtonTest, OpensItsAddressWhenSet) {
    // There is no fixture here, so the test resets the engine at both ends and takes its own
    // backend out again, which keeps the recorder from receiving the calls of later tests.
    engine::Engine::Reset();
    auto system = std::make_shared<engine::RecordingSystemBackend>();
    engine::Application::SetBackend(system);
    auto* button = engine::GameObject::Create("Support")->AddComponent<Vantor::SupportButton>();
    button->Click();
    EXPECT_TRUE(system->openedUrls.empty());
    button->SUPPORT_URL = "https://support.example.com/help";
    button->Click();
    EXPECT_EQ(system->openedUrls, (std::vector<std::string>{"https://support.example.com/help"}));
    engine::Application::SetBackend(nullptr);
    engine::Engine::Reset();
}

}  // namespace
