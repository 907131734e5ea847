/*
 * Builds value tweens that read and write one property of a UI component or sprite renderer. Each
 * shortcut checks its pointer, wraps it in a Ref, and hands Start a getter and setter that hold
 * copies of that Ref. Start makes the core, sets its target and registers it. From then on the
 * getter supplies the start value and the setter runs at every rendered step, marking vertices
 * dirty where the component is a Graphic or an Image.
 */
#include "engine/tween/UiTweens.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

constexpr const char* kNoTarget = "UI tween shortcut called without a component";

// Runs before anything is built, so a null component costs a warning and the caller returns an
// empty handle with nothing in the running list.
bool Check(const Object* target) {
    if (target) return true;
    Log::Warning(kNoTarget);
    return false;
}

// Getters and setters hold handles: they never touch a component that has gone.
template <class T, class Getter, class Setter>
Tween Start(Object* target, Getter getter, Setter setter, T to, float duration) {
    auto core = detail::MakeTween<detail::ValueTweener<T>>(std::move(getter), std::move(setter), to, duration);
    // The target is set before registering, since the next line gives the core away and the calls
    // by target need it to find the tween.
    core->SetTarget(target);
    return Tweens::Register(std::move(core));
}

// Keeps the colour write and the dirty mark together, so neither graphic setter can change one
// without the other.
void SetGraphicColor(Graphic& g, Color c) {
    g.color = c;
    g.SetVerticesDirty();
}

}  // namespace

Tween FadeTo(Graphic* target, float toAlpha, float duration) {
    if (!Check(target)) return {};
    // Both lambdas copy this handle. Once the component is gone the getter falls back to 0 and the
    // setter does nothing, so the fallback is not written anywhere.
    Ref<Graphic> g(target);
    return Start<float>(
        target, [g] { return g ? g->color.a : 0.f; },
        [g](float a) {
            if (!g) return;
            // The colour is read again at every step and only alpha is replaced, so red, green and
            // blue may change while the fade runs.
            Color c = g->color;
            c.a = a;
            SetGraphicColor(*g, c);
        },
        toAlpha, duration);
}

// Writes alpha along with the other channels. Run together with FadeTo on the same graphic,
// whichever tween is stepped later decides the alpha of that frame.
Tween ColorTo(Graphic* target, Color to, float duration) {
    if (!Check(target)) return {};
    Ref<Graphic> g(target);
    return Start<Color>(
        target, [g] { return g ? g->color : Color{}; },
        [g](Color c) {
            if (g) SetGraphicColor(*g, c);
        },
        to, duration);
}

Tween FadeTo(SpriteRenderer* target, float toAlpha, float duration) {
    if (!Check(target)) return {};
    Ref<SpriteRenderer> r(target);
    return Start<float>(
        target, [r] { return r ? r->color.a : 0.f; },
        [r](float a) {
            if (r) r->color.a = a;
        },
        toAlpha, duration);
}

Tween ColorTo(SpriteRenderer* target, Color to, float duration) {
    if (!Check(target)) return {};
    Ref<SpriteRenderer> r(target);
    return Start<Color>(
        target, [r] { return r ? r->color : Color{}; },
        [r](Color c) {
            if (r) r->color = c;
        },
        to, duration);
}

Tween FadeTo(CanvasGroup* target, float toAlpha, float duration) {
    if (!Check(target)) return {};
    Ref<CanvasGroup> group(target);
    return Start<float>(
        target, [group] { return group ? group->alpha : 0.f; },
        [group](float a) {
            if (group) group->alpha = a;
        },
        toAlpha, duration);
}

Tween AnchorPosTo(RectTransform* target, Vector2 to, float duration) {
    if (!Check(target)) return {};
    Ref<RectTransform> rt(target);
    return Start<Vector2>(
        target, [rt] { return rt ? rt->anchoredPosition() : Vector2{}; },
        [rt](Vector2 p) {
            if (rt) rt->SetAnchoredPosition(p);
        },
        to, duration);
}

Tween AnchorPosXTo(RectTransform* target, float to, float duration) {
    if (!Check(target)) return {};
    Ref<RectTransform> rt(target);
    return Start<float>(
        target, [rt] { return rt ? rt->anchoredPosition().x : 0.f; },
        [rt](float x) {
            // The other axis is read back at each step, so an X and a Y tween can run on one
            // rectangle together. Going from x 10 to 50, half progress writes x 30 with whatever y
            // is current.
            if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        },
        to, duration);
}

Tween AnchorPosYTo(RectTransform* target, float to, float duration) {
    if (!Check(target)) return {};
    Ref<RectTransform> rt(target);
    return Start<float>(
        target, [rt] { return rt ? rt->anchoredPosition().y : 0.f; },
        [rt](float y) {
            if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
        },
        to, duration);
}

Tween SizeDeltaTo(RectTransform* target, Vector2 to, float duration) {
    if (!Check(target)) return {};
    Ref<RectTransform> rt(target);
    return Start<Vector2>(
        target, [rt] { return rt ? rt->sizeDelta() : Vector2{}; },
        [rt](Vector2 s) {
            if (rt) rt->SetSizeDelta(s);
        },
        to, duration);
}

// The end value is clamped before the tween is built, so the change worked out at the start leads
// to the clamped value and not to the one asked for.
Tween FillAmountTo(Image* target, float to, float duration) {
    if (!Check(target)) return {};
    Ref<Image> image(target);
    // The cast gives both arms of the conditional the type float.
    return Start<float>(
        target, [image] { return image ? static_cast<float>(image->fillAmount) : 0.f; },
        [image](float v) {
            if (!image) return;
            image->fillAmount = v;
            image->SetVerticesDirty();
        },
        UnitFloat::Clamp(to), duration);
}

}  // namespace engine
