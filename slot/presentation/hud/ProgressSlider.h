#pragma once
// A two-part progress bar: the left image fills the first leftSize of the bar and the right image
// the rest, the right one following the left one's end, and a pointer shown only while the amount
// lies within [minPointerAmount, maxPointerAmount]. The images are refreshed every frame from the
// amount set through the fill-slider base; missing images and pointer are skipped.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "foundation/ui/FillSlider.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ProgressSlider : public FillSlider {
    ENGINE_COMPONENT(ProgressSlider, FillSlider)
public:
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Image> right;
    engine::Ref<engine::RectTransform> pointer;
    float leftSize = 0.1f;  // share of the bar the left image covers, 0..1
    float minPointerAmount = 0.f;
    float maxPointerAmount = 1.f;
    float fillAmount = 0.f;  // 0..1
    ENGINE_FIELDS(left, right, pointer, leftSize, minPointerAmount, maxPointerAmount, fillAmount)

    // Stores the amount clamped to [0, 1].
    void SetFillAmount(float amount) override;
    float FillAmount() const { return fillAmount; }

    // Keeps the four amounts within [0, 1] and the pointer range ordered; run at wake.
    void OnValidate();

    void Awake() override { OnValidate(); }
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> leftRect_;
    engine::Ref<engine::RectTransform> rightRect_;
};
