/*
 * Clamps the amount on its way in and copies it to the image once a frame, so a change shows at
 * the next Update.
 */
#include "slot/presentation/hud/SimpleSlider.h"

#include <algorithm>

#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(SimpleSlider)

void SimpleSlider::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

float SimpleSlider::value() const {
    const engine::Image* image = fillImage.Get();
    return image ? static_cast<float>(image->fillAmount) : 0.f;
}

void SimpleSlider::SetValue(float value) {
    if (engine::Image* image = fillImage.Get()) image->fillAmount = value;
}

// fillAmount is a public reflected field, so a value can get there without passing through
// SetFillAmount.
void SimpleSlider::OnValidate() { fillAmount = std::clamp(fillAmount, 0.f, 1.f); }

void SimpleSlider::Update() {
    if (engine::Image* image = fillImage.Get()) image->fillAmount = fillAmount;
}
