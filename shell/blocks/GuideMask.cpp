/*
 * Cuts the spotlight hole around a target and animates it closed. Restart measures the target in
 * the canvas's local space, writes the centre to the material and sets the two radii; Update then
 * moves current towards targetRadius and writes each change. Awake must have made the material
 * first, since writes without one are skipped.
 */
#include "shell/blocks/GuideMask.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/GameLog.h"
#include "slot/presentation/input/EventPermeate.h"

ENGINE_REGISTER_COMPONENT(GuideMask)

void GuideMask::Awake() {
    // Centre and radius are written while the mask runs, so a private copy keeps those writes out
    // of the material set on the object.
    material_ = mat ? engine::Material::CopyOf(*mat) : std::make_shared<engine::Material>(std::string(kShaderName));
    if (auto* image = GetComponent<engine::Image>()) image->material = material_;
}

// Without a canvas rectangle the world x and y come back unchanged.
engine::Vector2 GuideMask::CanvasPoint(engine::Vector3 world) const {
    engine::Vector2 local{world.x, world.y};
    if (engine::RectTransform* rect = canvasRect_.Get())
        engine::ScreenPointToLocalPointInRectangle(*rect, {world.x, world.y}, canvasCamera_.Get(), local);
    return local;
}

void GuideMask::WriteRadius() {
    if (material_) material_->SetFloat(kRadiusProperty, current);
}

// The radius is half the target's diagonal, so the circle reaches its corners: a 60 by 80 target
// gets a radius of 50. Set target before calling; with none, the earlier framing stays as it was.
void GuideMask::Restart() {
    engine::Image* image = target.Get();
    if (!image) {
        GameLog::LogWarning(kNoTarget);
        return;
    }
    if (auto* permeate = GetComponent<EventPermeate>()) permeate->target = image->gameObject();
    canvasRect_.Reset();
    canvasCamera_.Reset();
    if (engine::GameObject* canvasObject = engine::GameObject::Find(kCanvasName)) {
        canvasRect_ = dynamic_cast<engine::RectTransform*>(canvasObject->transform());
        if (auto* canvas = canvasObject->GetComponent<engine::Canvas>()) canvasCamera_ = canvas->worldCamera.Get();
    }
    engine::RectTransform* rect = image->rectTransform();
    if (rect) {
        rect->GetWorldCorners(corners_);
    } else {
        // With no rectangle the four corners coincide, which makes the target radius 0.
        corners_.fill(image->transform()->position());
    }
    // Bottom-left, top-left, top-right, bottom-right.
    targetRadius = (CanvasPoint(corners_[2]) - CanvasPoint(corners_[0])).Magnitude() / 2.f;
    const engine::Vector3 middle = (corners_[0] + corners_[2]) / 2.f;
    const engine::Vector2 centre = CanvasPoint(middle);
    if (material_) material_->SetVector(kCenterProperty, {centre.x, centre.y, 0.f, 0.f});
    if (transform()->childCount() > 0) {
        engine::Transform* pointer = transform()->GetChild(0);
        pointer->SetPosition(image->transform()->position());
        GameLog::Log(kFramedLog, pointer->position().x, pointer->position().y, image->transform()->position().x,
                     image->transform()->position().y);
    }
    // The hole starts at least as large as the screen.
    if (engine::RectTransform* canvas = canvasRect_.Get()) {
        std::array<engine::Vector3, 4> screen{};
        canvas->GetWorldCorners(screen);
        // The farthest screen corner decides, so an off-centre target also starts with the whole
        // screen inside the hole. The maximum includes the present radius, so a restart never
        // makes the hole smaller at once.
        for (const engine::Vector3& corner : screen) current = std::max(current, (CanvasPoint(corner) - centre).Magnitude());
    }
    WriteRadius();
}

void GuideMask::Update() {
    const float next = engine::math::SmoothDamp(current, targetRadius, velocity, kSmoothTime, engine::Time::deltaTime());
    if (engine::math::Approximately(next, current)) return;
    current = next;
    WriteRadius();
}
