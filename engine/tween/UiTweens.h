#pragma once
// Tween shortcuts for UI graphics, canvas groups, rectangles and sprite renderers. The target of
// each tween is the component given: Tweens::Kill(component) stops them and they die silently
// with it. A null component gives an empty handle and a warning. Durations in seconds.
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

// Colour alpha (0..1) or the whole colour.
Tween FadeTo(Graphic* target, float toAlpha, float duration);
Tween ColorTo(Graphic* target, Color to, float duration);
Tween FadeTo(SpriteRenderer* target, float toAlpha, float duration);
Tween ColorTo(SpriteRenderer* target, Color to, float duration);
// The group's alpha.
Tween FadeTo(CanvasGroup* target, float toAlpha, float duration);
// Anchored position and size delta, in canvas units.
Tween AnchorPosTo(RectTransform* target, Vector2 to, float duration);
Tween AnchorPosXTo(RectTransform* target, float to, float duration);
Tween AnchorPosYTo(RectTransform* target, float to, float duration);
Tween SizeDeltaTo(RectTransform* target, Vector2 to, float duration);
// The image's fill amount (0..1).
Tween FillAmountTo(Image* target, float to, float duration);

}  // namespace engine
