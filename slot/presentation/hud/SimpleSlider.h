#pragma once
// A bar of one filled image whose fill follows the stored amount every frame.
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "foundation/ui/FillSlider.h"

namespace engine {
class Image;
}

class SimpleSlider : public FillSlider {
    ENGINE_COMPONENT(SimpleSlider, FillSlider)
public:
    engine::Ref<engine::Image> fillImage;
    float fillAmount = 0.f;  // 0..1
    ENGINE_FIELDS(fillImage, fillAmount)

    // Stores the amount clamped to [0, 1].
    void SetFillAmount(float amount) override;
    float FillAmount() const { return fillAmount; }
    // The image's fill as it is now (0 without an image); writing sets it directly, until the next
    // frame writes the stored amount over it.
    float value() const;
    void SetValue(float value);

    // Keeps the amount within [0, 1]; run at wake.
    void OnValidate();

    void Awake() override { OnValidate(); }
    void Update() override;
};
