#pragma once
// One row of an aspect-ratio table: at this screen ratio the object has this local scale and
// position and shows this sprite.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Reflect.h"

class RatioToImage {
public:
    static constexpr std::string_view kRatioText = "ratio: ";
    static constexpr std::string_view kSpriteText = " sprite: ";
    static constexpr std::string_view kScaleText = " scale: ";
    static constexpr std::string_view kPositionText = " position: ";

    float ratio = 0.f;
    float lScale = 1.f;
    engine::Vector3 lPosition{};
    std::shared_ptr<engine::Sprite> sprite;  // may be none
    ENGINE_FIELDS(ratio, lScale, lPosition, sprite)

    RatioToImage() = default;
    RatioToImage(float ratio, float lScale, engine::Vector3 lPosition, std::shared_ptr<engine::Sprite> sprite);
    RatioToImage(const RatioToImage& rTI) = default;
    RatioToImage& operator=(const RatioToImage& rTI) = default;

    // True when rTI exists and has the same sprite, ratio, scale and position (exactly).
    bool IsEqual(const RatioToImage* rTI) const;
    std::string ToString() const;
};
