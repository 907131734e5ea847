#pragma once
// Position, rotation and scale of a game object relative to its parent, and the object hierarchy.
// World values are cached: a change of a local value, of the parent or of the sibling order marks
// the transform and its subtree dirty, and a read recomputes only what is dirty, so a callback that
// moves an object mid-frame is seen at once by every later read.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Affine3.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    // Local pose (relative to the parent): position in world units, rotation, scale (default one).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) {
        localPosition_ = value;
        MarkWorldDirty();
        OnPoseChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) {
        localRotation_ = value;
        MarkWorldDirty();
        OnPoseChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) {
        localScale_ = value;
        MarkWorldDirty();
        OnPoseChanged();
    }

    // World pose.
    Vector3 position() const {
        EnsureWorld();
        return localToWorld_.t;
    }
    void SetPosition(Vector3 world);
    Quaternion rotation() const {
        EnsureWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy (rotation ignored, as the engine's lossy scale).
    Vector3 lossyScale() const {
        EnsureWorld();
        return lossyScale_;
    }

    // Local to world and back (an axis of zero scale maps to zero on the way back).
    const Affine3& localToWorld() const {
        EnsureWorld();
        return localToWorld_;
    }
    const Affine3& worldToLocal() const;
    // Changes whenever the world pose may have changed (or the parent, the sibling order or a
    // subclass's shape did); dependants cache against it. Never 0.
    std::uint64_t version() const { return version_; }
    // Changes whenever any transform's version does.
    static std::uint64_t poseVersion() { return poseCounter_; }
    // Changes whenever the object tree may have changed shape or state: parents, sibling order,
    // objects created or destroyed, activation, components added, behaviours enabled or disabled.
    static std::uint64_t structureVersion() { return structureCounter_; }
    static void NoteStructureChanged() { ++structureCounter_; }

    Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Moves under the new parent (null: scene root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Slash-separated path of child names below this transform; inactive children included.
    Transform* Find(std::string_view path) const;
    // Path from the root, names joined by '/'.
    std::string GetPath() const;

protected:
    // A dependent value other than the pose changed (a rectangle): dependants see a new version.
    void NoteShapeChanged() { version_ = ++poseCounter_; }
    virtual void OnPoseChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    // Marks this transform and its subtree dirty; a subtree already dirty is left as it is (a
    // dirty transform's descendants are always dirty). force walks the whole subtree regardless.
    void MarkWorldDirty(bool force = false);
    void EnsureWorld() const {
        if (worldDirty_) RecomputeWorld();
    }
    void RecomputeWorld() const;

    static inline std::uint64_t poseCounter_ = 1;
    static inline std::uint64_t structureCounter_ = 1;

    mutable Affine3 localToWorld_{};
    mutable Affine3 worldToLocal_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 lossyScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    std::uint64_t version_ = ++poseCounter_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine

#include "engine/GameObject.h"
#include "engine/GameObjectTemplates.h"
