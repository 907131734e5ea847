#pragma once
// Scenes own their root objects. One scene is active; objects kept across loads live in the
// persistent scene.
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
    static void SetSceneBuilder(SceneBuilder builder);
    // Raised after a scene was built, with its name.
    static Event<const std::string&>& sceneLoaded();

    // All scenes that hold objects: the active one, then the persistent one.
    static std::vector<Scene*> AllScenes();
    // Forgets replaced scenes once all their objects are gone (the frame loop calls it).
    static void DropEmptyUnloaded();
    static void Reset();  // tests: a fresh empty active scene; all objects must be gone
};

}  // namespace engine
