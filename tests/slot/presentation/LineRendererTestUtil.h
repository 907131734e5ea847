#pragma once
// A pay line for the renderer tests: casters at the given world points below a lines controller,
// drawn by a renderer made from a template of type T.
#include <vector>

#include "PresentationTestUtil.h"
#include "engine/Log.h"
#include "slot/core/LineBehavior.h"
#include "slot/core/RayCaster.h"
#include "slot/presentation/lines/LinesController.h"

namespace presentationtest {

class LineRendererTest : public PresentationTest {
protected:
    template <class T>
    T* MakeTemplate() {
        engine::GameObject* go = Make("RendererTemplate");
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    template <class T>
    T* Draw(T* rendererTemplate, const std::vector<engine::Vector3>& points) {
        if (!controller) controller = Make("Lines")->AddComponent<LinesController>();
        auto* line = engine::GameObject::Create("Line", controller->transform())->AddComponent<LineBehavior>();
        for (const engine::Vector3& p : points) {
            engine::GameObject* ray = Make("Ray");
            ray->transform()->SetPosition(p);
            line->rayCasters.emplace_back(ray->AddComponent<RayCaster>());
        }
        line->Initialize(nullptr, controller, rendererTemplate, false);
        return static_cast<T*>(line->lineRenderer());
    }
    static LineBehavior* LineOf(const LineRendererBase* renderer) { return renderer->lineBehavior(); }

    engine::LogCapture log;  // the controller has no slot controls here
    LinesController* controller = nullptr;
};

}  // namespace presentationtest
