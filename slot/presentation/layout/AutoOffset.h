#pragma once
// Shifts its object with the screen's aspect ratio: at the origin at baseRatio, at lerpOffset at
// lerpRatio, linearly in between and beyond. Recomputes only when the screen size or a setting has
// changed. With lerpRatio equal to baseRatio the object keeps its last offset.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

class AutoOffset : public engine::Behaviour {
    ENGINE_COMPONENT(AutoOffset, engine::Behaviour)
public:
    static constexpr float kMinRatio = 0.3f;
    static constexpr float kMaxRatio = 2.5f;

    float baseRatio = 0.75f;
    float baseRatioOld = 0.f;
    float currRatio = 0.f;
    float lerpRatio = 1.f;
    engine::Vector2 lerpOffset{};
    ENGINE_FIELDS(baseRatio, lerpRatio, lerpOffset)

    engine::Vector2 Offset() const { return offset_; }

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float lerpRatioOld_ = 1.f;
    engine::Vector2 lerpOffsetOld_{};
    engine::Vector2 offset_{};
};
