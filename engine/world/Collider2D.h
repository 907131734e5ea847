#pragma once
// 2D collision shapes in the xy plane of their object. Shapes follow the transform's position,
// rotation and scale (a circle's radius scales by the larger of |x| and |y| lossy scale). A
// collider takes part in queries and contacts while it is enabled on an active object; triggers
// (isTrigger) are found by queries too. The world outline and its box are cached until the
// transform moves or a shape field changes.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/world/Bounds.h"

namespace engine {

// A collider's outline in world units: a circle, or a closed polygon (boxes are four points).
struct Shape2D {
    bool isCircle = false;
    Vector2 center;
    float radius = 0.f;
    std::vector<Vector2> points;  // polygon corners in order; empty for a circle
};

// An axis-aligned box in the xy plane, padded so that it holds every point an exact test of the
// shape can accept (the tests allow a small tolerance at the edges).
struct Box2D {
    Vector2 min, max;
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box2D& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    // True when the segment origin + t * direction, t in [0, maxDistance], may touch the box.
    bool MayHit(Vector2 origin, Vector2 direction, float maxDistance) const;
};

class Collider2D : public Behaviour {
    ENGINE_COMPONENT(Collider2D, Behaviour)
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset;  // local units, from the object's origin
    bool isTrigger = false;

    ENGINE_FIELDS(offset, isTrigger)

    // Enabled on a live, active object.
    bool IsQueryable() const;
    // Fills shape with the current world outline (reusing its storage).
    void GetWorldShape(Shape2D& shape) const { shape = worldShape(); }
    // The current world outline and its padded box, cached.
    const Shape2D& worldShape() const;
    const Box2D& worldBox() const {
        worldShape();
        return box_;
    }
    bool OverlapPoint(Vector2 worldPoint) const;
    // World box around the shape (z is the object's).
    Bounds bounds() const;
    // Whether the shape fields still hold the values the cached outline was built from (the
    // transform is not looked at). Queries ask it of every collider, so the common shapes answer
    // without a virtual call.
    bool ShapeFieldsUnchanged() const;
    // Rank in creation order; queries use it to break ties.
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Every collider in creation order, live or not (Physics2D filters).
    static const std::vector<Collider2D*>& All();

protected:
    enum class ShapeKind : std::uint8_t { Other, Box, Circle };
    ShapeKind shapeKind_ = ShapeKind::Other;

    // Builds the world outline from the transform and the fields.
    virtual void BuildWorldShape(Shape2D& shape) const = 0;
    // Whether the shape fields of the subclass still hold the values of the last build (and
    // records them when keep is set).
    virtual bool SameShapeFields(bool keep) const = 0;

private:
    friend class BoxCollider2D;
    friend class CircleCollider2D;
    bool SameOffset() const { return builtOffset_.x == offset.x && builtOffset_.y == offset.y; }

    std::uint64_t creationIndex_;
    mutable Shape2D shape_;
    mutable Box2D box_;
    mutable std::uint64_t shapeVersion_ = 0;  // the transform's version at the last build; 0 none
    mutable Vector2 builtOffset_;
};

// A rectangle of size (default 1 x 1) centred on offset.
class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D, Collider2D)
public:
    BoxCollider2D() { shapeKind_ = ShapeKind::Box; }
    Vector2 size{1, 1};
    ENGINE_FIELDS(size)

protected:
    void BuildWorldShape(Shape2D& shape) const override;
    bool SameShapeFields(bool keep) const override;

private:
    friend class Collider2D;
    bool SameSize() const { return builtSize_.x == size.x && builtSize_.y == size.y; }
    mutable Vector2 builtSize_;
};

// A circle of radius (default 0.5) around offset.
class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D, Collider2D)
public:
    CircleCollider2D() { shapeKind_ = ShapeKind::Circle; }
    float radius = 0.5f;
    ENGINE_FIELDS(radius)

protected:
    void BuildWorldShape(Shape2D& shape) const override;
    bool SameShapeFields(bool keep) const override;

private:
    friend class Collider2D;
    mutable float builtRadius_ = 0.f;
};

// A closed polygon through points (local units, plus offset); it may be concave. Fewer than three
// points enclose nothing.
class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D, Collider2D)
public:
    std::vector<Vector2> points;
    ENGINE_FIELDS(points)

protected:
    void BuildWorldShape(Shape2D& shape) const override;
    bool SameShapeFields(bool keep) const override;

private:
    mutable std::vector<Vector2> builtPoints_;
};

inline bool Collider2D::ShapeFieldsUnchanged() const {
    if (!SameOffset()) return false;
    switch (shapeKind_) {
        case ShapeKind::Box:
            return static_cast<const BoxCollider2D*>(this)->SameSize();
        case ShapeKind::Circle: {
            const auto* circle = static_cast<const CircleCollider2D*>(this);
            return circle->builtRadius_ == circle->radius;
        }
        case ShapeKind::Other:
            break;
    }
    return SameShapeFields(false);
}

namespace geometry2d {
// Inside or on the edge.
bool Contains(const Shape2D& shape, Vector2 point);
bool Overlap(const Shape2D& a, const Shape2D& b);
// First crossing of the ray origin + t * direction (unit) with the shape for t in [0, maxDistance];
// a ray that starts inside hits at 0 with the normal against the direction.
bool Cast(const Shape2D& shape, Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal);
}  // namespace geometry2d

}  // namespace engine
