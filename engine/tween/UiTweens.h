#pragma once
// Tween shortcuts for UI graphics, canvas groups, rectangles and sprite renderers. The target of
// each tween is the component given: DOTween::Kill(component) stops them and they die silently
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
Tween DOFade(Graphic* target, float toAlpha, float duration);
Tween DOColor(Graphic* target, Color to, float duration);
Tween DOFade(SpriteRenderer* target, float toAlpha, float duration);
Tween DOColor(SpriteRenderer* target, Color to, float duration);
// The group's alpha.
Tween DOFade(CanvasGroup* target, float toAlpha, float duration);
// Anchored position and size delta, in canvas units.
Tween DOAnchorPos(RectTransform* target, Vector2 to, float duration);
Tween DOAnchorPosX(RectTransform* target, float to, float duration);
Tween DOAnchorPosY(RectTransform* target, float to, float duration);
Tween DOSizeDelta(RectTransform* target, Vector2 to, float duration);
// The image's fill amount (0..1).
Tween DOFillAmount(Image* target, float to, float duration);

}  // namespace engine
