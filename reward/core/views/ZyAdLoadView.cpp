#include "reward/core/views/ZyAdLoadView.h"

#include <cstdio>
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
    if (curCount > 3.f) curCount = 0.f;
    std::string shown(kLoadingText);
    for (int i = 0; i < static_cast<int>(curCount); ++i) shown += kDotText;
    if (totalTime < 0.f) totalTime = kTotalSeconds;
    char countdown[32];
    std::snprintf(countdown, sizeof countdown, kCountdownFormat, static_cast<double>(totalTime));
    shown += countdown;
    if (engine::Text* label = text.Get()) label->SetText(std::move(shown));
    curTime = 0.f;
}
