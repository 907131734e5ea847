#pragma once
// Scales its object uniformly with the screen's aspect ratio (width / height), relative to a base
// ratio at which the scale is 1. Recomputes only when the screen size or a setting has changed.
// The default formula blends between shrinking on narrow screens (Height_Width 0) and growing on
// wide ones (1); the two-point formula goes linearly from scale 1 at baseRatio to lerpScale at
// lerpRatio.
#include <string_view>

#include "engine/Component.h"
#include "engine/Reflect.h"

class SceneScaler : public engine::Behaviour {
    ENGINE_COMPONENT(SceneScaler, engine::Behaviour)
public:
    static constexpr float kMinRatio = 0.3f;
    static constexpr float kMaxRatio = 2.5f;
    static constexpr std::string_view kDebugLog = "SceneScaler width, height, baseRatio, currRatio, scale:";

    float baseRatio = 0.75f;
    float baseRatioOld = 0.f;
    float Height_Width = 1.f;
    float Height_WidthOld = 1.f;
    float additionalScale = 1.f;
    float additionalScaleOld = 1.f;
    bool useLerpScale = false;
    float currRatio = 0.f;
    bool debugLog = false;
    float lerpRatio = 1.f;
    float lerpScale = 1.f;
    ENGINE_FIELDS(baseRatio, Height_Width, additionalScale, useLerpScale, debugLog, lerpRatio, lerpScale)

    float Scale() const { return scale_; }

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float scale_ = 1.f;
    float lerpRatioOld_ = 1.f;
    float lerpScaleOld_ = 1.f;
    bool useLerpScaleOld_ = false;  // a switch of formula recomputes too
};
