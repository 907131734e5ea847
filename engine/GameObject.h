#pragma once
// A named node of the scene: active flag, a transform, ordered children and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an object at the root of the active scene, or under parent. The scene owns it.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of type TTransform (for example the UI's RectTransform).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    const std::string& GetName() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Propagates to children: raises Awake/OnEnable or OnDisable where the hierarchy state changes.
    void SetActive(bool value);

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Takes ownership of a component made elsewhere (templates, copies) and runs its lifecycle.
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Replaces the transform by one of another type, keeping pose, parent and children.
    Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);

    // Scene-wide finds. Find takes an object name or a slash path from a root ("/A/B" or "A/B");
    // only active objects match.
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindAll(bool includeInactive);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);
    void InitTransform(std::unique_ptr<Transform> transform, Transform* parent);
    void UpdateActiveInHierarchy();
    void ApplyActivation(bool nowActive);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children report their root's scene
    std::vector<std::unique_ptr<Component>> components_;
    // The last GetComponent answer (its type and result), valid while the object tree keeps its
    // version: components come and go only with a new one.
    mutable const void* lookupType_ = nullptr;
    mutable void* lookupResult_ = nullptr;
    mutable std::uint64_t lookupStructure_ = 0;
};

// Destroys an object or component at the end of the frame (after delay seconds of scaled time
// when delay > 0). Its handles read as absent at once.
void Destroy(Object* object, float delaySeconds = 0.f);
// Keeps a root object (and its subtree) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/Transform.h"
