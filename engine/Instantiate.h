#pragma once
// Instantiate: deep copies of live objects and of templates. A copy has the original's names
// (its root's name followed by "(Clone)"), active flags, local poses, and components with their
// registered fields copied; references into the copied subtree point into the copy, references
// outside it stay as they are. The copy's Awake/OnEnable run once it is complete. Components whose
// class is not registered cannot be copied: they are reported and left out.
#include <memory>
#include <type_traits>

#include "engine/Component.h"
#include "engine/Reflect.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Copies original and its subtree under parent (the active scene's root when null).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// Copies the component's object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Transform* parent = nullptr);
// Builds a template (see Template::Instantiate).
GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr);

namespace detail {
// Instantiate, leaving the originals-to-copies map in ctx.
GameObject* InstantiateMapped(GameObject* original, Transform* parent, reflect::CopyContext& ctx);
void ReportMissingOriginal();
}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Transform* parent) {
    if (!originalComponent || originalComponent->IsDestroyed()) {
        detail::ReportMissingOriginal();
        return nullptr;
    }
    reflect::CopyContext ctx;
    if (!detail::InstantiateMapped(originalComponent->gameObject(), parent, ctx)) return nullptr;
    auto it = ctx.remap.find(static_cast<const Object*>(originalComponent));
    return it == ctx.remap.end() ? nullptr : dynamic_cast<T*>(it->second);
}

}  // namespace engine
