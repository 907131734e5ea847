/*
 * Typed component lookups over one object, its subtree, its ancestors or all scenes, with
 * Component's versions forwarding to the owning object. Matching uses dynamic_cast, so T may also
 * be a base class or interface, and destroyed components are passed over. GetComponent remembers
 * one answer per object, which the single-result searches reuse.
 */
#pragma once
// Template members of GameObject and Component; included once all three classes are complete.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    go->InitTransform(std::make_unique<TTransform>(), parent);
    return go;
}

template <class T>
T* GameObject::AddComponent() {
    // An object has one transform, so asking for a transform type returns the present one if it
    // already fits and otherwise swaps it, which invalidates pointers to the old one.
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        return static_cast<T*>(ReplaceTransform(std::make_unique<T>()));
    } else {
        // On an active object activation has already run when this returns, so values the caller
        // sets next come too late for it.
        return static_cast<T*>(AttachComponent(std::make_unique<T>()));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    const void* type = &typeid(T);
    // A remembered null counts too, so repeated misses cost no search. The answer holds for one
    // type and one structure version; asking alternately for two types searches each time.
    if (lookupType_ == type && lookupStructure_ == Transform::structureVersion()) return static_cast<T*>(lookupResult_);
    T* found = nullptr;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
        }
    }
    lookupType_ = type;
    // The T* itself is stored, not the Component*: with multiple inheritance the two addresses can
    // differ, and the cast back must start from the same type.
    lookupResult_ = const_cast<void*>(static_cast<const void*>(found));
    lookupStructure_ = Transform::structureVersion();
    return found;
}

// Appends without clearing out, which lets the subtree and scene-wide searches gather into one
// vector.
template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!IsDestroyed() && (includeInactive || activeInHierarchy_)) {
        if (auto* t = GetComponent<T>()) return t;
    }
    for (Transform* child : transform_->children()) {
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::vector<const GameObject*> stack{this};
    // Depth first, children in order.
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (go->IsDestroyed()) continue;
        if (includeInactive || go->activeInHierarchy_) go->GetComponents<T>(out);
        const auto& kids = go->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // An inactive object may still have an active parent, so the climb goes on.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : FindAll(includeInactive)) {
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : FindAll(includeInactive)) go->GetComponents<T>(out);
    return out;
}

}  // namespace engine
