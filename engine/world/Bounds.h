/*
 * Keeps a box as centre and half sizes, and derives its corners whenever a test or a growing step
 * needs them.
 */
#pragma once
// Axis-aligned box in world units: a centre and half sizes (extents).
#include <algorithm>

#include "engine/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis; never negative

    constexpr Bounds() = default;
    // Takes the full size: (4, 2, 0) is stored as extents (2, 1, 0).
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // lo must not exceed hi on any axis, or the extents turn negative. The centre is computed from
    // the new extents, so they are set first.
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // Grows the box so it holds the point.
    void Encapsulate(Vector3 point) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                  {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    void Encapsulate(const Bounds& other) {
        // Two opposite corners are enough to cover the whole other box.
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // The amount is added to the full size, half on each side: 2 turns a width of 4 into 6. A
    // negative amount shrinks the box and must not be larger than its size.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes overlap when their ranges meet on all three axes; touching faces count.
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

}  // namespace engine
