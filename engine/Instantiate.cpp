/*
 * Deep-copies a live object tree in two passes. The first creates the objects and components and
 * records each original with its copy in ctx.remap; the second copies the field values, by which
 * time references into the tree can be translated. The new root is kept inactive throughout and
 * gets the original's active flag last, which is when callbacks may run. Component classes that
 * are unregistered or cannot be created are logged and skipped rather than failing the whole copy.
 */
#include "engine/Instantiate.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kMissingOriginal = "Instantiate: the original is missing or destroyed";
constexpr std::string_view kNotCopyable = "Instantiate: component class is not registered, left out of the copy: ";
constexpr std::string_view kTransformNotCopyable =
    "Instantiate: transform class is not registered, the copy has a plain Transform: ";
constexpr std::string_view kCannotCreate = "Instantiate: component type cannot be created: ";

// transformType is null when the transform's class could not be reproduced; the copy then has a
// plain Transform and receives only the pose.
struct ObjectPair {
    GameObject* original;
    GameObject* copy;
    const ComponentType* transformType;
};

struct ComponentPair {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

// Pre-order walk of the live subtree, with each object's index of its parent in the list.
void CollectSubtree(GameObject* root, std::vector<std::pair<GameObject*, std::size_t>>& out) {
    // Scanning the list while it grows puts parents before their children: A with children B and
    // C, and D under B, gives A, B, C, D with parent indexes 0, 0, 0, 1. Access by index stays
    // valid when the vector reallocates. The root's own index is not used.
    out.emplace_back(root, 0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (Transform* child : out[i].first->transform()->children()) {
            if (!child->IsDestroyed()) out.emplace_back(child->gameObject(), i);
        }
    }
}

const ComponentType* CopyTransformType(GameObject* original, GameObject* copy) {
    Transform* transform = original->transform();
    const ComponentType* type = ComponentRegistry::For(*transform);
    if (!type) {
        Log::Error(std::string(kTransformNotCopyable) + ComponentRegistry::ClassName(*transform));
        return nullptr;
    }
    // GameObject::Create already made a plain Transform, so only other types need a swap.
    if (type->type != std::type_index(typeid(Transform))) {
        std::unique_ptr<Component> created = type->create();
        if (!created) {
            Log::Error(std::string(kCannotCreate) + type->name);
            return nullptr;
        }
        copy->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())));
    }
    return type;
}

}  // namespace

namespace detail {

void ReportMissingOriginal() { Log::Error(kMissingOriginal); }

GameObject* InstantiateMapped(GameObject* original, Transform* parent, reflect::CopyContext& ctx) {
    if (!original || original->IsDestroyed()) {
        ReportMissingOriginal();
        return nullptr;
    }
    // Taken before anything is made: the copy may be going under the original itself.
    std::vector<std::pair<GameObject*, std::size_t>> subtree;
    CollectSubtree(original, subtree);

    std::vector<ObjectPair> objects;
    std::vector<ComponentPair> components;
    objects.reserve(subtree.size());
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        GameObject* from = subtree[i].first;
        const bool isRoot = i == 0;
        // The parent's entry is already in objects, since it precedes its children in subtree.
        Transform* copyParent = isRoot ? parent : objects[subtree[i].second].copy->transform();
        GameObject* copy =
            GameObject::Create(isRoot ? from->name() + Template::kCloneSuffix : from->name(), copyParent);
        // The root stays inactive until everything is copied, so no callback sees a half copy.
        copy->SetActive(isRoot ? false : from->activeSelf());
        // The swap must come before the remap entries: it frees the transform that Create made,
        // and an entry recorded earlier would dangle.
        const ComponentType* transformType = CopyTransformType(from, copy);
        objects.push_back({from, copy, transformType});
        ctx.remap[from] = copy;
        ctx.remap[from->transform()] = copy->transform();

        for (const auto& component : from->components()) {
            if (component.get() == from->transform() || component->IsDestroyed()) continue;
            const ComponentType* type = ComponentRegistry::For(*component);
            if (!type) {
                Log::Error(std::string(kNotCopyable) + ComponentRegistry::ClassName(*component));
                continue;
            }
            std::unique_ptr<Component> created = type->create();
            if (!created) {
                Log::Error(std::string(kCannotCreate) + type->name);
                continue;
            }
            // The copy is inactive under its switched-off root, so attaching runs no activation.
            Component* attached = copy->AttachComponent(std::move(created));
            ctx.remap[component.get()] = attached;
            components.push_back({component.get(), attached, type});
        }
    }

    // Every copy exists now, so references into the subtree can be remapped.
    for (const ObjectPair& pair : objects) {
        Transform* from = pair.original->transform();
        Transform* to = pair.copy->transform();
        to->SetLocalPosition(from->localPosition());
        to->SetLocalRotation(from->localRotation());
        to->SetLocalScale(from->localScale());
        // The registered copy function runs only if the copy's transform really has that class.
        if (pair.transformType && pair.transformType->type == std::type_index(typeid(*to))) {
            pair.transformType->copy(*from, *to, ctx);
        }
    }
    for (const ComponentPair& pair : components) {
        pair.type->copy(*pair.original, *pair.copy, ctx);
        const Behaviour* from = const_cast<Component*>(pair.original)->AsBehaviour();
        // The enabled flag is carried over separately, still ahead of the root's activation.
        if (Behaviour* to = pair.copy->AsBehaviour(); from && to) to->SetEnabled(from->enabled());
    }
    GameObject* root = objects.front().copy;
    root->SetActive(original->activeSelf());
    return root;
}

}  // namespace detail

GameObject* Instantiate(GameObject* original, Transform* parent) {
    // A fresh map per call keeps the copies of earlier calls out of the remapping.
    reflect::CopyContext ctx;
    return detail::InstantiateMapped(original, parent, ctx);
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent) {
    if (!original) {
        detail::ReportMissingOriginal();
        return nullptr;
    }
    return original->Instantiate(parent);
}

}  // namespace engine
