#pragma once
// The data of one touch on the machine's touchable objects: the first touch target found at the
// press, the colliders under the pointer at the last update, the drag deltas and the pointer's
// screen and world positions. A pointer source makes one at each press and updates it with every
// step of that touch.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/Input.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class TouchPadMessageTarget;

class TouchPadEventArgs {
public:
    // Camera depth used without a main camera (the lowest float), and the depth that blocks nothing.
    static constexpr float kNoCameraDepth = -3.4028235e38f;
    static constexpr float kNoBlockingDepth = 3.4028235e38f;

    // Updates from a screen position (pixels). Colliders behind a UI element under the point (by
    // their depth from the main camera) are not touched; with onlyTopCollider only the first
    // collider found counts, otherwise every collider under the point. Without a main camera the
    // world position keeps its last value.
    void SetTouch(engine::Vector2 position, engine::Vector2 deltaPosition, engine::TouchPhase touchPhase,
                  bool onlyTopCollider);
    // The same from a platform touch; a touch over any UI element touches no collider.
    void SetTouch(const engine::Touch& touch, bool onlyTopCollider);

    // The first target's drag icon; null without a first target.
    engine::GameObject* GetIconDrag() const;

    engine::Vector2 DragDirection() const { return dragDirection_; }
    // (1, 0) or (0, 1): the dominant axis of the last moved update (a tie gives (0, 1)).
    engine::Vector2 PriorAxe() const { return priorAxis_; }
    engine::Vector2 LastDragDirection() const { return lastDragDirection_; }
    engine::Vector3 WorldPos() const { return worldPos_; }
    engine::Vector2 ScreenPos() const { return screenPos_; }
    // In the order the 2D physics query returned them; entries may have been destroyed since.
    const std::vector<engine::Ref<engine::Collider2D>>& HitColliders() const { return hitColliders_; }

    // Chosen once per touch, at the press.
    engine::Ref<TouchPadMessageTarget> firstTarget;

private:
    void SetHits(bool onlyTopCollider, float cameraDepth, float blockingDepth, bool filterByDepth);
    void SetDrag(engine::Vector2 deltaPosition, engine::TouchPhase touchPhase);

    std::vector<engine::Ref<engine::Collider2D>> hitColliders_;
    engine::Vector2 dragDirection_;
    engine::Vector2 priorAxis_;
    engine::Vector2 lastDragDirection_;
    engine::Vector3 worldPos_;
    engine::Vector2 screenPos_;
};
