/*
 * Gives a pay-line renderer its points in world space, its material and its flashing. Flashing
 * runs a cycled tween that turns an angle into an alpha factor and hands it to the renderer's
 * callback, which decides how to apply it.
 */
#include "slot/presentation/lines/LineDrawing.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/world/Material.h"
#include "slot/core/LineRendererBase.h"
#include "slot/core/RayCaster.h"
#include "slot/presentation/lines/LineCreator.h"
#include "slot/presentation/tween/SimpleTween.h"

std::vector<engine::Vector3> LineDrawing::LinePoints(const LineRendererBase& renderer) {
    std::vector<engine::Vector3> points;
    const LineCreator* creator = renderer.lineCreator();
    if (creator && creator->enabled() && creator->HandlesCount() >= 2) {
        points.reserve(creator->handlesPositions.size());
        for (const engine::Vector3& handle : creator->handlesPositions) {
            points.push_back(renderer.transform()->TransformPoint(handle));
        }
        return points;
    }
    for (const auto& caster : renderer.rayCasters()) {
        if (caster) points.push_back(caster->transform()->position());
    }
    return points;
}

std::shared_ptr<engine::Material> LineDrawing::MaterialOf(const std::shared_ptr<engine::Material>& material) {
    return material ? material : std::make_shared<engine::Material>(std::string(kDefaultShader));
}

// Maps 0 to 1, pi to 0 and 2 pi to 1 again, so the cycle repeats without a jump.
float LineDrawing::PulseFactor(float v) { return (std::cos(v) + 1.f) / 2.f; }

void LineDrawing::SetFlashing(LineRendererBase& renderer, bool flashing, std::function<void(float)> applyAlpha) {
    if (flashing) {
        // The callback may hold a bare pointer to the renderer, so it is called only while this
        // reference is live.
        engine::Ref<LineRendererBase> self(&renderer);
        SimpleTween::Value(renderer.gameObject(), 0.f, kTwoPi, kPulseTime)
            .SetOnUpdate([self, applyAlpha](float v) {
                if (self) applyAlpha(PulseFactor(v));
            })
            .SetCycled();
        return;
    }
    SimpleTween::Cancel(renderer.gameObject(), false);
    // The pulse can stop at any factor, so full alpha is put back.
    applyAlpha(1.f);
}
