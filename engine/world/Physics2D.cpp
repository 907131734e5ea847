#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
namespace {

struct Candidate {
    float key;  // z for point queries, distance for rays
    Collider2D* collider;
    RaycastHit2D hit;
};

bool ByKey(const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    return a.collider->creationIndex() < b.collider->creationIndex();
}

struct ContactPair {
    std::int64_t idA = 0, idB = 0;  // idA < idB
    Ref<Collider2D> a, b;
    friend bool operator<(const ContactPair& x, const ContactPair& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    }
    bool SameAs(const ContactPair& o) const { return idA == o.idA && idB == o.idB; }
};

struct PhysicsState {
    std::vector<Candidate> candidates;
    std::vector<Collision2DHandler*> handlers;
    std::vector<GameObject*> listening;
    std::vector<ContactPair> contacts, next, previous;
    std::vector<Ref<Component>> receivers;
    bool hooked = false;
    bool updating = false;
};

PhysicsState& S() {
    static PhysicsState s;
    return s;
}

void EnsureHooked() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddHook(FramePhase::EndOfFrame, [] { Physics2D::UpdateContacts(); });
    Engine::AddResetHook([] { S().contacts.clear(); });
}

float ObjectZ(const Collider2D* c) { return c->transform()->position().z; }

void CollectPoint(Vector2 point) {
    auto& s = S();
    s.candidates.clear();
    for (Collider2D* c : Collider2D::All()) {
        if (!c->IsQueryable() || !c->worldBox().Contains(point)) continue;
        if (geometry2d::Contains(c->worldShape(), point)) s.candidates.push_back({ObjectZ(c), c, {}});
    }
    std::sort(s.candidates.begin(), s.candidates.end(), ByKey);
}

void CollectRay(Vector2 origin, Vector2 direction, float distance, bool firstOnly) {
    auto& s = S();
    s.candidates.clear();
    Vector2 dir = direction.Normalized();
    bool pointOnly = dir.SqrMagnitude() == 0.f;
    float maxDistance = distance < 0 ? 0.f : distance;
    for (Collider2D* c : Collider2D::All()) {
        if (!c->IsQueryable()) continue;
        const Box2D& box = c->worldBox();
        if (pointOnly ? !box.Contains(origin) : !box.MayHit(origin, dir, maxDistance)) continue;
        const Shape2D& shape = c->worldShape();
        float t = 0;
        Vector2 normal;
        if (pointOnly) {
            if (!geometry2d::Contains(shape, origin)) continue;
            normal = Vector2{};
        } else if (!geometry2d::Cast(shape, origin, dir, maxDistance, t, normal)) {
            continue;
        }
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin + dir * t;
        hit.normal = normal;
        hit.distance = t;
        hit.fraction = std::isfinite(maxDistance) && maxDistance > 0 ? t / maxDistance : 0.f;
        s.candidates.push_back({t, c, hit});
    }
    if (firstOnly && !s.candidates.empty()) {
        auto best = std::min_element(s.candidates.begin(), s.candidates.end(), ByKey);
        std::swap(s.candidates.front(), *best);
        s.candidates.resize(1);
        return;
    }
    std::sort(s.candidates.begin(), s.candidates.end(), ByKey);
}

void CollectRayIntersection(const Ray& ray, float distance) {
    auto& s = S();
    s.candidates.clear();
    for (Collider2D* c : Collider2D::All()) {
        if (!c->IsQueryable()) continue;
        float z = ObjectZ(c);
        float t = 0;
        if (std::fabs(ray.direction.z) < 1e-9f) {
            if (std::fabs(ray.origin.z - z) > 1e-6f) continue;  // runs beside the plane
        } else {
            t = (z - ray.origin.z) / ray.direction.z;
        }
        if (t < 0 || t > distance) continue;
        Vector3 at = ray.GetPoint(t);
        if (!c->worldBox().Contains(at) || !geometry2d::Contains(c->worldShape(), at)) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = at;
        hit.normal = Vector2{};
        hit.distance = t;
        hit.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0.f;
        s.candidates.push_back({t, c, hit});
    }
    std::sort(s.candidates.begin(), s.candidates.end(), ByKey);
}

std::vector<RaycastHit2D> Hits() {
    std::vector<RaycastHit2D> out;
    out.reserve(S().candidates.size());
    for (const Candidate& c : S().candidates) out.push_back(c.hit);
    return out;
}

bool IsListening(const GameObject* go) {
    const auto& l = S().listening;
    return std::find(l.begin(), l.end(), go) != l.end();
}

void Deliver(const ContactPair& pair, bool enter) {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (!a || !b) return;  // a destroyed collider has nobody left to tell
    const bool trigger = a->isTrigger || b->isTrigger;
    auto& s = S();
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? a : b;
        Collider2D* other = side == 0 ? b : a;
        // Handlers may add or remove components: take the list first, check each before the call.
        s.receivers.clear();
        for (const auto& component : self->gameObject()->components()) {
            if (dynamic_cast<Collision2DHandler*>(component.get())) s.receivers.emplace_back(component.get());
        }
        for (const Ref<Component>& ref : s.receivers) {
            Component* component = ref.Get();
            if (!component || !self->gameObject()) continue;
            if (Behaviour* bh = component->AsBehaviour(); bh && !bh->isActiveAndEnabled()) continue;
            if (!IsAlive(other)) break;
            auto* handler = dynamic_cast<Collision2DHandler*>(component);
            if (trigger) {
                enter ? handler->OnTriggerEnter2D(other) : handler->OnTriggerExit2D(other);
            } else {
                Collision2D collision{other, self};
                enter ? handler->OnCollisionEnter2D(collision) : handler->OnCollisionExit2D(collision);
            }
        }
    }
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Collision2DHandler::Collision2DHandler() {
    EnsureHooked();
    S().handlers.push_back(this);
}

Collision2DHandler::~Collision2DHandler() { std::erase(S().handlers, this); }

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    CollectPoint(point);
    return S().candidates.empty() ? nullptr : S().candidates.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    OverlapPointNonAlloc(point, out);
    return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results) {
    CollectPoint(point);
    results.clear();
    for (const Candidate& c : S().candidates) results.push_back(c.collider);
    return static_cast<int>(results.size());
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    CollectRay(origin, direction, distance, true);
    return S().candidates.empty() ? RaycastHit2D{} : S().candidates.front().hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    CollectRay(origin, direction, distance, false);
    return Hits();
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance) {
    CollectRayIntersection(ray, distance);
    return S().candidates.empty() ? RaycastHit2D{} : S().candidates.front().hit;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance) {
    CollectRayIntersection(ray, distance);
    return Hits();
}

void Physics2D::UpdateContacts() {
    auto& s = S();
    if (s.updating) return;  // called again from a contact callback
    struct Scope {
        bool& flag;
        explicit Scope(bool& f) : flag(f) { flag = true; }
        ~Scope() { flag = false; }  // also when a callback throws
    } scope(s.updating);
    s.listening.clear();
    for (Collision2DHandler* handler : s.handlers) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || component->IsDestroyed() || !component->gameObject()) continue;
        if (Behaviour* b = component->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        if (!IsListening(component->gameObject())) s.listening.push_back(component->gameObject());
    }
    s.next.clear();
    const auto& all = Collider2D::All();
    for (Collider2D* a : all) {
        if (!a->IsQueryable() || !IsListening(a->gameObject())) continue;
        const Box2D& boxA = a->worldBox();
        for (Collider2D* b : all) {
            if (b == a || b->gameObject() == a->gameObject() || !b->IsQueryable()) continue;
            // A pair of two listening objects is found from both sides; keep one.
            if (IsListening(b->gameObject()) && b->GetInstanceID() < a->GetInstanceID()) continue;
            if (!boxA.Overlaps(b->worldBox()) || !geometry2d::Overlap(a->worldShape(), b->worldShape())) continue;
            ContactPair pair;
            bool aFirst = a->GetInstanceID() < b->GetInstanceID();
            pair.idA = aFirst ? a->GetInstanceID() : b->GetInstanceID();
            pair.idB = aFirst ? b->GetInstanceID() : a->GetInstanceID();
            pair.a = aFirst ? a : b;
            pair.b = aFirst ? b : a;
            s.next.push_back(pair);
        }
    }
    std::sort(s.next.begin(), s.next.end());
    s.previous.swap(s.contacts);
    s.contacts = s.next;
    for (const ContactPair& old : s.previous) {
        if (!std::binary_search(s.next.begin(), s.next.end(), old)) Deliver(old, false);
    }
    for (const ContactPair& now : s.next) {
        if (!std::binary_search(s.previous.begin(), s.previous.end(), now)) Deliver(now, true);
    }
}

}  // namespace engine
