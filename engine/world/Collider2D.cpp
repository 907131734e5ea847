/*
 * Keeps a registry of live 2D colliders, builds their world outlines and runs point, overlap and
 * ray tests on them. Each subclass turns its fields and transform into a Shape2D; worldShape()
 * caches that outline with its padded box and rebuilds both together when either source changes.
 * The box gives a cheap first rejection, and the geometry2d functions then decide exactly. Those
 * functions work on plain Shape2D values and know nothing of colliders. Creating or destroying a
 * collider also reports a structure change to Transform.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr float kEdgeTolerance = 1e-5f;

struct ColliderRegistry {
    std::vector<Collider2D*> colliders;
    std::uint64_t nextIndex = 0;
};

ColliderRegistry& Registry() {
    static ColliderRegistry registry;
    return registry;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Projects p onto the line and clamps to the segment; a segment of zero length falls back to
    // the distance from a. For a = (0,0), b = (4,0), p = (6,3), t is 24/16, clamped to 1, and the
    // result is 4 + 9 = 13.
    float t = len2 > 0 ? math::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.f;
    return (a + ab * t - p).SqrMagnitude();
}

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    float v = Cross(b - a, c - a);
    // Twice the signed area of the triangle; values this close to zero count as collinear.
    if (std::fabs(v) <= 1e-9f) return 0;
    return v > 0 ? 1 : -1;
}

bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    // Only a box check, so it is meaningful just for a p already known to be collinear with a and
    // b.
    return std::min(a.x, b.x) - kEdgeTolerance <= p.x && p.x <= std::max(a.x, b.x) + kEdgeTolerance &&
           std::min(a.y, b.y) - kEdgeTolerance <= p.y && p.y <= std::max(a.y, b.y) + kEdgeTolerance;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d), o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
    // Each segment's ends lie on different sides of the other's line. Collinear overlaps fail this
    // and need the checks below: (0,0)-(2,0) against (1,0)-(3,0) gives four zeros, and c = (1,0)
    // is then found on the first segment.
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) || (o3 == 0 && OnSegment(c, d, a)) ||
           (o4 == 0 && OnSegment(c, d, b));
}

bool IsPolygon(const Shape2D& s) { return !s.isCircle && s.points.size() >= 3; }

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Box padding: the exact tests accept points up to kEdgeTolerance outside an edge (a circle up to
// sqrt(kEdgeTolerance) outside its radius), plus rounding that grows with the coordinates.
Box2D PaddedBox(const Shape2D& shape) {
    Vector2 lo, hi;
    float pad = 0.f;
    if (shape.isCircle) {
        lo = shape.center - Vector2{shape.radius, shape.radius};
        hi = shape.center + Vector2{shape.radius, shape.radius};
        pad = std::sqrt(kEdgeTolerance) * 1.5f;
    } else if (!shape.points.empty()) {
        lo = hi = shape.points[0];
        for (Vector2 p : shape.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        pad = kEdgeTolerance * 2.f;
    } else {
        // Encloses nothing: an empty box that no test passes.
        const float inf = std::numeric_limits<float>::infinity();
        // Returned before the padding below, where infinite limits would give an infinite pad and
        // inf - inf would turn them into NaN.
        return Box2D{{inf, inf}, {-inf, -inf}};
    }
    const float magnitude = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    pad += magnitude * 1e-5f + 1e-4f;
    if (!std::isfinite(pad)) pad = std::numeric_limits<float>::infinity();
    return Box2D{lo - Vector2{pad, pad}, hi + Vector2{pad, pad}};
}

void ScaledRadius(const Transform& t, float radius, float& out) {
    Vector3 s = t.lossyScale();
    // The z scale is left out, as the shape lies in the xy plane: radius 0.5 with scale (-3, 2,
    // 10) gives 1.5.
    out = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Collider2D)
ENGINE_REGISTER_COMPONENT(BoxCollider2D)
ENGINE_REGISTER_COMPONENT(CircleCollider2D)
ENGINE_REGISTER_COMPONENT(PolygonCollider2D)

// Queries keep lists of the colliders: a collider that comes or goes changes the tree's version.
Collider2D::Collider2D() : creationIndex_(Registry().nextIndex++) {
    Registry().colliders.push_back(this);
    Transform::NoteStructureChanged();
}

Collider2D::~Collider2D() {
    std::erase(Registry().colliders, this);
    Transform::NoteStructureChanged();
}

const std::vector<Collider2D*>& Collider2D::All() { return Registry().colliders; }

bool Collider2D::IsQueryable() const { return gameObject() && isActiveAndEnabled(); }

bool Box2D::MayHit(Vector2 origin, Vector2 direction, float maxDistance) const {
    // Slab test of the segment against the box.
    float tMin = 0.f, tMax = maxDistance;
    const float o[2] = {origin.x, origin.y}, d[2] = {direction.x, direction.y};
    const float lo[2] = {min.x, min.y}, hi[2] = {max.x, max.y};
    for (int i = 0; i < 2; ++i) {
        // Handled apart because dividing by zero would give 0/0, a NaN, when the origin lies
        // exactly on a side.
        if (d[i] == 0.f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // For x in 2..4, y in 0..1, origin (0,0) and direction (0.6, 0.8), x spans about
        // 3.33..6.67 and y 0..1.25. The ray leaves one slab before it enters the other, so it
        // misses.
        if (tMin > tMax) return false;
    }
    return true;
}

const Shape2D& Collider2D::worldShape() const {
    const Transform* t = transform();
    const std::uint64_t version = t ? t->version() : 0;
    // Version 0 means nothing is cached, so a collider without a transform takes this path on each
    // call. The field check comes last and runs only when the version still matches.
    if (shapeVersion_ != version || version == 0 || !ShapeFieldsUnchanged()) {
        if (t) {
            BuildWorldShape(shape_);
        } else {
            shape_ = Shape2D{};
        }
        box_ = PaddedBox(shape_);
        builtOffset_ = offset;
        // Called only to record the subclass's fields. Without it ShapeFieldsUnchanged() would go
        // on comparing with old values and force a rebuild on each query.
        SameShapeFields(true);
        shapeVersion_ = t ? t->version() : 0;
    }
    return shape_;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const Shape2D& shape = worldShape();
    // box_ is current only because worldShape() ran first; keep that order.
    return box_.Contains(worldPoint) && geometry2d::Contains(shape, worldPoint);
}

Bounds Collider2D::bounds() const {
    const Shape2D& shape = worldShape();
    float z = transform() ? transform()->position().z : 0.f;
    // Flat in z and without the padding of box_, so this box is not a substitute for worldBox()
    // when rejecting candidates.
    if (shape.isCircle) return Bounds({shape.center.x, shape.center.y, z}, {shape.radius * 2, shape.radius * 2, 0});
    if (shape.points.empty()) return Bounds({0, 0, z}, {});
    Bounds out({shape.points[0].x, shape.points[0].y, z}, {});
    for (Vector2 p : shape.points) out.Encapsulate({p.x, p.y, z});
    return out;
}

bool BoxCollider2D::SameShapeFields(bool keep) const {
    if (keep) builtSize_ = size;
    return Same(builtSize_, size);
}

bool CircleCollider2D::SameShapeFields(bool keep) const {
    if (keep) builtRadius_ = radius;
    return builtRadius_ == radius;
}

bool PolygonCollider2D::SameShapeFields(bool keep) const {
    if (keep) builtPoints_ = points;
    // Must precede the loop, which indexes builtPoints_ by the size of points.
    if (builtPoints_.size() != points.size()) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!Same(builtPoints_[i], points[i])) return false;
    return true;
}

void BoxCollider2D::BuildWorldShape(Shape2D& shape) const {
    const Transform& t = *transform();
    shape.isCircle = false;
    shape.radius = 0;
    Vector2 h = size * 0.5f;
    // The corners go round the outline, since the tests join each point to the next and the last
    // to the first. Offset (1,0) and size (2,4) give local corners (0,-2), (2,-2), (2,2), (0,2).
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    shape.points.clear();
    for (Vector2 c : corners) shape.points.push_back(t.TransformPoint(Vector3(offset + c)));
    shape.center = t.TransformPoint(Vector3(offset));
}

void CircleCollider2D::BuildWorldShape(Shape2D& shape) const {
    const Transform& t = *transform();
    shape.isCircle = true;
    shape.points.clear();
    shape.center = t.TransformPoint(Vector3(offset));
    ScaledRadius(t, radius, shape.radius);
}

void PolygonCollider2D::BuildWorldShape(Shape2D& shape) const {
    const Transform& t = *transform();
    shape.isCircle = false;
    shape.radius = 0;
    shape.points.clear();
    // Fewer than three points are still copied; IsPolygon() makes the exact tests reject them.
    for (Vector2 p : points) shape.points.push_back(t.TransformPoint(Vector3(offset + p)));
    shape.center = t.TransformPoint(Vector3(offset));
}

namespace geometry2d {

bool Contains(const Shape2D& shape, Vector2 p) {
    if (shape.isCircle) return (p - shape.center).SqrMagnitude() <= shape.radius * shape.radius + kEdgeTolerance;
    if (!IsPolygon(shape)) return false;
    const auto& pts = shape.points;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // Checked before parity is trusted, because on an edge rounding could tip the crossing
        // count either way.
        if (SqrDistanceToSegment(p, pts[j], pts[i]) <= kEdgeTolerance * kEdgeTolerance) return true;
        // Even-odd rule: count edges crossing the horizontal line through p to its right.
        if ((pts[i].y > p.y) != (pts[j].y > p.y)) {
            // The two ends lie on different sides of p.y, so the divisor is not zero. In the
            // square (0,0)-(2,2) with p = (1,1), the right edge crosses at x = 2 and toggles, the
            // left one at x = 0 does not: one crossing, inside.
            float x = pts[j].x + (p.y - pts[j].y) * (pts[i].x - pts[j].x) / (pts[i].y - pts[j].y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.isCircle && b.isCircle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.isCircle || b.isCircle) {
        const Shape2D& circle = a.isCircle ? a : b;
        const Shape2D& poly = a.isCircle ? b : a;
        if (!IsPolygon(poly)) return false;
        // A small circle deep inside the polygon is near no edge, so the edge loop alone would
        // miss it. A polygon wholly inside the circle is caught by that loop.
        if (Contains(poly, circle.center)) return true;
        const auto& pts = poly.points;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if (SqrDistanceToSegment(circle.center, pts[j], pts[i]) <= circle.radius * circle.radius) return true;
        }
        return false;
    }
    if (!IsPolygon(a) || !IsPolygon(b)) return false;
    for (std::size_t i = 0, j = a.points.size() - 1; i < a.points.size(); j = i++) {
        for (std::size_t k = 0, l = b.points.size() - 1; k < b.points.size(); l = k++) {
            if (SegmentsIntersect(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
        }
    }
    // No crossing edges: overlapping only when one lies inside the other.
    return Contains(b, a.points[0]) || Contains(a, b.points[0]);
}

bool Cast(const Shape2D& shape, Vector2 origin, Vector2 direction, float maxDistance, float& distance,
          Vector2& normal) {
    // Unlike the 3D colliders, where a ray starting inside misses, this reports a hit at once. The
    // edge tolerance of Contains applies here too.
    if (Contains(shape, origin)) {
        distance = 0;
        normal = -direction;
        return true;
    }
    if (shape.isCircle) {
        Vector2 m = origin - shape.center;
        float b = Vector2::Dot(m, direction);
        float c = m.SqrMagnitude() - shape.radius * shape.radius;
        float disc = b * b - c;
        if (disc < 0) return false;
        // Only the nearer root matters, since origins inside the circle were dealt with above.
        float t = -b - std::sqrt(disc);
        if (t < 0 || t > maxDistance) return false;
        distance = t;
        normal = (origin + direction * t - shape.center).Normalized();
        return true;
    }
    if (!IsPolygon(shape)) return false;
    float best = std::numeric_limits<float>::infinity();
    const auto& pts = shape.points;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        Vector2 a = pts[j], e = pts[i] - pts[j];
        float denom = Cross(direction, e);
        if (std::fabs(denom) < 1e-12f) continue;  // parallel to the edge
        Vector2 ao = a - origin;
        // Solves origin + t * direction = a + s * e by cross products. With origin (0,0),
        // direction (1,0), a = (3,-1) and e = (0,4): denom = 4, t = 12/4 = 3, s = 1/4, so the ray
        // meets the edge at (3,0).
        float t = Cross(ao, e) / denom;
        float s = Cross(ao, direction) / denom;
        // The slack on s keeps a ray aimed at a corner from slipping between two edges through
        // rounding. Requiring t < best leaves the nearest edge, whatever the order of the points.
        if (t < 0 || t > maxDistance || s < -kEdgeTolerance || s > 1 + kEdgeTolerance || t >= best) continue;
        best = t;
        Vector2 n = Vector2{e.y, -e.x}.Normalized();
        // Turned to face the ray, so the polygon may be wound either way.
        normal = Vector2::Dot(n, direction) > 0 ? -n : n;
    }
    if (best == std::numeric_limits<float>::infinity()) return false;
    distance = best;
    return true;
}

}  // namespace geometry2d
}  // namespace engine
