#pragma once
// 2D physics queries over the enabled colliders of active objects, and contact callbacks.
//
// Result order: point queries list colliders by increasing world z of their object (nearest to a
// camera at -z first), ties in creation order; ray queries list hits by increasing distance, ties
// in creation order.
//
// Contacts: at the end of every frame, every collider on an object that carries an enabled
// Collision2DHandler is tested against every other collider (colliders of one object never touch
// each other). A pair that starts overlapping raises Enter, one that stops (moved apart, disabled,
// deactivated) raises Exit, on the handlers of both objects: the trigger callbacks when either
// collider is a trigger, the collision callbacks otherwise. No rigid bodies are needed or simulated.
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Ray.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;       // world
    Vector2 normal;      // surface normal at the point
    float distance = 0;  // world units from the origin
    float fraction = 0;  // distance / the query's maximum distance (0 for unlimited queries)
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

// One side's view of a contact: collider is the other object's collider, otherCollider this one's.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    GameObject* gameObject() const;  // the other object
};

// Mix into a behaviour to hear about contacts of the colliders on its object.
class Collision2DHandler {
public:
    Collision2DHandler();
    virtual ~Collision2DHandler();
    Collision2DHandler(const Collision2DHandler&) = delete;
    Collision2DHandler& operator=(const Collision2DHandler&) = delete;

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider (in result order) containing the point, or null.
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The same into a caller's list (cleared first); returns the count.
    static int OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results);
    // OverlapPointNonAlloc for each point in turn, with the colliders checked once for all: the
    // hits of points[i] are hits[ends[i - 1] .. ends[i]) (from 0 for the first). Both lists are
    // cleared first.
    static void OverlapPointsNonAlloc(const std::vector<Vector2>& points, std::vector<Collider2D*>& hits,
                                      std::vector<std::size_t>& ends);

    // A ray in the xy plane. A zero direction finds the colliders containing the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity);

    // A 3D ray (for example from Camera::ScreenPointToRay) against each collider at the plane of its
    // object's world z; distance is along the ray.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity);

    // Runs the contact pass now (the frame loop does it at the end of every frame).
    static void UpdateContacts();
};

}  // namespace engine
