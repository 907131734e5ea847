#pragma once
// Draws a pay line as a line strip through its points (the line creator's handles, or the ray
// casters), with an optional second, wider and translucent strip under it. A burn shows the line
// for 15 steps of 0.07 s after the burn delay; flashing pulses the strips' alpha once a second.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/core/LineRendererBase.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

class SolidLineRenderer : public LineRendererBase {
    ENGINE_COMPONENT(SolidLineRenderer, LineRendererBase)
public:
    static constexpr float kAddWidth = 0.1f;  // the second strip is this much wider
    static constexpr float kAddAlpha = 0.3f;  // and this translucent
    static constexpr int kBurnSteps = 15;
    static constexpr float kBurnStepTime = 0.07f;  // seconds

    float width = 0.15f;  // world units
    std::shared_ptr<engine::Material> material;
    bool useBehColor = true;
    int sortingOrder = 0;
    engine::Ref<engine::LineRenderer> addLineRenderer;
    ENGINE_FIELDS(width, material, useBehColor, sortingOrder, addLineRenderer)

    void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void Create(LinesController* linesController, LineBehavior* lineBehavior) override;
    void ShowLine(bool show) override;
    void SetFlashing(bool flashing) override;

    engine::LineRenderer* mainStrip() const { return mainStrip_.Get(); }
    bool hidden() const { return hide_; }

private:
    engine::Routine LineBurnC(float burnDelay, std::function<void()> completeCallBack);
    void ApplyAlpha(float factor);

    int sortingLayerID_ = 0;
    engine::Ref<engine::LineRenderer> mainStrip_;
    bool hide_ = false;
    std::vector<engine::Ref<engine::LineRenderer>> strips_;
    std::vector<engine::Color> savedColors_;  // start and end colour of each strip
};
