/*
 * Keeps a registry of live colliders and casts rays against boxes and spheres placed by a
 * transform. A query can walk All(), filter with IsQueryable(), drop more with MayHit() and then
 * ask Cast() for distance and normal. MayHit() and bounds() share a cached world box, which
 * EnsureBounds() has the subclass rebuild through BuildBounds() when it is out of date. Cast()
 * does not use that box and reads the transform afresh; it needs a transform to be present.
 */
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

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Rounding of the exact casts grows with the coordinates; the box allows for it.
Bounds Padded(Vector3 lo, Vector3 hi) {
    const float magnitude = std::max(
        {std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x), std::fabs(hi.y), std::fabs(hi.z)});
    // At magnitude 1000 the pad is 0.01 + 0.0001 = 0.0101. The constant part keeps a margin near
    // the origin, where the relative part fades to nothing.
    float pad = magnitude * 1e-5f + 1e-4f;
    if (!std::isfinite(pad)) pad = std::numeric_limits<float>::infinity();
    Bounds out;
    out.SetMinMax(lo - Vector3{pad, pad, pad}, hi + Vector3{pad, pad, pad});
    return out;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Collider)
ENGINE_REGISTER_COMPONENT(BoxCollider)
ENGINE_REGISTER_COMPONENT(SphereCollider)

Collider::Collider() : creationIndex_(Registry().nextIndex++) { Registry().colliders.push_back(this); }

Collider::~Collider() { std::erase(Registry().colliders, this); }

const std::vector<Collider*>& Collider::All() { return Registry().colliders; }

bool Collider::IsQueryable() const { return gameObject() && isActiveAndEnabled(); }

void Collider::EnsureBounds() const {
    const Transform* t = transform();
    if (!t) {
        bounds_ = Bounds{};
        boundsExact_ = false;
        boundsVersion_ = 0;
        return;
    }
    // The version covers the transform, but center and the shape fields are public and can be
    // written without notice, so they are compared with the values of the last build.
    if (boundsVersion_ == t->version() && Same(builtCenter_, center) && SameShapeFields(false)) return;
    bounds_ = BuildBounds(boundsExact_);
    builtCenter_ = center;
    SameShapeFields(true);
    boundsVersion_ = t->version();
}

Bounds Collider::bounds() const {
    EnsureBounds();
    return bounds_;
}

bool Collider::MayHit(const Ray& ray, float maxDistance) const {
    EnsureBounds();
    // A box the casts do not keep to could reject a real hit, so the ray is passed on to the full
    // cast.
    if (!boundsExact_) return true;
    const Vector3 lo = bounds_.min(), hi = bounds_.max();
    float tMin = 0.f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = Axis(ray.origin, i), d = Axis(ray.direction, i);
        if (d == 0.f) {
            if (o < Axis(lo, i) || o > Axis(hi, i)) return false;
            continue;
        }
        float t1 = (Axis(lo, i) - o) / d, t2 = (Axis(hi, i) - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The ray must be inside all three slabs at once. With x from 2 to 4, origin 0 and
        // direction 1, the x slab spans t = 2..4; a maxDistance of 1 leaves tMin 2 > tMax 1, a
        // miss.
        if (tMin > tMax) return false;
    }
    return true;
}

bool BoxCollider::SameShapeFields(bool keep) const {
    if (keep) builtSize_ = size;
    return Same(builtSize_, size);
}

Bounds BoxCollider::BuildBounds(bool& exact) const {
    const Transform& t = *transform();
    const Vector3 s = t.lossyScale();
    exact = s.x != 0 && s.y != 0 && s.z != 0;
    const Affine3& toWorld = t.localToWorld();
    const Vector3 half = size * 0.5f;
    Vector3 lo, hi;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sign on each axis: i = 5 (binary 101) gives +x, -y, +z.
        const Vector3 corner{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                             center.z + ((i & 4) ? half.z : -half.z)};
        const Vector3 w = toWorld.MultiplyPoint(corner);
        if (i == 0) {
            lo = hi = w;
            continue;
        }
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return Padded(lo, hi);
}

bool SphereCollider::SameShapeFields(bool keep) const {
    if (keep) builtRadius_ = radius;
    return builtRadius_ == radius;
}

Bounds SphereCollider::BuildBounds(bool& exact) const {
    const Transform& t = *transform();
    const Vector3 c = t.TransformPoint(center);
    const Vector3 s = t.lossyScale();
    // Must stay the same radius as in Cast, or MayHit could reject rays that hit. Radius 0.5 with
    // scale (1, -3, 2) gives 1.5.
    const float r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    exact = true;
    return Padded(c - Vector3{r, r, r}, c + Vector3{r, r, r});
}

bool BoxCollider::Cast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Transform& t = *transform();
    // In the box's own space the ray stays a line with the same parameter (the mapping is affine).
    Vector3 o = t.InverseTransformPoint(ray.origin);
    // Transforming two points and subtracting cancels the translation and keeps the scale. The
    // result must not be normalized: at scale 2 a unit x direction becomes 0.5, so a face 1 local
    // unit away gives t = 2, the world distance.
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
        // The box is entered where the last slab is entered, so the largest t1 decides both
        // distance and face. On a tie the earlier axis keeps the normal.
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
    // This is the quadratic with leading coefficient 1, so the direction must have unit length.
    // From 5 units away, aimed at the centre of a sphere of radius 2: cc = 21, b = -5, disc = 4,
    // hit = 5 - 2 = 3.
    float disc = b * b - cc;
    if (disc < 0) return false;
    float hit = -b - std::sqrt(disc);
    if (hit < 0 || hit > maxDistance) return false;
    distance = hit;
    normal = (ray.GetPoint(hit) - c).Normalized();
    return true;
}

}  // namespace engine
