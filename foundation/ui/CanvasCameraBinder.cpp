/*
 * Retries its lookups on each Update, so the camera and canvas may appear in either order.
 */
#include "foundation/ui/CanvasCameraBinder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(CanvasCameraBinder)

void CanvasCameraBinder::Update() {
    if (!cam) cam = engine::Camera::main();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!cam || !canvas) {
        engine::Log::Info(kMissing);
        return;
    }
    // A camera the canvas already has is kept.
    if (!canvas->worldCamera) {
        canvas->worldCamera = cam;
        engine::Log::Info(kBound);
    }
}
