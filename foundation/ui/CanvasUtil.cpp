/*
 * Init looks the objects up by name and stores them in static references that the other methods
 * share. World points go through the main camera to a screen point, then through the UI camera
 * onto the canvas rectangle. The pointer test needs only the ray caster and the event system, not
 * the cameras stored or looked up here.
 */
#include "foundation/ui/CanvasUtil.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "foundation/util/GameLog.h"

void CanvasUtil::Init() {
    if (engine::GameObject* canvasObject = engine::GameObject::Find(kCanvasName)) {
        canvas_ = canvasObject->GetComponent<engine::Canvas>();
        canvasTrans_ = dynamic_cast<engine::RectTransform*>(canvasObject->transform());
        engine::Transform* cameraChild = canvasObject->transform()->Find(kCameraChildName);
        engine::Camera* camera = cameraChild ? cameraChild->GetComponent<engine::Camera>() : nullptr;
        // Without a camera child uiCamera_ keeps its earlier value, and the rest of the setup
        // still runs.
        if (camera) {
            uiCamera_ = camera;
        } else {
            GameLog::LogWarning(kNoCamera);
        }
        raycaster_ = canvasObject->GetComponent<engine::GraphicRaycaster>();
    } else {
        GameLog::LogWarning(kNoCanvas);
    }
    if (engine::GameObject* eventSystemObject = engine::GameObject::Find(kEventSystemName)) {
        eventSystem_ = eventSystemObject->GetComponent<engine::EventSystem>();
    }
}

bool CanvasUtil::ScreenPointOf(engine::Vector3 posG, engine::Vector2& screen) {
    // On failure screen is left untouched, so callers must test the result before using it.
    if (!canvasTrans_) {
        engine::Log::Warning(kNotReady);
        return false;
    }
    engine::Camera* main = engine::Camera::main();
    if (!main) {
        engine::Log::Warning(kNoMainCamera);
        return false;
    }
    screen = main->WorldToScreenPoint(posG);
    return true;
}

engine::Vector2 CanvasUtil::World2Canvas(engine::Vector3 posG) {
    engine::Vector2 screen;
    engine::Vector2 local;
    // If ScreenPointOf fails, local is returned as it was constructed. uiCamera_ is passed on even
    // when Init found no camera.
    if (ScreenPointOf(posG, screen)) canvasTrans_->ScreenPointToLocalPoint(screen, uiCamera_.Get(), local);
    return local;
}

engine::Vector3 CanvasUtil::World2CanvasG(engine::Vector3 posG) {
    engine::Vector2 screen;
    engine::Vector3 world;
    if (ScreenPointOf(posG, screen)) canvasTrans_->ScreenPointToWorldPoint(screen, uiCamera_.Get(), world);
    return world;
}

bool CanvasUtil::CheckGuiRaycastObjects() {
    engine::GraphicRaycaster* raycaster = raycaster_.Get();
    // Tested separately from canvasTrans_, since a canvas object can lack a ray caster.
    if (!raycaster) {
        engine::Log::Warning(kNotReady);
        return false;
    }
    engine::PointerEventData eventData(eventSystem_.Get());
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // Press and current position are the same point, so the query describes a pointer that has not
    // moved since its press.
    eventData.pressPosition = pointer;
    eventData.position = pointer;
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(eventData, hits);
    return !hits.empty();
}
