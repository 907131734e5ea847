/*
 * Compares table rows so that edits can be noticed, and turns a row into text.
 */
#include "slot/presentation/layout/RatioToImage.h"

#include <utility>

#include "foundation/text/NumberFormatter.h"

RatioToImage::RatioToImage(float ratio, float lScale, engine::Vector3 lPosition, std::shared_ptr<engine::Sprite> sprite)
    : ratio(ratio), lScale(lScale), lPosition(lPosition), sprite(std::move(sprite)) {}

// Sprites are compared as pointers, so two separate sprites with the same content make the rows
// differ.
bool RatioToImage::IsEqual(const RatioToImage* rTI) const {
    // Exact comparison: a nudged value must count as an edit (Vector3's == is approximate).
    return rTI && rTI->sprite == sprite && rTI->ratio == ratio && rTI->lScale == lScale &&
           rTI->lPosition.x == lPosition.x && rTI->lPosition.y == lPosition.y && rTI->lPosition.z == lPosition.z;
}

std::string RatioToImage::ToString() const {
    std::string out = std::string(kRatioText) + NumberFormatter::Format(ratio);
    // A row with a sprite is described by its ratio and sprite name; scale and position appear
    // only for a row without one.
    if (sprite) return out + std::string(kSpriteText) + sprite->name;
    return out + std::string(kScaleText) + NumberFormatter::Format(lScale) + std::string(kPositionText) + "(" +
           NumberFormatter::Format(lPosition.x) + ", " + NumberFormatter::Format(lPosition.y) + ", " +
           NumberFormatter::Format(lPosition.z) + ")";
}
