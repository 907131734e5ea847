#pragma once
// Takes its object's local position, scale and (optionally) sprite from a table of rows keyed by
// the screen's aspect ratio, interpolating linearly between the two rows around the current ratio
// and extrapolating from the outer two beyond the table. Recomputes when the screen size, a row
// or updateSprites has changed.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "slot/presentation/layout/RatioToImage.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class ImageAspectRatioBehavior : public engine::Behaviour {
    ENGINE_COMPONENT(ImageAspectRatioBehavior, engine::Behaviour)
public:
    std::vector<RatioToImage> ratios;
    bool updateSprites = false;
    float currRatio = 0.f;
    ENGINE_FIELDS(ratios, updateSprites)

    // Between rows p and q (either may be missing) at aspect ratio a; unclamped.
    static RatioToImage Interpolate(float a, const RatioToImage* p, const RatioToImage* q);

    // The last rows used: the two around the ratio and the interpolated result.
    const std::optional<RatioToImage>& LowRow() const { return lowRow_; }
    const std::optional<RatioToImage>& HighRow() const { return highRow_; }
    const std::optional<RatioToImage>& ResultRow() const { return resultRow_; }

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    void DetectChanges();
    void Apply();

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    bool looked_ = false;
    std::vector<RatioToImage> ratiosOld_;
    bool updateSpritesOld_ = false;
    bool needsUpdate_ = false;
    std::optional<RatioToImage> lowRow_;
    std::optional<RatioToImage> highRow_;
    std::optional<RatioToImage> resultRow_;
};
