#include "engine/world/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {

struct ColliderRegistry {
    std::vector<Collider*> colliders;
    std::uint64_t nextIndex = 0;
};

ColliderRegistry& Registry() {
    static ColliderRegistry registry;
    return registry;
}

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace

ENGINE_REGISTER_COMPONENT(Collider)
ENGINE_REGISTER_COMPONENT(BoxCollider)
ENGINE_REGISTER_COMPONENT(SphereCollider)

Collider::Collider() : creationIndex_(Registry().nextIndex++) { Registry().colliders.push_back(this); }

Collider::~Collider() { std::erase(Registry().colliders, this); }

const std::vector<Collider*>& Collider::All() { return Registry().colliders; }

bool Collider::IsQueryable() const { return gameObject() && isActiveAndEnabled(); }

bool BoxCollider::Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Transform& t = *transform();
    // In the box's own space the ray stays a line with the same parameter (the mapping is affine).
    Vector3 o = t.InverseTransformPoint(ray.origin);
    Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float oi = Axis(o, i), di = Axis(d, i), loi = Axis(lo, i), hii = Axis(hi, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < loi || oi > hii) return false;
            continue;
        }
        float t1 = (loi - oi) / di, t2 = (hii - oi) / di;
        float sign = -1.f;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (enterAxis < 0 || tMin < 0 || tMin > maxDistance) return false;  // inside, behind or too far
    distance = tMin;
    Vector3 local{enterAxis == 0 ? enterSign : 0.f, enterAxis == 1 ? enterSign : 0.f, enterAxis == 2 ? enterSign : 0.f};
    normal = (t.rotation() * local).Normalized();
    return true;
}

bool SphereCollider::Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Transform& t = *transform();
    Vector3 c = t.TransformPoint(center);
    Vector3 s = t.lossyScale();
    float r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 m = ray.origin - c;
    float cc = m.SqrMagnitude() - r * r;
    if (cc <= 0) return false;  // starts inside
    float b = Vector3::Dot(m, ray.direction);
    float disc = b * b - cc;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    if (hit < 0 || hit > maxDistance) return false;
    distance = hit;
    normal = (ray.GetPoint(hit) - c).Normalized();
    return true;
}

}  // namespace engine
