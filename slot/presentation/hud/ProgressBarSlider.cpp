#include "slot/presentation/hud/ProgressBarSlider.h"

#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(ProgressBarSlider)

void ProgressBarSlider::SetFillAmount(float fillAmount) {
    const int lit = static_cast<int>(fillAmount * kSegmentsPerBar);
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (engine::Image* segment = full[i].Get()) segment->SetEnabled(lit >= static_cast<int>(i) + 1);
    }
}
