#pragma once
// A bar of segment images, each standing for a tenth of the amount whatever the number of segments:
// segment i is shown exactly when the amount reaches (i + 1) / 10.
#include <vector>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "foundation/ui/FillSlider.h"

namespace engine {
class Image;
}

class ProgressBarSlider : public FillSlider {
    ENGINE_COMPONENT(ProgressBarSlider, FillSlider)
public:
    static constexpr float kSegmentsPerBar = 10.f;

    std::vector<engine::Ref<engine::Image>> full;
    ENGINE_FIELDS(full)

    // Updates the segments at once.
    void SetFillAmount(float fillAmount) override;
};
