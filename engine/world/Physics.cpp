/*
 * Casts 3D rays by testing each collider in turn and holds the world's gravity. All casts share
 * one loop that filters, tests and fills in a hit; the callers either keep the nearest or collect
 * and sort them. Gravity lives in a function-local static that a reset hook restores.
 */
#include "engine/world/Physics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

struct PhysicsState {
    Vector3 gravity = kDefaultGravity;
    bool resetHooked = false;
};

PhysicsState& S() {
    static PhysicsState s;
    return s;
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationIndex() < b.collider->creationIndex();
}

template <class Fn>
void ForEachHit(const Ray& ray, float maxDistance, Fn&& fn) {
    // The cheap MayHit test comes before the exact Cast, which fills in distance and normal; the
    // hit point is derived from that distance.
    for (Collider* c : Collider::All()) {
        if (!c->IsQueryable() || !c->MayHit(ray, maxDistance)) continue;
        RaycastHit hit;
        if (!c->Cast(ray, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.point = ray.GetPoint(hit.distance);
        fn(hit);
    }
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    ForEachHit(ray, maxDistance, [&](const RaycastHit& h) {
        // The caller's hit is compared only after a first find, so its old contents have no
        // influence; on a miss it is left untouched.
        if (!found || Nearer(h, hit)) hit = h;
        found = true;
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> out;
    ForEachHit(ray, maxDistance, [&](const RaycastHit& h) { out.push_back(h); });
    std::sort(out.begin(), out.end(), Nearer);
    return out;
}

Vector3 Physics::gravity() { return S().gravity; }

void Physics::SetGravity(Vector3 value) {
    auto& s = S();
    // The hook is added on the first change only, since until then gravity still has its default.
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { S().gravity = kDefaultGravity; });
    }
    s.gravity = value;
}

}  // namespace engine
