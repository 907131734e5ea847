#include "slot/presentation/hud/ProgressSlider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(ProgressSlider)

namespace {
engine::RectTransform* RectOf(const engine::Image* image) {
    return image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
}
}  // namespace

void ProgressSlider::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

void ProgressSlider::OnValidate() {
    leftSize = std::clamp(leftSize, 0.f, 1.f);
    fillAmount = std::clamp(fillAmount, 0.f, 1.f);
    minPointerAmount = std::clamp(minPointerAmount, 0.f, 1.f);
    maxPointerAmount = std::clamp(maxPointerAmount, 0.f, 1.f);
    maxPointerAmount = std::max(maxPointerAmount, minPointerAmount);
}

void ProgressSlider::OnEnable() {
    if (!leftRect_) leftRect_ = RectOf(left.Get());
    if (!rightRect_) rightRect_ = RectOf(right.Get());
}

void ProgressSlider::Update() {
    engine::Image* leftImage = left.Get();
    if (!leftImage) return;
    leftImage->fillAmount = fillAmount * leftSize;
    if (engine::Image* rightImage = right.Get()) {
        rightImage->fillAmount = fillAmount * (1.f - leftSize);
        engine::RectTransform* leftRT = leftRect_.Get();
        engine::RectTransform* rightRT = rightRect_.Get();
        if (leftRT && rightRT) {
            const float x = leftRT->anchoredPosition().x + (fillAmount - 1.f) * leftRT->rect().width;
            rightRT->SetAnchoredPosition({x, rightRT->anchoredPosition().y});
        }
    }
    if (engine::RectTransform* p = pointer.Get()) {
        p->gameObject()->SetActive(minPointerAmount <= fillAmount && fillAmount <= maxPointerAmount);
    }
}
