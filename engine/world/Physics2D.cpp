/*
 * Answers 2D point and ray queries and reports when colliders begin and cease to touch. Queries
 * read a cached list of colliders, with a grid for points, and leave sorted results in one shared
 * candidates buffer from which the public methods copy, so each query replaces the results of the
 * one before. At the end of a frame UpdateContacts gathers the touching pairs of objects that have
 * a handler, compares them with the previous set and calls the handlers through Deliver. All state
 * is shared without locks, so calls must not overlap between threads.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// One collider found by a query. Point queries leave hit at its defaults and use only key and
// collider.
struct Candidate {
    float key;  // z for point queries, distance for rays
    Collider2D* collider;
    RaycastHit2D hit;
};

// Orders by smaller key, then by earlier creation, so equal depths or distances still give a
// repeatable result.
bool ByKey(const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    return a.collider->creationIndex() < b.collider->creationIndex();
}

// Two touching colliders with the smaller id first, so a pair looks the same from either side. The
// ids are kept beside the references so that pairs can still be compared after a collider is
// destroyed.
struct ContactPair {
    std::int64_t idA = 0, idB = 0;  // idA < idB
    Ref<Collider2D> a, b;
    friend bool operator<(const ContactPair& x, const ContactPair& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    }
    bool SameAs(const ContactPair& o) const { return idA == o.idA && idB == o.idB; }
};

// The queryable colliders in creation order with their boxes and depths, kept while no transform
// moved and the tree kept its shape; a shape field changed in between is caught collider by collider.
struct Queryable {
    Collider2D* collider;
    Box2D box;
    float z;
};

// The structure and pose numbers are the Transform versions the entries were built at; a
// difference from the current ones makes the whole list stale.
struct QueryList {
    std::vector<Queryable> entries;
    std::uint64_t structure = 0, pose = 0;
    // For point queries, a grid over the boxes: cell c holds the entries whose box reaches into it
    // (cellItems[cellStart[c] .. cellStart[c + 1])). Boxes that are not finite or span many cells
    // are in wide, tested by every point query. Made again after any box changed.
    bool gridValid = false;
    Vector2 gridOrigin, gridEnd;  // the corners of the finite boxes' hull
    float cellWidth = 1.f, cellHeight = 1.f;
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> cellStart, cellItems, wide, cellFill;
};

// A box over 4 x 4 cells still goes into the grid, while one over 5 x 4 goes to wide. This bounds
// the cell entries per collider.
constexpr int kMaxCellsPerBox = 16;

// Comparisons with NaN are false and an inverted box fails the last tests, so neither reaches the
// grid arithmetic.
bool FiniteBox(const Box2D& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y) &&
           b.min.x <= b.max.x && b.min.y <= b.max.y;
}

// The cell of a coordinate, clamped to the grid; the same for boxes and points, so a point inside a
// box always falls in one of the box's cells.
int CellOf(float v, float origin, float size, int count) {
    // With origin 0, size 2 and 5 cells, 3.9 falls in cell 1, and 10, the far edge, is clamped
    // from 5 to 4. Clamping happens before the conversion to int, so a far-off value cannot
    // overflow it.
    return static_cast<int>(std::clamp(std::floor((v - origin) / size), 0.f, static_cast<float>(count - 1)));
}

void CellSpan(float lo, float hi, float origin, float size, int count, int& first, int& last) {
    first = CellOf(lo, origin, size, count);
    last = CellOf(hi, origin, size, count);
}

// Rebuilds the grid from the current entries: first the hull of the finite boxes, then the cell
// size, then the cell lists. Entries are stored as indices, so the grid is valid only for this
// very entry list.
void BuildGrid(QueryList& list) {
    list.gridValid = true;
    list.wide.clear();
    list.cellItems.clear();
    Vector2 lo{}, hi{};
    bool any = false;
    for (const Queryable& q : list.entries) {
        if (!FiniteBox(q.box)) continue;
        lo = any ? Vector2{std::min(lo.x, q.box.min.x), std::min(lo.y, q.box.min.y)} : q.box.min;
        hi = any ? Vector2{std::max(hi.x, q.box.max.x), std::max(hi.y, q.box.max.y)} : q.box.max;
        any = true;
    }
    // The square root of the entry count per side gives about one cell per collider: 100 entries
    // make a 10 x 10 grid.
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(list.entries.size()))));
    list.columns = list.rows = any ? side : 1;
    list.gridOrigin = lo;
    list.gridEnd = hi;
    // A hull without width, such as a single point-sized box, gets cells of size 1, which avoids a
    // division by zero in CellOf.
    list.cellWidth = any && hi.x > lo.x ? (hi.x - lo.x) / static_cast<float>(side) : 1.f;
    list.cellHeight = any && hi.y > lo.y ? (hi.y - lo.y) / static_cast<float>(side) : 1.f;
    // A huge hull can overflow to infinity and a tiny one can round down to 0 when divided; both
    // fall back to 1.
    if (!std::isfinite(list.cellWidth) || list.cellWidth <= 0) list.cellWidth = 1.f;
    if (!std::isfinite(list.cellHeight) || list.cellHeight <= 0) list.cellHeight = 1.f;
    const std::size_t cells = static_cast<std::size_t>(list.columns) * static_cast<std::size_t>(list.rows);
    // Two passes: count per cell, then fill, so each cell keeps the entries in their order.
    list.cellStart.assign(cells + 1, 0);
    // Cells are numbered row by row: in a grid of 10 columns, x 3 and y 2 is cell 23.
    auto forEachCell = [&](const Box2D& box, auto&& fn) {
        int x0, x1, y0, y1;
        CellSpan(box.min.x, box.max.x, list.gridOrigin.x, list.cellWidth, list.columns, x0, x1);
        CellSpan(box.min.y, box.max.y, list.gridOrigin.y, list.cellHeight, list.rows, y0, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                fn(static_cast<std::size_t>(y) * static_cast<std::size_t>(list.columns) + static_cast<std::size_t>(x));
    };
    // Both passes below must apply this same test. An entry filled in but not counted would write
    // into the next cell's range.
    auto spansFew = [&](const Box2D& box) {
        int x0, x1, y0, y1;
        CellSpan(box.min.x, box.max.x, list.gridOrigin.x, list.cellWidth, list.columns, x0, x1);
        CellSpan(box.min.y, box.max.y, list.gridOrigin.y, list.cellHeight, list.rows, y0, y1);
        return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerBox;
    };
    for (std::uint32_t i = 0; i < list.entries.size(); ++i) {
        const Box2D& box = list.entries[i].box;
        if (!FiniteBox(box) || !spansFew(box)) {
            list.wide.push_back(i);
            continue;
        }
        // Counted one place further on, so that the running sum turns counts into start positions.
        // Cells holding 2, 0 and 1 entries give 0, 2, 0, 1 here and 0, 2, 2, 3 after the sum.
        forEachCell(box, [&](std::size_t c) { ++list.cellStart[c + 1]; });
    }
    for (std::size_t c = 0; c < cells; ++c) list.cellStart[c + 1] += list.cellStart[c];
    list.cellItems.resize(list.cellStart[cells]);
    // A write position per cell that moves as the cell fills, while cellStart keeps the
    // beginnings.
    list.cellFill.assign(list.cellStart.begin(), list.cellStart.end() - 1);
    for (std::uint32_t i = 0; i < list.entries.size(); ++i) {
        const Box2D& box = list.entries[i].box;
        if (!FiniteBox(box) || !spansFew(box)) continue;
        forEachCell(box, [&](std::size_t c) { list.cellItems[list.cellFill[c]++] = i; });
    }
}

// The working lists live here so that their memory is reused between calls. Contact delivery does
// not touch candidates, so handlers may run queries of their own.
struct PhysicsState {
    std::vector<Candidate> candidates;
    QueryList queryable;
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

// Called by each handler's constructor, but registers the hooks only once. After a reset the old
// contacts are forgotten without exit calls, so colliders still touching then are reported as
// entering again.
void EnsureHooked() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddHook(FramePhase::EndOfFrame, [] { Physics2D::UpdateContacts(); });
    Engine::AddResetHook([] { S().contacts.clear(); });
}

float ObjectZ(const Collider2D* c) { return c->transform()->position().z; }

// The queryable colliders, current.
const std::vector<Queryable>& QueryableColliders() {
    QueryList& list = S().queryable;
    // Any change of pose or structure rebuilds every entry, because boxes and depths both depend
    // on the transforms.
    if (list.structure != Transform::structureVersion() || list.pose != Transform::poseVersion()) {
        list.entries.clear();
        for (Collider2D* c : Collider2D::All()) {
            if (c->IsQueryable()) list.entries.push_back({c, c->worldBox(), ObjectZ(c)});
        }
        list.structure = Transform::structureVersion();
        list.pose = Transform::poseVersion();
        list.gridValid = false;
        return list.entries;
    }
    // With all transforms unmoved the depths still hold, so only boxes whose shape fields changed
    // are read again. One changed box is enough to make the grid stale.
    for (Queryable& q : list.entries) {
        if (q.collider->ShapeFieldsUnchanged()) continue;
        q.box = q.collider->worldBox();
        list.gridValid = false;
    }
    return list.entries;
}

void TestPoint(const Queryable& q, Vector2 point) {
    // The box test is cheap and spares most colliders the exact shape test.
    if (!q.box.Contains(point)) return;
    if (geometry2d::Contains(q.collider->worldShape(), point)) S().candidates.push_back({q.z, q.collider, {}});
}

// The point's candidates from a current list; the order found does not matter, they are sorted.
void CollectPointIn(QueryList& list, Vector2 point) {
    auto& s = S();
    s.candidates.clear();
    // An infinite or NaN coordinate has no meaningful cell, so such a point is tested against
    // every entry.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        for (const Queryable& q : list.entries) TestPoint(q, point);
    } else {
        // Built only when a point query needs it; ray queries walk the entries and never pay for
        // it.
        if (!list.gridValid) BuildGrid(list);
        for (std::uint32_t i : list.wide) TestPoint(list.entries[i], point);
        // Outside the hull only the wide boxes can hold the point.
        if (point.x >= list.gridOrigin.x && point.y >= list.gridOrigin.y && point.x <= list.gridEnd.x &&
            point.y <= list.gridEnd.y) {
            const int x = CellOf(point.x, list.gridOrigin.x, list.cellWidth, list.columns);
            const int y = CellOf(point.y, list.gridOrigin.y, list.cellHeight, list.rows);
            const std::size_t c =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(list.columns) + static_cast<std::size_t>(x);
            // One cell is enough, as a box in the grid is listed in every cell it reaches. An
            // entry is either in wide or in cells, so no collider is found twice.
            for (std::uint32_t k = list.cellStart[c]; k < list.cellStart[c + 1]; ++k)
                TestPoint(list.entries[list.cellItems[k]], point);
        }
    }
    std::sort(s.candidates.begin(), s.candidates.end(), ByKey);
}

void CollectPoint(Vector2 point) {
    // Must come first: CollectPointIn takes the list as it is and does not check whether it is
    // current.
    QueryableColliders();
    CollectPointIn(S().queryable, point);
}

// Gathers the colliders the ray meets within distance, nearest first; a negative distance counts
// as 0. With firstOnly just the nearest is kept.
void CollectRay(Vector2 origin, Vector2 direction, float distance, bool firstOnly) {
    auto& s = S();
    s.candidates.clear();
    Vector2 dir = direction.Normalized();
    // A direction of zero length turns the cast into a point test at the origin, with distance 0
    // and a zero normal for each hit.
    bool pointOnly = dir.SqrMagnitude() == 0.f;
    float maxDistance = distance < 0 ? 0.f : distance;
    for (const Queryable& q : QueryableColliders()) {
        Collider2D* c = q.collider;
        const Box2D& box = q.box;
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
        // A hit at 2.5 on a ray of length 10 has fraction 0.25. For an infinite or zero length the
        // division has no useful result, so 0 is given.
        hit.fraction = std::isfinite(maxDistance) && maxDistance > 0 ? t / maxDistance : 0.f;
        s.candidates.push_back({t, c, hit});
    }
    // Finding the minimum takes one pass instead of a full sort, and using the same order yields
    // the hit that the sorted list would have in front.
    if (firstOnly && !s.candidates.empty()) {
        auto best = std::min_element(s.candidates.begin(), s.candidates.end(), ByKey);
        std::swap(s.candidates.front(), *best);
        s.candidates.resize(1);
        return;
    }
    std::sort(s.candidates.begin(), s.candidates.end(), ByKey);
}

// Treats each collider as a flat shape at its object's z and tests the point where the ray crosses
// that plane. From z -10 with a direction z of 1, a collider at z 0 is met at t = 10.
void CollectRayIntersection(const Ray& ray, float distance) {
    auto& s = S();
    s.candidates.clear();
    for (const Queryable& q : QueryableColliders()) {
        Collider2D* c = q.collider;
        const float z = q.z;
        float t = 0;
        // A ray parallel to the planes would divide by almost zero. It can only meet a collider in
        // its own plane, and then just its origin is tested, with t left at 0.
        if (std::fabs(ray.direction.z) < 1e-9f) {
            if (std::fabs(ray.origin.z - z) > 1e-6f) continue;  // runs beside the plane
        } else {
            t = (z - ray.origin.z) / ray.direction.z;
        }
        // Drops planes behind the origin or beyond the distance.
        if (t < 0 || t > distance) continue;
        Vector3 at = ray.GetPoint(t);
        if (!q.box.Contains(at) || !geometry2d::Contains(c->worldShape(), at)) continue;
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

// Tells the handlers on both objects about one pair, each seeing the opposite collider as the
// other. If either collider is a trigger, both sides get the trigger callbacks.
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
            // Components that are not behaviours have no enabled state to check and are always
            // called.
            if (Behaviour* bh = component->AsBehaviour(); bh && !bh->isActiveAndEnabled()) continue;
            // An earlier handler may have destroyed the other collider; the remaining handlers of
            // this side are then not called.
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
    // Only the pointer is stored: the derived component is not yet constructed here, so the cast
    // to Component has to wait for UpdateContacts.
    S().handlers.push_back(this);
}

// Without this the list would keep a dangling pointer for the next UpdateContacts.
Collision2DHandler::~Collision2DHandler() { std::erase(S().handlers, this); }

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    CollectPoint(point);
    // The front candidate is the one with the smallest z.
    return S().candidates.empty() ? nullptr : S().candidates.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    OverlapPointNonAlloc(point, out);
    return out;
}

// Replaces the contents of results but keeps its memory, so a vector reused over many calls stops
// allocating.
int Physics2D::OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results) {
    CollectPoint(point);
    results.clear();
    for (const Candidate& c : S().candidates) results.push_back(c.collider);
    return static_cast<int>(results.size());
}

// Stores the hits of all points in one list and, per point, where its hits end. Points finding 2,
// 0 and 1 colliders give ends 2, 2, 3; point i owns the range from the previous end (0 for the
// first) up to its own.
void Physics2D::OverlapPointsNonAlloc(const std::vector<Vector2>& points, std::vector<Collider2D*>& hits,
                                      std::vector<std::size_t>& ends) {
    hits.clear();
    ends.clear();
    if (points.empty()) return;
    // Nothing runs between the points' queries, so one check of the colliders serves them all.
    QueryableColliders();
    for (Vector2 point : points) {
        CollectPointIn(S().queryable, point);
        for (const Candidate& c : S().candidates) hits.push_back(c.collider);
        ends.push_back(hits.size());
    }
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

// Finds the current pairs, compares them with those of the last call, and reports exits before
// enters. A pair also ends when its collider stops being queryable or when neither object listens
// any more.
void Physics2D::UpdateContacts() {
    auto& s = S();
    if (s.updating) return;  // called again from a contact callback
    struct Scope {
        bool& flag;
        explicit Scope(bool& f) : flag(f) { flag = true; }
        ~Scope() { flag = false; }  // also when a callback throws
    } scope(s.updating);
    s.listening.clear();
    // Reduces the handlers to the objects with at least one live, active handler, each listed
    // once. This walk ends before any callback runs, so callbacks may create or destroy handlers.
    for (Collision2DHandler* handler : s.handlers) {
        auto* component = dynamic_cast<Component*>(handler);
        if (!component || component->IsDestroyed() || !component->gameObject()) continue;
        if (Behaviour* b = component->AsBehaviour(); b && !b->isActiveAndEnabled()) continue;
        if (!IsListening(component->gameObject())) s.listening.push_back(component->gameObject());
    }
    s.next.clear();
    const auto& all = Collider2D::All();
    for (Collider2D* a : all) {
        // One side of a pair must listen, while the inner loop accepts any queryable collider on
        // another object. Pairs between two silent objects are never tested.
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
    // Both binary searches below need sorted input; previous is sorted because it is the next list
    // of an earlier call. It also makes the order of callbacks depend on ids alone.
    std::sort(s.next.begin(), s.next.end());
    s.previous.swap(s.contacts);
    // A copy, made before any callback. The loops below walk previous and next, so a reset that
    // clears contacts from within a handler does not disturb them.
    s.contacts = s.next;
    for (const ContactPair& old : s.previous) {
        if (!std::binary_search(s.next.begin(), s.next.end(), old)) Deliver(old, false);
    }
    for (const ContactPair& now : s.next) {
        if (!std::binary_search(s.previous.begin(), s.previous.end(), now)) Deliver(now, true);
    }
}

}  // namespace engine
