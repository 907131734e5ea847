#pragma once
// 3D collision shapes for ray casts, following their transform's position, rotation and scale
// (a sphere's radius scales by the largest |lossy scale| component). A collider is hit while it is
// enabled on an active object; triggers are hit too.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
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
    std::uint64_t creationIndex() const { return creationIndex_; }

    static const std::vector<Collider*>& All();

private:
    std::uint64_t creationIndex_;
};

// A box of size (default 1 x 1 x 1) around center.
class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider, Collider)
public:
    Vector3 size{1, 1, 1};
    ENGINE_FIELDS(size)
    bool Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
};

// A sphere of radius (default 0.5) around center.
class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider, Collider)
public:
    float radius = 0.5f;
    ENGINE_FIELDS(radius)
    bool Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const override;
};

}  // namespace engine
