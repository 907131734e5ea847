/*
 * Checks scene loading by index, by name and asynchronously. The fixture stands in for scene
 * documents with a builder callback that knows two names and creates one root object for each, so
 * object lookups tell which scene is in place. Asynchronous loads are requested first and then
 * carried forward by stepping frames. The last test does without the fixture and runs SceneLoader
 * against the test assets.
 */
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/Resources.h"
#include "engine/Template.h"

using namespace engine;

namespace {

class SceneManagerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The callback keeps this in a static hook, so TearDown must remove it before the fixture
        // dies. Returning false reports the scene as unknown, before anything is created.
        SceneManager::SetSceneBuilder([this](std::string_view name) {
            if (name != "Menu" && name != "Game") return false;
            built.emplace_back(name);
            GameObject::Create(std::string(name) + "Root");
            return true;
        });
        SceneManager::SetSceneProbe([](std::string_view name) { return name == "Menu" || name == "Game"; });
        SceneManager::SetBuildScenes({"Menu", "Game"});
    }
    void TearDown() override {
        SceneManager::SetSceneBuilder(nullptr);
        SceneManager::SetSceneProbe(nullptr);
        SceneManager::SetBuildScenes({});
        EngineTest::TearDown();
    }
    std::vector<std::string> built;
};

TEST_F(SceneManagerTest, ScenesByBuildIndexAndName) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_TRUE(SceneManager::LoadScene(1));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    LogCapture log;
    // With two scenes the valid indices are 0 and 1; 2 and -1 fall just outside, each costing one
    // error and leaving Game active.
    EXPECT_FALSE(SceneManager::LoadScene(2));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadScene("Menu");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    auto op = SceneManager::LoadSceneAsync("Game");
    // Set before the first frame, while progress is still 0; the load then stops at 0.9 until the
    // flag is true again.
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed().Subscribe([&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.isDone());
    });
    EXPECT_FLOAT_EQ(op->progress(), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Frames(5);
    EXPECT_FALSE(op->isDone()) << "held until activation is allowed";
    EXPECT_TRUE(menuRoot) << "the old scene stays while the new one waits";
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
    Frames(1);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(built, (std::vector<std::string>{"Menu", "Game"}));
}

TEST_F(SceneManagerTest, AsyncLoadOfAnUnknownSceneFailsAndKeepsTheScene) {
    LogCapture log;
    SceneManager::LoadScene("Menu");
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Frames(2);
    EXPECT_TRUE(op->isDone());
    // isDone also becomes true for a failed load, so failed() is what tells the two outcomes
    // apart.
    EXPECT_TRUE(op->failed());
    EXPECT_LT(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
}

TEST(SceneLoaderBuildList, ReadsTheBuildsSceneListAndProbesDocuments) {
    // No fixture prepares or cleans up here, so the test resets the engine itself at both ends and
    // clears the scene hooks and list.
    Engine::Reset();
    Resources::SetRoot(SLOT_TEST_ASSET_DIR);
    SceneLoader::Register();
    EXPECT_GE(SceneManager::sceneCountInBuildSettings(), 1);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "Boot");
    EXPECT_TRUE(SceneLoader::Exists("Boot"));
    EXPECT_FALSE(SceneLoader::Exists("NoSuchScene"));
    auto op = SceneManager::LoadSceneAsync(0);
    Engine::Tick(1.f / 60.f);
    Engine::Tick(1.f / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_NE(GameObject::Find("Boot"), nullptr);
    SceneManager::SetSceneBuilder(nullptr);
    SceneManager::SetSceneProbe(nullptr);
    SceneManager::SetBuildScenes({});
    Engine::Reset();
}

}  // namespace
