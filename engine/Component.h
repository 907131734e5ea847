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
    // the first Update, Update, LateUpdate each frame, OnDisable, OnDestroy. The default Update and
    // LateUpdate tell the frame loop that this behaviour has none, so it is not called again for
    // them (an override never calls them).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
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
    bool noUpdate_ = false;      // the default Update ran: there is nothing to call each frame
    bool noLateUpdate_ = false;
    std::size_t updateIndex_ = 0;
};

}  // namespace engine

// Component's find templates are defined with GameObject.
#include "engine/GameObject.h"
