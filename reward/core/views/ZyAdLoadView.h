#pragma once
// The advert-loading view: a loading text with one to three cycling dots and a countdown that
// starts again at 15 seconds whenever it runs out while the advert still loads.
#include <string_view>

#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/Text.h"
#include "reward/core/views/ZyView.h"

class ZyAdLoadView : public ZyView {
    ENGINE_COMPONENT(ZyAdLoadView, ZyView)
public:
    static constexpr std::string_view kLoadingText = "Loading";
    static constexpr std::string_view kDotText = ".";
    // The seconds left, counted up to whole seconds, between these two texts.
    static constexpr std::string_view kCountdownPrefix = " (";
    static constexpr std::string_view kCountdownSuffix = "s)";
    static constexpr float kTotalSeconds = 15.f;

    engine::Ref<engine::Text> text;
    float interval = 0.5f;  // seconds between text changes
    float curTime = 0.f;
    float curCount = 0.f;  // dots shown, 0 to 3
    float totalTime = kTotalSeconds;
    ENGINE_FIELDS(text, interval, curTime, curCount, totalTime)

    void OnEnable() override;
    void Update() override;
};

// The loading view over the screen while a request runs; the template carries the picture.
class ZyLoadingView : public ZyView {
    ENGINE_COMPONENT(ZyLoadingView, ZyView)
public:
    ENGINE_FIELDS()
};
