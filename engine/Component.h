#pragma once
// Components live on game objects; behaviours add an enabled flag and the lifecycle callbacks.
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class Routine;
struct RoutineHandle;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& GetName() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual Behaviour* AsBehaviour() { return nullptr; }
    // Name of the registered component type (for templates, copies and logs).
    virtual const char* TypeName() const { return "Component"; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() override { return this; }
    const char* TypeName() const override { return "Behaviour"; }

    bool enabled() const { return enabled_; }
    // Raises OnEnable / OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Frame-resumed routines; they stop when the object is deactivated or destroyed, not when only
    // this behaviour is disabled. The first step runs inside StartCoroutine.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle, in the engine's order: Awake when the object is first active, OnEnable, Start before
    // the first Update, Update, LateUpdate each frame, OnDisable, OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;
    // Engine bookkeeping.
    void Activate();    // object became active in the hierarchy
    void Deactivate();  // object left the active hierarchy
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool inUpdateList_ = false;  // the "enabled callbacks" state: OnEnable seen, OnDisable not yet
    std::size_t updateIndex_ = 0;
};

}  // namespace engine

// Component's find templates are defined with GameObject.
#include "engine/GameObject.h"
