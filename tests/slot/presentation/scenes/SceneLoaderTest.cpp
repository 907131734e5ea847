/*
 * Runs SceneLoader frame by frame against small fake scenes and checks the order and timing of a
 * load: window, progress steps, activation, completion. The loader lives on a kit object that
 * survives scene changes, beside a GuiController that shows copies of a loading window. The tests
 * take time stamps in the progress and completion callbacks and compare them with the frame length
 * of 1/60 s. Others cover loads that stall, fail, overlap or run without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "slot/presentation/PresentationTestUtil.h"
#include "slot/presentation/hud/SimpleSlider.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/popups/GuiFader_v2.h"
#include "slot/presentation/popups/PopUpsController.h"
#include "slot/presentation/scenes/SceneLoader.h"

namespace {

using engine::SceneManager;

// CreateWith gives the new object a RectTransform as its transform, which is what makes the
// static_cast valid.
engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
    return static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
}

// Scenes "Menu", "Game" and "Broken" are listed; "Broken" cannot be loaded. The loader and the GUI
// controller live on an object kept across loads, as in the game.
class SceneLoaderTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Builder and probe both turn down "Broken" although it is in the build list. Its index 2
        // is therefore in range, and the load fails only when the engine is asked for the scene.
        SceneManager::SetSceneBuilder([](std::string_view name) {
            if (name != "Menu" && name != "Game") return false;
            engine::GameObject::Create(std::string(name) + "Root");
            return true;
        });
        SceneManager::SetSceneProbe([](std::string_view name) { return name == "Menu" || name == "Game"; });
        SceneManager::SetBuildScenes({"Menu", "Game", "Broken"});
        SceneManager::LoadScene("Menu");
        engine::RectTransform* kit = Rect("Kit", nullptr);
        // Without this mark the change from Menu to Game would destroy the loader in the middle of
        // its own work.
        engine::DontDestroyOnLoad(kit->gameObject());
        gui = Rect("Gui", kit)->gameObject()->AddComponent<GuiController>();
        loader = kit->gameObject()->AddComponent<SceneLoader>();
        loader->LoadGroupTemplate = Template();
        Frames(1);
    }
    void TearDown() override {
        SceneManager::SetSceneBuilder(nullptr);
        SceneManager::SetSceneProbe(nullptr);
        SceneManager::SetBuildScenes({});
        PresentationTest::TearDown();
    }

    // An inactive loading window that fades in and out over 0.2 s and holds a bar.
    PopUpsController* Template() {
        engine::RectTransform* root = Rect("Loading", nullptr);
        auto* popup = root->gameObject()->AddComponent<PopUpsController>();
        auto* fader = root->gameObject()->AddComponent<GuiFader_v2>();
        engine::RectTransform* bg = Rect("Bg", root);
        bg->gameObject()->AddComponent<engine::Image>();
        engine::RectTransform* panel = Rect("Panel", root);
        fader->backGround = bg;
        fader->guiPanel = panel;
        // winOptions is empty at first and must be given a value before position can be written
        // through it.
        fader->winOptions.emplace();
        fader->winOptions->position = Vantor::Position::Center;
        Rect("Bar", panel)->gameObject()->AddComponent<SimpleSlider>();
        root->gameObject()->SetActive(false);
        return popup;
    }

    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }

    GuiController* gui = nullptr;
    SceneLoader* loader = nullptr;
};

// At 1/60 s per frame the expected timeline is about 0.2 s of fade-in, 25 steps one frame apart
// (about 0.4 s) and one second at full bar, so the scene changes some 1.6 s after the call.
TEST_F(SceneLoaderTest, AFastLoadFillsTheBarThenActivatesThenClosesTheWindowThenCompletes) {
    std::vector<float> progress;
    std::vector<double> stepTimes;
    double completedAt = -1.0;
    double activatedAt = -1.0;
    // Held as a Ref so that the completion callback can tell whether the root of the old scene is
    // gone.
    const engine::Ref<engine::GameObject> menuRoot(engine::GameObject::Find("MenuRoot"));
    loader->LoadScene(
        1,
        [&](float p) {
            progress.push_back(p);
            stepTimes.push_back(engine::Time::time());
            EXPECT_EQ(ActiveScene(), "Menu") << "the old scene stays while the bar fills";
        },
        [&] {
            completedAt = engine::Time::time();
            EXPECT_EQ(ActiveScene(), "Game");
            EXPECT_FALSE(menuRoot) << "the old scene is gone before the completion";
            EXPECT_NE(loader->LoadingWindow(), nullptr) << "still fading out";
        });
    const engine::Ref<PopUpsController> window(loader->LoadingWindow());
    ASSERT_TRUE(window);
    ASSERT_NE(loader->LoadingSlider(), nullptr);
    EXPECT_EQ(static_cast<SimpleSlider*>(loader->LoadingSlider())->FillAmount(), 0.f);

    // Six frames are 0.1 s, half of the 0.2 s fade-in.
    Frames(6);  // the window is still fading in: no step yet
    EXPECT_TRUE(progress.empty());
    // The loop ends at completion or after 300 frames, five seconds, so a stuck load ends in
    // failed checks and not in a hang. The active scene is sampled after each frame, which makes
    // activatedAt exact to one frame.
    for (int frame = 0; frame < 300 && completedAt < 0; ++frame) {
        Frames(1);
        if (activatedAt < 0 && ActiveScene() == "Game") activatedAt = engine::Time::time();
    }

    ASSERT_EQ(progress.size(), 25u);
    // Step i should report 0.04 * (i + 1): 0.04 for i = 0 and 1.0 for i = 24. The tolerance allows
    // for float rounding, but the last value must be exactly 1.
    for (std::size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], 0.04f * (i + 1), 1e-4f);
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_EQ(static_cast<SimpleSlider*>(loader->LoadingSlider())->FillAmount(), 1.f);
    EXPECT_GE(stepTimes.front(), 0.2 - 1e-6) << "the first step waits for the opening animation";
    EXPECT_NEAR(stepTimes[1] - stepTimes[0], 1.0 / 60.0, 1e-4) << "a wait of 0.01 s ends on the next frame";
    ASSERT_GT(activatedAt, 0.0);
    EXPECT_GE(activatedAt - stepTimes.back(), 1.0) << "one second of full bar first";
    EXPECT_LT(activatedAt - stepTimes.back(), 1.1);
    EXPECT_GE(completedAt, activatedAt);
    // The closing window needs its own 0.2 s fade, which half a second covers.
    Frames(30);
    EXPECT_FALSE(window) << "the closed window is destroyed";
    EXPECT_TRUE(gui->HasNoPopUp());
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, ASlowLoadSlowsThePaceAndKeepsTheBarFull) {
    // A held load queued first keeps ours from progressing.
    auto blocker = SceneManager::LoadSceneAsync("Game");
    blocker->allowSceneActivation = false;
    std::vector<float> progress;
    std::vector<double> stepTimes;
    loader->LoadScene(
        1,
        [&](float p) {
            progress.push_back(p);
            stepTimes.push_back(engine::Time::time());
        },
        nullptr);
    // Ten seconds, at no more than about 0.12 s plus one frame per step, leave room for well over
    // 40 steps, far past the 25 that fill the bar.
    Frames(600);
    ASSERT_GT(progress.size(), 40u);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    // Index 25 is the 26th step. The bar is full by then, and further steps must repeat exactly 1
    // while the load is still held back.
    for (std::size_t i = 25; i < progress.size(); ++i) EXPECT_EQ(progress[i], 1.f);
    const double lastWait = stepTimes.back() - stepTimes[stepTimes.size() - 2];
    EXPECT_NEAR(lastWait, 0.12, 1.0 / 60.0) << "waits grow up to 3 / 25 s";
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_TRUE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, LoadsThatCannotFinishFailAtOnceAndCloseTheWindow) {
    bool completed = false;
    engine::LogCapture log;
    // The list has indexes 0 to 2, so 7 is refused within the call itself. The checks that follow
    // run without a frame in between, and the same holds for the unknown name.
    loader->LoadScene(7, [&] { completed = true; });
    EXPECT_TRUE(log.Contains(SceneLoader::kBadIndexLog, engine::LogLevel::Error));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(gui->HasNoPopUp());
    loader->LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains(SceneLoader::kUnknownNameLog, engine::LogLevel::Error));
    EXPECT_FALSE(loader->IsLoading());

    // Unlike the two refusals before it, this load gets as far as opening its window. The failure
    // shows only after some frames, and the window then needs time to fade out.
    loader->LoadScene(2, [&] { completed = true; });  // listed, but the engine cannot load it
    const engine::Ref<PopUpsController> window(loader->LoadingWindow());
    ASSERT_TRUE(window);
    Frames(20);
    EXPECT_TRUE(log.Contains(SceneLoader::kFailedLog, engine::LogLevel::Error));
    EXPECT_FALSE(loader->IsLoading());
    Frames(30);
    EXPECT_FALSE(window);
    EXPECT_FALSE(completed);
    EXPECT_EQ(ActiveScene(), "Menu");
    // A failed load must not leave the object named kMarkerName behind in the scene that stays.
    EXPECT_EQ(engine::GameObject::Find(SceneLoader::kMarkerName), nullptr);
}

TEST_F(SceneLoaderTest, WithoutAGuiControllerItLoadsWithoutAWindowOneLoadAtATime) {
    // Gui is a child of the kit, so destroying it takes the controller away and leaves the loader
    // alive.
    engine::Destroy(gui->gameObject());
    Frames(1);
    int completions = 0;
    loader->LoadScene(1, [&] { ++completions; });
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_EQ(loader->LoadingWindow(), nullptr);
    engine::LogCapture log;
    // Adding 10 makes a wrong completion visible: if this request ran too, the count would be 11
    // and not 1.
    loader->LoadScene(0, [&] { completions += 10; });  // ignored while the first runs
    EXPECT_TRUE(log.Contains(SceneLoader::kBusyLog, engine::LogLevel::Warning));
    Frames(180);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(SceneLoader::GetCurrentSceneBuildIndex(), 1);
    EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Game");

    loader->ReLoadCurrentScene();  // the active scene again, by its build index
    // Fetched after the reload was requested, yet still the old root, because the scene is swapped
    // in a later frame. The Ref must then turn false while Find returns a new object of the same
    // name.
    const engine::Ref<engine::GameObject> gameRoot(engine::GameObject::Find("GameRoot"));
    Frames(180);
    EXPECT_FALSE(gameRoot);
    EXPECT_NE(engine::GameObject::Find("GameRoot"), nullptr);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, TheFirstLoaderStays) {
    // No frame runs between creation and the checks, so the second loader has to give way while it
    // is being added.
    SceneLoader* second = engine::GameObject::Create("Second")->AddComponent<SceneLoader>();
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_FALSE(secondObject);
}

}  // namespace
