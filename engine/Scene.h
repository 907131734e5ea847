#pragma once
// Scenes own their root objects. One scene is active; objects kept across loads live in the
// persistent scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Place in the build's scene list, -1 when the scene is not listed.
    int buildIndex() const;
    // Root objects in creation (sibling) order, destroyed ones excluded.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    bool isLoaded = true;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);
    std::string name_;
    std::vector<GameObject*> roots_;
};

// A scene load in progress. Progress reaches 0.9 once the scene is ready; it is activated (built,
// progress 1, isDone) in the first frame after that in which allowSceneActivation is true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // True when the scene could not be loaded (then isDone is true and progress stays below 1).
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    bool allowSceneActivation = true;
    // Raised once, when the operation is done (loaded or failed).
    Event<AsyncOperation&>& completed() { return completed_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool ready_ = false;
    bool done_ = false;
    bool failed_ = false;
    std::int64_t readyFrame_ = 0;
    Event<AsyncOperation&> completed_;
};

class SceneManager {
public:
    // Builds a scene's objects by name; returns false when there is no such scene. Set by the
    // scene document loader; tests may set their own.
    using SceneBuilder = std::function<bool(std::string_view sceneName)>;

    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    // Destroys the active scene's objects (not those kept across loads), makes a new active scene
    // and builds it. Returns false (and keeps the old scene) when the builder does not know the name.
    static bool LoadScene(std::string_view sceneName);
    static bool LoadScene(int buildIndex);
    // Starts loading over the next frames; the current scene stays until activation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void SetSceneBuilder(SceneBuilder builder);
    // Tells whether a scene can be loaded, without building it (used by asynchronous loads).
    using SceneProbe = std::function<bool(std::string_view sceneName)>;
    static void SetSceneProbe(SceneProbe probe);

    // The build's scene list: index i names the scene of build index i.
    static void SetBuildScenes(std::vector<std::string> sceneNames);
    static int sceneCountInBuildSettings();
    // Empty when the index is out of range.
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static int GetBuildIndexByName(std::string_view sceneName);
    // Raised after a scene was built, with its name.
    static Event<const std::string&>& sceneLoaded();

    // All scenes that hold objects: the active one, then the persistent one.
    static std::vector<Scene*> AllScenes();
    // Forgets replaced scenes once all their objects are gone (the frame loop calls it).
    static void DropEmptyUnloaded();
    static void Reset();  // tests: a fresh empty active scene; all objects must be gone

private:
    static void StepAsyncLoads();
};

}  // namespace engine
