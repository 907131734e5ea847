#pragma once
// Draws a pay line as round sprites spaced along its points at about dotDistance. A burn grows the
// line from its first point three dots per frame, keeps it 1.5 s, removes it in the same order and
// runs the callback 1.5 s later; flashing pulses the dots' alpha once a second.
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"
#include "slot/core/LineRendererBase.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

class DotLineRenderer : public LineRendererBase {
    ENGINE_COMPONENT(DotLineRenderer, LineRendererBase)
public:
    static constexpr int kGroupSize = 3;       // dots flipped per frame by a burn
    static constexpr int kBurnPasses = 2;      // grow, then remove
    static constexpr float kPassPause = 1.5f;  // seconds after each pass

    std::shared_ptr<engine::Sprite> dotSprite;
    std::shared_ptr<engine::Material> material;
    int sortingOrder = 0;
    float dotDistance = 2.f;  // world units
    ENGINE_FIELDS(dotSprite, material, sortingOrder, dotDistance)

    // Dot places along points: each segment's start, evenly spaced points inside it, the last point.
    // Fewer than two points give none.
    static std::vector<engine::Vector3> DotPositions(const std::vector<engine::Vector3>& points, float dotDistance);

    void SetLineVisible(bool burn, float burnDelay, std::function<void()> completeCallBack) override;
    void Create(LinesController* linesController, LineBehavior* lineBehavior) override;
    void ShowLine(bool show) override;
    void SetFlashing(bool flashing) override;

    const std::vector<engine::Ref<engine::SpriteRenderer>>& dots() const { return dots_; }

private:
    engine::Routine LineBurnC(int groupSize, float burnDelay, std::function<void()> completeCallBack);
    void ApplyAlpha(float factor);
    bool Selected() const;

    bool hide_ = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> dots_;
    std::vector<engine::Color> savedColors_;
};
