/*
 * Keeps an active scene, a persistent scene and a list of replaced scenes, and swaps the active
 * one when a load succeeds. Asynchronous loads wait in a queue that an end-of-frame hook steps;
 * their activation goes through the same LoadScene as a direct call. All of it shares one state
 * object, and no load can succeed until a scene builder is set.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";
constexpr const char* kUnknownScene = "Scene not found: ";
constexpr const char* kBadBuildIndex = "No scene at build index ";
// Shown between the ready step and activation; a load that fails on activation stays at this
// value.
constexpr float kReadyProgress = 0.9f;

struct SceneState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>(kDefaultSceneName);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>(kPersistentSceneName);
    // Scenes replaced by a load keep existing until their objects are gone at the end of the frame.
    std::vector<std::unique_ptr<Scene>> unloading;
    SceneManager::SceneBuilder builder;
    SceneManager::SceneProbe probe;
    Event<const std::string&> loaded;
    std::vector<std::string> buildScenes;
    std::vector<std::shared_ptr<AsyncOperation>> loading;
    // Reset leaves this set, so the hook is added only once.
    bool hookAdded = false;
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

// Looked up by name on each call, so the result follows later changes of the build list.
int Scene::buildIndex() const { return SceneManager::GetBuildIndexByName(name_); }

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
    // The new scene must be active before the builder runs, because objects built without a parent
    // go into the active scene.
    s.active = std::move(next);
    if (!s.builder(sceneName)) {
        // Unknown scene: drop what the builder may have made and keep the old scene.
        for (GameObject* go : s.active->GetRootGameObjects()) Destroy(go);
        // Destroyed objects linger until the end of the frame, so their scene is parked here and
        // not freed at once.
        s.unloading.push_back(std::move(s.active));
        s.active = std::move(old);
        Log::Error(std::string(kUnknownScene) + std::string(sceneName));
        return false;
    }
    old->isLoaded = false;
    // The old objects go only after the new scene is built; objects in the persistent scene are
    // not among these roots and survive.
    for (GameObject* go : old->GetRootGameObjects()) Destroy(go);
    s.unloading.push_back(std::move(old));
    std::string name(sceneName);
    s.loaded.Invoke(name);
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error(std::string(kBadBuildIndex) + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(name);
}

void SceneManager::SetSceneProbe(SceneProbe probe) { S().probe = std::move(probe); }

void SceneManager::SetBuildScenes(std::vector<std::string> sceneNames) { S().buildScenes = std::move(sceneNames); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().buildScenes.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& scenes = S().buildScenes;
    // With 3 listed scenes, 0 to 2 pass while -1 and 3 give an empty name. Negatives must be
    // refused before the cast to size_t, which would make them huge.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return {};
    return scenes[static_cast<std::size_t>(buildIndex)];
}

int SceneManager::GetBuildIndexByName(std::string_view sceneName) {
    const auto& scenes = S().buildScenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The first match wins when a name is listed twice.
        if (scenes[i] == sceneName) return static_cast<int>(i);
    }
    return -1;
}

// Takes the front load one step per call. A load found ready in frame 10 activates in frame 11 at
// the earliest, and one held back by allowSceneActivation also holds up those queued behind it.
void SceneManager::StepAsyncLoads() {
    auto& s = S();
    if (s.loading.empty()) return;
    // One load at a time, in the order they were asked for, as the engine does.
    auto op = s.loading.front();
    if (!op->ready_) {
        // Without a probe, having a builder is enough to count as known; a wrong name then fails
        // only on activation.
        bool known = s.probe ? s.probe(op->sceneName_) : static_cast<bool>(s.builder);
        if (!known) {
            Log::Error(std::string(kUnknownScene) + op->sceneName_);
            op->failed_ = true;
            op->done_ = true;
        } else {
            op->ready_ = true;
            op->progress_ = kReadyProgress;
            op->readyFrame_ = Time::frameCount();
        }
    } else if (op->allowSceneActivation && Time::frameCount() > op->readyFrame_) {
        if (LoadScene(op->sceneName_)) {
            op->progress_ = 1.f;
        } else {
            op->failed_ = true;
        }
        op->done_ = true;
    }
    if (op->done_) {
        // New loads are appended at the back, so the front is still op even if the builder or a
        // handler queued more. The local shared_ptr keeps op alive after the erase.
        s.loading.erase(s.loading.begin());
        op->completed().Invoke(*op);  // after leaving the queue: a handler may start another load
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName) {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        Engine::AddHook(FramePhase::EndOfFrame, [] { StepAsyncLoads(); });
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(sceneName);
    s.loading.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = GetSceneNameByBuildIndex(buildIndex);
    // The empty name is queued all the same, so the caller gets an operation and not null.
    if (name.empty()) Log::Error(std::string(kBadBuildIndex) + std::to_string(buildIndex));
    return LoadSceneAsync(name);
}

std::vector<Scene*> SceneManager::AllScenes() {
    auto& s = S();
    std::vector<Scene*> out{s.active.get(), s.persistent.get()};
    // Replaced scenes are included while they wait, so their remaining objects can still be
    // reached.
    for (auto& scene : s.unloading) out.push_back(scene.get());
    return out;
}

void SceneManager::DropEmptyUnloaded() {
    std::erase_if(S().unloading, [](const std::unique_ptr<Scene>& scene) { return scene->roots_.empty(); });
}

// Pending loads are dropped without raising completed. The builder, probe, build list and
// sceneLoaded handlers stay.
void SceneManager::Reset() {
    auto& s = S();
    s.loading.clear();
    s.unloading.clear();
    s.active = std::make_unique<Scene>(kDefaultSceneName);
    s.persistent->roots_.clear();
}

}  // namespace engine
