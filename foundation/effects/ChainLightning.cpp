/*
 * Draws a bolt that grows from a start handle toward a target. SetFromPoint puts both handles on
 * one spot, SetToPoint stores the goal and collapses the image, and Update then lays the image
 * between the handles and moves the head one step. The image is laid out before the head moves, so
 * it trails the head by one step.
 */
#include "foundation/effects/ChainLightning.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(ChainLightning)

void ChainLightning::SetFromPoint(engine::Vector3 point) {
    if (engine::RectTransform* p1 = point1.Get()) p1->SetPosition(point);
    if (engine::RectTransform* p2 = point2.Get()) p2->SetPosition(point);
}

void ChainLightning::SetToPoint(engine::Vector3 point) {
    targetPoint = point;
    reached = false;
    if (engine::RectTransform* img = image.Get()) {
        img->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.f);
        img->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 0.f);
    }
}

void ChainLightning::Update() {
    engine::RectTransform* p1 = point1.Get();
    engine::RectTransform* p2 = point2.Get();
    if (!p1 || !p2) return;
    const engine::Vector3 from = p1->position();
    const engine::Vector3 head = p2->position();
    // Points from the head back to the start: a start at (0,0) and a head at (3,0) give d = (-3,0)
    // and an angle of 180 degrees.
    const engine::Vector3 d = from - head;
    // Signed angle from the right axis to d about the forward axis.
    const float angle = std::atan2(d.y, d.x) * engine::math::kRad2Deg;
    if (engine::RectTransform* img = image.Get()) {
        img->SetEulerAngles({0.f, 0.f, angle});
        const float length = engine::Vector2::Distance(p1->anchoredPosition(), p2->anchoredPosition());
        img->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, length);
        img->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kImageHeight);
        img->SetPosition((from + head) * 0.5f);
    }
    const engine::Vector3 moved = engine::Vector3::MoveTowards(head, targetPoint, maxDistanceDelta);
    p2->SetPosition(moved);
    // Depth is dropped here, so only x and y decide arrival. Once set, the flag stays set until
    // SetToPoint clears it.
    const engine::Vector2 gap = engine::Vector2(moved) - engine::Vector2(targetPoint);
    if (gap.Magnitude() <= kReachDistance) reached = true;
}

void ChainLightning::OnDestroy() {
    if (engine::RectTransform* p1 = point1.Get()) engine::Destroy(p1->gameObject());
    if (engine::RectTransform* p2 = point2.Get()) engine::Destroy(p2->gameObject());
}
