/*
 * Builds scene nodes, works out whether each one is active, and finds, replaces or retires them.
 * The effective state is cached in activeInHierarchy_, derived from the object's own flag and its
 * parent's cached state; UpdateActiveInHierarchy passes a change to the components first and then
 * to the children. Changes to components or state also call Transform::NoteStructureChanged, which
 * outdates remembered component lookups. Root objects hold the scene pointer, and the rest reach
 * it through their root.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {
namespace {
constexpr const char* kDestroyTransform = "Destroy refused: a transform goes only with its object";
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    go->InitTransform(std::make_unique<Transform>(), parent);
    return go;
}

// The transform must be the first component, because ReplaceTransform later swaps slot 0. With a
// null or destroyed parent the object becomes a root of the active scene.
void GameObject::InitTransform(std::unique_ptr<Transform> transform, Transform* parent) {
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    Transform::NoteStructureChanged();
    if (parent && !parent->IsDestroyed()) {
        transform_->parent_ = parent;
        parent->children_.push_back(transform_);
    } else {
        scene_ = SceneManager::GetActiveScene();
        scene_->roots_.push_back(this);
    }
    UpdateActiveInHierarchy();
}

Scene* GameObject::scene() const {
    const Transform* root = transform_->root();
    return root->gameObject()->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    UpdateActiveInHierarchy();
}

// The new state is stored before the callbacks run, so code they call already sees it. An object
// with activeSelf_ true under an inactive parent gets want = false; a destroyed one counts as
// inactive whatever its flags.
void GameObject::UpdateActiveInHierarchy() {
    Transform* parent = transform_->parent();
    bool want = activeSelf_ && !IsDestroyed() && (!parent || parent->gameObject()->activeInHierarchy_);
    if (want == activeInHierarchy_) return;
    activeInHierarchy_ = want;
    Transform::NoteStructureChanged();
    ApplyActivation(want);
    // Callbacks may reshape the tree; walk a snapshot and re-check each child.
    auto children = transform_->children();
    for (Transform* child : children) {
        if (child->parent() == transform_) child->gameObject()->UpdateActiveInHierarchy();
    }
}

void GameObject::ApplyActivation(bool nowActive) {
    // The count is fixed up front because AttachComponent itself activates a component that a
    // callback adds to an active object; visiting it here would activate it twice.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Behaviour* b = components_[i]->AsBehaviour();
        if (!b) continue;
        if (nowActive) {
            if (!activeInHierarchy_) return;  // an earlier callback deactivated us again
            b->Activate();
        } else {
            b->Deactivate();
        }
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Transform::NoteStructureChanged();
    if (activeInHierarchy_) {
        if (Behaviour* b = c->AsBehaviour()) b->Activate();
    }
    return c;
}

// Pose, parent link, child list and the children's back links move over before the old transform
// is freed, as a link left behind would dangle. The parent's list is patched in place, which keeps
// the sibling order. Callers must drop pointers to the old transform.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* child : t->children_) child->parent_ = t;
    if (t->parent_) {
        for (auto& sibling : t->parent_->children_) {
            if (sibling == old) sibling = t;
        }
    }
    old->MarkDestroyed();
    components_[0] = std::move(replacement);  // frees the old transform
    transform_ = t;
    Transform::NoteStructureChanged();
    t->MarkWorldDirty(true);  // the children now hang from a new transform
    t->OnParentChanged();
    return t;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/A/B" and "A/B" both give rootName "A" and rest "B". Roots sharing a name are tried in
        // turn until one leads to an active match.
        if (path.front() == '/') path.remove_prefix(1);
        std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (Scene* scene : SceneManager::AllScenes()) {
            for (GameObject* root : scene->roots()) {
                if (root->IsDestroyed() || root->name() != rootName) continue;
                Transform* found = root->transform()->Find(rest);
                if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
            }
        }
        return nullptr;
    }
    for (GameObject* go : FindAll(false)) {
        if (go->name() == nameOrPath) return go;
    }
    return nullptr;
}

// A stack filled in reverse yields parents first, in order: roots A and B with C under A come out
// as A, C, B. Skipping an inactive object drops its whole subtree.
std::vector<GameObject*> GameObject::FindAll(bool includeInactive) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack;
    for (Scene* scene : SceneManager::AllScenes()) {
        const auto& roots = scene->roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (go->IsDestroyed()) continue;
            if (!includeInactive && !go->activeInHierarchy()) continue;
            out.push_back(go);
            const auto& kids = go->transform()->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
    return out;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    if (delaySeconds > 0.f) {
        Engine::QueueDelayedDestroy(object, delaySeconds);
        return;
    }
    // The object relies on transform_ and component slot 0 staying filled while it lives.
    if (dynamic_cast<Transform*>(object)) {
        Log::Error(kDestroyTransform);
        return;
    }
    Engine::QueueDestroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Passing a child moves its whole tree. Descendants need no update, because scene() climbs to
    // the root.
    Transform* root = object->transform()->root();
    GameObject* rootObject = root->gameObject();
    Scene* from = rootObject->scene_;
    Scene* to = SceneManager::PersistentScene();
    if (from == to) return;
    if (from) std::erase(from->roots_, rootObject);
    rootObject->scene_ = to;
    to->roots_.push_back(rootObject);
}

}  // namespace engine
