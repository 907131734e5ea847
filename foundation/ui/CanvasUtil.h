#pragma once
// The game's main UI canvas, its camera and ray caster, and the event system, found by name once
// the canvas exists (the shell calls Init at start); conversions from world points to the canvas.
// Used before Init (or after the canvas went away) it warns and answers zero or false.
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class GraphicRaycaster;
class RectTransform;
}  // namespace engine

class CanvasUtil {
public:
    static constexpr std::string_view kCanvasName = "Canvas";
    static constexpr std::string_view kCameraChildName = "UICamera";
    static constexpr std::string_view kEventSystemName = "EventSystem";
    static constexpr std::string_view kNoCanvas = "CanvasUtil: no canvas object named Canvas";
    static constexpr std::string_view kNoCamera = "CanvasUtil: the canvas has no UICamera child";
    static constexpr std::string_view kNotReady = "CanvasUtil: no canvas (Init not called, or it is gone); skipped";
    static constexpr std::string_view kNoMainCamera = "CanvasUtil: no main camera; skipped";

    static void Init();
    // Local point inside CanvasTrans under the world point (as the main camera shows it).
    static engine::Vector2 World2Canvas(engine::Vector3 posG);
    // The world point on the canvas rectangle's plane under the world point.
    static engine::Vector3 World2CanvasG(engine::Vector3 posG);
    // Whether any UI element of the canvas lies under the pointer.
    static bool CheckGuiRaycastObjects();

    static engine::RectTransform* CanvasTrans() { return canvasTrans_.Get(); }
    static engine::Camera* UICamera() { return uiCamera_.Get(); }

private:
    static bool ScreenPointOf(engine::Vector3 posG, engine::Vector2& screen);

    static inline engine::Ref<engine::Canvas> canvas_;
    static inline engine::Ref<engine::RectTransform> canvasTrans_;
    static inline engine::Ref<engine::Camera> uiCamera_;
    static inline engine::Ref<engine::GraphicRaycaster> raycaster_;
    static inline engine::Ref<engine::EventSystem> eventSystem_;
};
