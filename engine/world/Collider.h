#pragma once
// 3D collision shapes for ray casts, following their transform's position, rotation and scale
// (a sphere's radius scales by the largest |lossy scale| component). A collider is hit while it is
// enabled on an active object; triggers are hit too. Each keeps its world box, cached until the
// transform moves or a shape field changes, so ray casts pass over the colliders they cannot hit.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

namespace engine {

class Collider : public Behaviour {
    ENGINE_COMPONENT(Collider, Behaviour)
public:
    Collider();
    ~Collider() override;

    Vector3 center;  // local units, from the object's origin
    bool isTrigger = false;

    ENGINE_FIELDS(center, isTrigger)

    bool IsQueryable() const;
    // First entry of the ray into the shape within maxDistance; a ray starting inside misses.
    virtual bool Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const = 0;
    // False only when the ray cannot hit the shape within maxDistance (a test by the world box).
    bool MayHit(const Ray& ray, float maxDistance) const;
    // World box around the shape.
    Bounds bounds() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

    static const std::vector<Collider*>& All();

protected:
    // The world box of the shape; exact reports whether the casts keep to it (a box with an axis
    // of zero scale is cast in its own space, where that axis has no extent to miss).
    virtual Bounds BuildBounds(bool& exact) const = 0;
    // Whether the subclass's shape fields still hold the values of the last build (recorded when
    // keep is set).
    virtual bool SameShapeFields(bool keep) const = 0;

private:
    void EnsureBounds() const;

    std::uint64_t creationIndex_;
    mutable Bounds bounds_;
    mutable bool boundsExact_ = false;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable Vector3 builtCenter_;
};

// A box of size (default 1 x 1 x 1) around center.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
public:
    Vector3 size{1, 1, 1};
    ENGINE_FIELDS(size)
    bool Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;

protected:
    Bounds BuildBounds(bool& exact) const override;
    bool SameShapeFields(bool keep) const override;

private:
    mutable Vector3 builtSize_;
};

// A sphere of radius (default 0.5) around center.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;
    ENGINE_FIELDS(radius)
    bool Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;

protected:
    Bounds BuildBounds(bool& exact) const override;
    bool SameShapeFields(bool keep) const override;

private:
    mutable float builtRadius_ = 0.f;
};

}  // namespace engine
