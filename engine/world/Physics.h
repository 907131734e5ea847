#pragma once
// 3D ray casts over the enabled colliders of active objects, and the world's gravity.
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/world/Collider.h"
#include "engine/world/Ray.h"

namespace engine {

class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;  // world units along the ray
    Transform* transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance (ties: the collider created first); false when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);

    // World units per second squared; default (0, -9.81, 0). Back to the default on Engine::Reset.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
};

}  // namespace engine
