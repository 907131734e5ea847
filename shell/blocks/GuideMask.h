#pragma once
// The tutorial spotlight: a full-screen image whose material darkens the screen except for a
// circular hole around one target control. The hole starts at least as large as the screen and
// shrinks smoothly onto the target; the pointer child sits on the target and touches pass through
// to it. Radii and centres are in canvas units.
#include <array>
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"

class GuideMask : public engine::Behaviour {
    ENGINE_COMPONENT(GuideMask, engine::Behaviour)
public:
    // Values of the spotlight material.
    static constexpr std::string_view kCenterProperty = "_Center";
    static constexpr std::string_view kRadiusProperty = "_Radius";
    static constexpr std::string_view kCanvasName = "Canvas";
    static constexpr std::string_view kShaderName = "GuideSpotlight";
    static constexpr float kSmoothTime = 0.3f;  // s
    static constexpr std::string_view kFramedLog = "GuideMask: pointer and target at";
    static constexpr std::string_view kNoTarget = "GuideMask.Restart: no target image; nothing framed";

    // The control to frame (set by GameUtil.ShowGuideMask).
    engine::Ref<engine::Image> target;
    // The spotlight material set on the object; the mask draws with a copy of it.
    std::shared_ptr<engine::Material> mat;
    ENGINE_FIELDS(target, mat)

    // The hole radius now.
    float current = 0.f;
    float targetRadius = 0.f;
    float velocity = 0.f;

    void Awake() override;
    void Update() override;
    // Frames target: centre and radius of its hole, the pointer on it, touches passed to it.
    void Restart();

    // The material the mask's image draws with.
    const std::shared_ptr<engine::Material>& Material() const { return material_; }

private:
    void WriteRadius();
    engine::Vector2 CanvasPoint(engine::Vector3 world) const;

    std::shared_ptr<engine::Material> material_;
    std::array<engine::Vector3, 4> corners_{};
    engine::Ref<engine::RectTransform> canvasRect_;
    engine::Ref<engine::Camera> canvasCamera_;
};
