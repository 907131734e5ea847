#pragma once
// Gives its canvas a camera once both exist: the main camera when none is set, the canvas of its
// own object when none is set. Logs while either is missing.
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

class CanvasCameraBinder : public engine::Behaviour {
    ENGINE_COMPONENT(CanvasCameraBinder, engine::Behaviour)
public:
    static constexpr std::string_view kMissing = "CanvasCameraBinder: no canvas or no camera yet";
    static constexpr std::string_view kBound = "CanvasCameraBinder: camera given to the canvas";

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Canvas> canvas;

    ENGINE_FIELDS(cam, canvas)

    void Update() override;
};
