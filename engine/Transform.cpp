/*
 * Keeps local poses as the source of truth and derives world matrices, rotations and scales from
 * them on demand. Setters write a local value and mark the subtree dirty; getters go through
 * EnsureWorld, which recomputes up the parent chain as far as needed. World-space setters convert
 * into the parent's space and then use the local setters. The hierarchy is held twice, as a parent
 * pointer and as the parent's child list or the scene's root list, and SetParent changes both
 * together.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {
constexpr const char* kParentCycle = "SetParent refused: the new parent is inside the moved object";
constexpr const char* kParentDestroyed = "SetParent refused: the new parent is destroyed";

// A zero divisor gives 0 instead of infinity or NaN. SetParent uses it to get a local scale: world
// scale 6 under a parent scale of 2 gives 3.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0.f, b.y != 0 ? a.y / b.y : 0.f, b.z != 0 ? a.z / b.z : 0.f};
}
}  // namespace

void Transform::MarkWorldDirty(bool force) {
    // Stopping early relies on everything below a dirty transform being dirty too. RecomputeWorld
    // upholds that by bringing the parent up to date before it clears its own flag.
    if (worldDirty_ && !force) return;
    worldDirty_ = true;
    inverseDirty_ = true;
    version_ = ++poseCounter_;
    for (Transform* child : children_) child->MarkWorldDirty(force);
}

void Transform::RecomputeWorld() const {
    const Affine3 local = Affine3::FromPose(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->EnsureWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    worldDirty_ = false;
    // The inverse waits until worldToLocal asks for it, so reads of the forward pose don't pay for
    // it.
    inverseDirty_ = true;
}

const Affine3& Transform::worldToLocal() const {
    EnsureWorld();
    if (inverseDirty_) {
        const Affine3 local = Affine3::InverseOfPose(localPosition_, localRotation_, localScale_);
        // The inverse of parent * local is inverse(local) * inverse(parent), hence the swapped
        // order.
        worldToLocal_ = parent_ ? local * parent_->worldToLocal() : local;
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    // The world rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        // TransformDirection applies rotation but no scale, so delta keeps its length in world
        // units.
        SetPosition(position() + TransformDirection(delta));
    }
}

// Multiplying on the right turns the object about its own axes, not the parent's.
void Transform::Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, so SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsDestroyed()) {
        Log::Error(kParentDestroyed);
        return;
    }
    // A cycle would keep root, GetPath and the other walks up the parents from ever ending.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error(kParentCycle);
        return;
    }
    // The world pose must be read while the old links still hold. Reading it also cleans this
    // transform, so MarkWorldDirty below doesn't stop at its early return.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    GameObject* go = gameObject();
    Scene* scene = go->scene();

    // An object is listed either in its parent's children_ or in its scene's roots_, so it leaves
    // the old list before it joins the new one.
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (scene) {
        std::erase(scene->roots_, go);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        go->scene_ = nullptr;
    } else {
        go->scene_ = scene ? scene : SceneManager::GetActiveScene();
        go->scene_->roots_.push_back(go);
    }
    if (worldPositionStays) {
        // The fields are written directly, not through the setters, so that one mark and one
        // OnPoseChanged cover all three.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? parent_->rotation().Inverse() * worldRot : worldRot;
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    NoteStructureChanged();
    MarkWorldDirty();
    OnParentChanged();
    OnPoseChanged();
    go->UpdateActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = &children_;
    if (parent_) {
        siblings = &parent_->children_;
        auto it = std::find(siblings->begin(), siblings->end(), this);
        return static_cast<int>(it - siblings->begin());
    }
    if (Scene* scene = gameObject()->scene()) {
        auto& roots = scene->roots_;
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

namespace {
template <class T>
void MoveInVector(std::vector<T>& items, T item, int index) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    items.erase(it);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D. Clamping after the erase lets an index past the end mean last.
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveInVector(parent_->children_, this, index);
    } else if (Scene* scene = gameObject()->scene()) {
        MoveInVector(scene->roots_, gameObject(), index);
    }
    NoteStructureChanged();
    MarkWorldDirty();
    OnParentChanged();
}

// Any index beyond the sibling count would do, as MoveInVector clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" find the same as "a/b". An empty path
        // gives this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            // The first living match in sibling order is taken for good; a later sibling of the
            // same name isn't tried when the rest of the path fails.
            if (!child->IsDestroyed() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::GetPath() const {
    std::string path = gameObject()->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine
