#pragma once
// Behaviours found by an interface they implement, get-or-add of components, and all descendants
// of an object. An interface here is a polymorphic class that is not a component; the search is a
// dynamic type test on every active behaviour.
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

template <class T>
concept InterfaceType = std::is_polymorphic_v<T> && !std::is_base_of_v<engine::Object, T>;

class ComponentExtensions {
public:
    // Every active behaviour of the loaded scenes that implements T (gObj does not narrow it).
    template <InterfaceType T>
    static std::vector<T*> GetInterfaces(engine::GameObject* /*gObj*/) {
        return Select<T>(engine::GameObject::FindObjectsOfType<engine::Behaviour>(false));
    }
    // The active behaviours on gObj and its descendants that implement T, in depth-first order.
    template <InterfaceType T>
    static std::vector<T*> GetInterfacesInChildren(engine::GameObject* gObj) {
        if (!gObj) return {};
        return Select<T>(gObj->GetComponentsInChildren<engine::Behaviour>(false));
    }
    template <InterfaceType T>
    static T* GetInterface(engine::GameObject* gObj) {
        std::vector<T*> found = GetInterfaces<T>(gObj);
        return found.empty() ? nullptr : found.front();
    }
    template <InterfaceType T>
    static T* GetInterfaceInChildren(engine::GameObject* gObj) {
        std::vector<T*> found = GetInterfacesInChildren<T>(gObj);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* child) {
        if (T* existing = child->GetComponent<T>()) return existing;
        return child->AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component* child) {
        return GetOrAddComponent<T>(child->gameObject());
    }

    // Appends every descendant of g in depth-first pre-order (g itself not included).
    static void GetChilds(engine::GameObject* g, std::vector<engine::GameObject*>& gList) {
        if (!g) return;
        for (engine::Transform* child : g->transform()->children()) {
            if (engine::GameObject* object = child->gameObject()) {
                gList.push_back(object);
                GetChilds(object, gList);
            }
        }
    }

private:
    template <class T>
    static std::vector<T*> Select(const std::vector<engine::Behaviour*>& candidates) {
        std::vector<T*> out;
        for (engine::Behaviour* behaviour : candidates) {
            if (!behaviour->isActiveAndEnabled()) continue;
            if (T* match = dynamic_cast<T*>(behaviour)) out.push_back(match);
        }
        return out;
    }
};
