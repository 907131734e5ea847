#pragma once
// One lightning bolt: an image stretched between a fixed start handle and a head handle that
// travels to the target by a fixed step per frame (world units, not scaled by frame time).
// Bolts come from the template pool and are reset by SetFromPoint / SetToPoint.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"

namespace engine {
class RectTransform;
}

class ChainLightning : public engine::Behaviour {
    ENGINE_COMPONENT(ChainLightning, engine::Behaviour)
public:
    // The head has arrived within this distance of the target (x and y only).
    static constexpr float kReachDistance = 0.01f;
    // Height of the bolt image in canvas units.
    static constexpr float kImageHeight = 64.f;

    engine::Ref<engine::RectTransform> point1;  // start handle
    engine::Ref<engine::RectTransform> point2;  // head handle
    engine::Ref<engine::RectTransform> image;   // stretched between the handles
    engine::Vector3 targetPoint;
    bool reached = false;
    float maxDistanceDelta = 0.05f;  // world units the head moves per frame

    ENGINE_FIELDS(point1, point2, image, targetPoint, reached, maxDistanceDelta)

    // Both handles to the world point.
    void SetFromPoint(engine::Vector3 point);
    // A new target: reached cleared, image collapsed.
    void SetToPoint(engine::Vector3 point);

    void Update() override;
    void OnDestroy() override;
};
