#include "engine/Scene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";
constexpr const char* kUnknownScene = "Scene not found: ";

struct SceneState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>(kDefaultSceneName);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>(kPersistentSceneName);
    // Scenes replaced by a load keep existing until their objects are gone at the end of the frame.
    std::vector<std::unique_ptr<Scene>> unloading;
    SceneManager::SceneBuilder builder;
    Event<const std::string&> loaded;
};

SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* go : roots_) {
        if (!go->IsDestroyed()) out.push_back(go);
    }
    return out;
}

Scene* SceneManager::GetActiveScene() { return S().active.get(); }
Scene* SceneManager::PersistentScene() { return S().persistent.get(); }

void SceneManager::SetSceneBuilder(SceneBuilder builder) { S().builder = std::move(builder); }

Event<const std::string&>& SceneManager::sceneLoaded() { return S().loaded; }

bool SceneManager::LoadScene(std::string_view sceneName) {
    auto& s = S();
    if (!s.builder) {
        Log::Error(std::string(kUnknownScene) + std::string(sceneName));
        return false;
    }
    auto next = std::make_unique<Scene>(std::string(sceneName));
    std::unique_ptr<Scene> old = std::move(s.active);
    s.active = std::move(next);
    if (!s.builder(sceneName)) {
        // Unknown scene: drop what the builder may have made and keep the old scene.
        for (GameObject* go : s.active->GetRootGameObjects()) Destroy(go);
        s.unloading.push_back(std::move(s.active));
        s.active = std::move(old);
        Log::Error(std::string(kUnknownScene) + std::string(sceneName));
        return false;
    }
    old->isLoaded = false;
    for (GameObject* go : old->GetRootGameObjects()) Destroy(go);
    s.unloading.push_back(std::move(old));
    std::string name(sceneName);
    s.loaded.Invoke(name);
    return true;
}

std::vector<Scene*> SceneManager::AllScenes() {
    auto& s = S();
    std::vector<Scene*> out{s.active.get(), s.persistent.get()};
    for (auto& scene : s.unloading) out.push_back(scene.get());
    return out;
}

void SceneManager::DropEmptyUnloaded() {
    std::erase_if(S().unloading, [](const std::unique_ptr<Scene>& scene) { return scene->roots_.empty(); });
}

void SceneManager::Reset() {
    auto& s = S();
    s.unloading.clear();
    s.active = std::make_unique<Scene>(kDefaultSceneName);
    s.persistent->roots_.clear();
}

}  // namespace engine
