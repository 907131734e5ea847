/*
 * Rewrites the loading label once per interval from two timers fed by the frame time: one paces
 * the text, the other is the countdown.
 */
#include "reward/core/views/ZyAdLoadView.h"

#include <cmath>
#include <string>

#include "engine/Time.h"

ENGINE_REGISTER_COMPONENT(ZyAdLoadView)
ENGINE_REGISTER_COMPONENT(ZyLoadingView)

void ZyAdLoadView::OnEnable() {
    if (engine::Text* label = text.Get()) label->SetText(std::string(kLoadingText));
    totalTime = kTotalSeconds;
}

void ZyAdLoadView::Update() {
    const float dt = engine::Time::deltaTime();
    curTime += dt;
    totalTime -= dt;
    if (curTime < interval) return;
    curCount += 1.f;
    // The dots run 1, 2, 3, 0 and round again.
    if (curCount > 3.f) curCount = 0.f;
    std::string shown(kLoadingText);
    for (int i = 0; i < static_cast<int>(curCount); ++i) shown += kDotText;
    if (totalTime < 0.f) totalTime = kTotalSeconds;
    // Rounding up shows 14.5 seconds left as 15.
    shown += std::string(kCountdownPrefix) + std::to_string(static_cast<int>(std::ceil(totalTime))) +
             std::string(kCountdownSuffix);
    if (engine::Text* label = text.Get()) label->SetText(std::move(shown));
    curTime = 0.f;
}
