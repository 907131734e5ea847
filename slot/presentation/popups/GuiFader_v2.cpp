/*
 * Animates a window's panel, background and mask in and out by alpha, movement or scale, as the
 * window's options choose. FadeIn and FadeOut each pick one branch, start a tween owned by this
 * game object and end in a finish function that runs the caller's callback and then the fader's
 * own event. They share the alpha group, recorded at the first fade, and startPosition, which an
 * opening move stores and a closing move can return to. WorldEdges and PanelCenter supply the
 * geometry, also for code that places a new window.
 */
#include "slot/presentation/popups/GuiFader_v2.h"

#include <array>
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "slot/presentation/tween/SimpleTween.h"

ENGINE_REGISTER_COMPONENT(GuiFader_v2)

using engine::Vector2;
using engine::Vector3;
using Vantor::Position;

namespace {

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
    if (engine::RectTransform* r = rect.Get()) r->gameObject()->SetActive(active);
}

void SetY(engine::RectTransform* rect, float y) {
    Vector3 p = rect->position();
    p.y = y;
    rect->SetPosition(p);
}

void SetX(engine::RectTransform* rect, float x) {
    Vector3 p = rect->position();
    p.x = x;
    rect->SetPosition(p);
}

// The panel's scale folded along the scale type's axis, from its full scale.
Vector3 FoldedScale(ScaleType type, Vector3 full) {
    // The two edge types along an axis fold like its centre type; only the position, handled by
    // the callers, differs. A full scale of (2, 3, 1) folds to (2, 0, 0) for Top and to (0, 3, 0)
    // for Left. CenterXY folds to zero.
    switch (type) {
        case ScaleType::CenterX:
        case ScaleType::Top:
        case ScaleType::Bottom:
            return Vector3{full.x, 0.f, 0.f};
        case ScaleType::CenterY:
        case ScaleType::Left:
        case ScaleType::Right:
            return Vector3{0.f, full.y, 0.f};
        case ScaleType::CenterXY:
            break;
    }
    return Vector3{0.f, 0.f, 0.f};
}

// Tweens the panel's world position, then runs finish.
void MovePanel(engine::GameObject* owner, engine::Ref<engine::RectTransform> panel, Vector3 from, Vector3 to,
               float time, float delay, EaseAnim ease, std::function<void()> finish) {
    // The panel is held by a checked reference: if it is destroyed during the move, the updates do
    // nothing.
    SimpleTween::Value(owner, from, to, time)
        .SetDelay(delay)
        .SetEase(ease)
        .SetOnUpdate([panel](Vector3 p) {
            if (engine::RectTransform* r = panel.Get()) r->SetPosition(p);
        })
        .AddCompleteCallBack(std::move(finish));
}

}  // namespace

// Two opposite corners and the top-left one are enough for a rectangle that is not rotated. Null
// gives a default Edges.
GuiFader_v2::Edges GuiFader_v2::WorldEdges(const engine::RectTransform* rect) {
    Edges edges;
    if (!rect) return edges;
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);  // bottom-left, top-left, top-right, bottom-right
    edges.left = corners[0].x;
    edges.right = corners[2].x;
    edges.bottom = corners[0].y;
    edges.top = corners[1].y;
    return edges;
}

// Gives the centre for a panel of size w by h placed against a window's edges. The Out positions
// put it just beyond an edge and the In positions just inside: with left 0 and w 200,
// LeftMiddleOut gives x -100, so the panel spans -200 to 0, and LeftMiddleIn gives 100, so it
// spans 0 to 200.
std::optional<Vector2> GuiFader_v2::PanelCenter(Position position, float left, float right, float bottom, float top,
                                                float w, float h) {
    const float midX = (left + right) / 2.f;
    const float midY = (bottom + top) / 2.f;
    switch (position) {
        case Position::LeftMiddleOut:
            return Vector2{left - w / 2.f, midY};
        case Position::RightMiddleOut:
            return Vector2{right + w / 2.f, midY};
        case Position::MiddleBottomOut:
            return Vector2{midX, bottom - h / 2.f};
        case Position::MiddleTopOut:
            return Vector2{midX, top + h / 2.f};
        case Position::LeftMiddleIn:
            return Vector2{left + w / 2.f, midY};
        case Position::RightMiddleIn:
            return Vector2{right - w / 2.f, midY};
        case Position::MiddleBottomIn:
            return Vector2{midX, bottom + h / 2.f};
        case Position::MiddleTopIn:
            return Vector2{midX, top - h / 2.f};
        case Position::Center:
            return Vector2{midX, midY};
        // These two do not depend on the window's edges; the caller supplies the point or leaves
        // the panel alone.
        case Position::CustomPosition:
        case Position::AsIs:
            return std::nullopt;
    }
    return std::nullopt;
}

// Created on first use, so callers can read and change the options without checking whether any
// were set.
Vantor::WindowOpions& GuiFader_v2::Options() {
    if (!winOptions) winOptions.emplace();
    return *winOptions;
}

void GuiFader_v2::EnsureAlphaGroup() {
    // Recorded once only. A second recording after a fade had begun would take the faded alpha for
    // the normal one, and the window would never reach full strength again. Graphics added later
    // are not part of the group.
    if (isInitialized) return;
    alphaGroup = GraphicAlphaGroup();
    if (engine::RectTransform* bg = backGround.Get()) alphaGroup.Add(GraphicAlphaGroup(bg->gameObject()));
    if (engine::RectTransform* panel = guiPanel.Get()) alphaGroup.Add(GraphicAlphaGroup(panel->gameObject()));
    isInitialized = true;
}

// Falls back to the current point when this object has no rectangle or the position has no
// computed centre. The panel's z is kept.
Vector3 GuiFader_v2::MoveTarget(Position position, Vector3 current) const {
    const engine::RectTransform* own = dynamic_cast<const engine::RectTransform*>(transform());
    const Edges window = WorldEdges(own);
    const Edges panel = WorldEdges(guiPanel.Get());
    const std::optional<Vector2> centre =
        own ? PanelCenter(position, window.left, window.right, window.bottom, window.top, panel.Width(), panel.Height())
            : std::nullopt;
    return centre ? Vector3{centre->x, centre->y, current.z} : current;
}

void GuiFader_v2::FadeIn(float tweenDelay, std::function<void()> completeCallBack) {
    // With nothing to animate the caller still gets its callback, at once and without the delay.
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    EnsureAlphaGroup();
    Vantor::WindowOpions& options = Options();
    SetActive(guiMask, true);
    SetActive(guiPanel, true);
    SetActive(backGround, true);

    engine::Ref<GuiFader_v2> self(this);
    auto finish = [self, completeCallBack = std::move(completeCallBack)] {
        // A fader destroyed in the meantime ends silently. It is looked up again after the
        // callback, which may itself destroy the window.
        if (!self) return;
        if (completeCallBack) completeCallBack();
        if (GuiFader_v2* fader = self.Get()) fader->completeCallback_in.Invoke();
    };
    engine::GameObject* owner = gameObject();
    const EaseAnim ease = options.inEase;

    if (options.inAnim == Vantor::WinAnimType::AlphaFade) {
        // Hidden at once, so the window does not show at full strength during the delay. This must
        // follow EnsureAlphaGroup, which would otherwise record 0 as the normal alpha.
        alphaGroup.SetAlpha(0.f);
        const float time = options.inFadeAnim.value_or(FadeAnim{}).time;
        SimpleTween::Value(owner, 0.f, 1.f, time)
            .SetDelay(tweenDelay)
            .SetEase(ease)
            .SetOnUpdate([self](float v) {
                // The tween's value is a factor on each recorded alpha: halfway, a graphic of 0.6
                // stands at 0.3.
                if (GuiFader_v2* fader = self.Get()) fader->alphaGroup.SetAlphaK(v);
            })
            .AddCompleteCallBack(finish);
        return;
    }

    engine::RectTransform* panel = guiPanel.Get();
    // Movement and scale act on the panel alone, so a window with only a background finishes
    // immediately.
    if (!panel) {
        finish();
        return;
    }
    const engine::Ref<engine::RectTransform> panelRef(panel);

    if (options.inAnim == Vantor::WinAnimType::Move) {
        const MoveAnim move = options.inMoveAnim.value_or(MoveAnim{});
        const Vector3 current = panel->position();
        // Kept for a closing move with AsIs, which brings the panel back here.
        startPosition = current;
        Vector3 target = current;
        if (move.position == Position::CustomPosition) {
            target = move.customPosition;
            // The mask's position takes precedence over the custom point when toMask is set and
            // there is a mask.
            if (move.toMask && guiMask) target = guiMask->position();
        } else if (move.position != Position::AsIs) {
            target = MoveTarget(move.position, current);
        }
        MovePanel(owner, panelRef, current, target, move.time, tweenDelay, ease, finish);
        return;
    }

    // Scale: the panel grows to its current scale, from its centre or keeping one edge in place.
    const ScaleAnim scale = options.inScaleAnim.value_or(ScaleAnim{});
    const Edges edges = WorldEdges(panel);
    const float halfW = edges.Width() / 2.f;
    const float halfH = edges.Height() / 2.f;
    // The current scale is the goal of the growth, so the panel must stand at its full scale when
    // FadeIn is called.
    const Vector3 end = panel->localScale();
    const Vector3 start = FoldedScale(scale.scaleType, end);
    Vector3 p = panel->position();
    // The panel's centre is first put on the edge that must stay still. With full scale 1, y 100
    // and half height 50, Top starts at 150; at scale 0.5 the update gives 125, at 1 it gives 100,
    // and the top edge stays at 150 throughout.
    if (scale.scaleType == ScaleType::Top) p.y += halfH;
    if (scale.scaleType == ScaleType::Bottom) p.y -= halfH;
    if (scale.scaleType == ScaleType::Left) p.x -= halfW;
    if (scale.scaleType == ScaleType::Right) p.x += halfW;
    panel->SetPosition(p);
    const float x0 = p.x;
    const float y0 = p.y;
    const ScaleType type = scale.scaleType;
    SimpleTween::Value(owner, start, end, scale.time)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .SetOnUpdate([panelRef, type, x0, y0, halfW, halfH](Vector3 c) {
            engine::RectTransform* r = panelRef.Get();
            if (!r) return;
            r->SetLocalScale(c);
            if (type == ScaleType::Top) SetY(r, y0 - halfH * c.y);
            if (type == ScaleType::Bottom) SetY(r, y0 + halfH * c.y);
            if (type == ScaleType::Left) SetX(r, x0 + halfW * c.x);
            if (type == ScaleType::Right) SetX(r, x0 - halfW * c.x);
        })
        .AddCompleteCallBack(finish);
}

void GuiFader_v2::FadeOut(float tweenDelay, std::function<void()> completeCallBack) {
    if (!backGround && !guiPanel) {
        if (completeCallBack) completeCallBack();
        return;
    }
    EnsureAlphaGroup();
    Vantor::WindowOpions& options = Options();
    engine::Ref<GuiFader_v2> self(this);
    engine::GameObject* owner = gameObject();
    const EaseAnim ease = options.outEase;

    if (options.outAnim == Vantor::WinAnimType::AlphaFade) {
        // Makes sure the background and panel are visible, so there is something to fade.
        alphaGroup.SetActive(true);
        const float time = options.outFadeAnim.value_or(FadeAnim{}).time;
        auto finish = [self, completeCallBack = std::move(completeCallBack)] {
            GuiFader_v2* fader = self.Get();
            if (!fader) return;
            // The parts are switched off before the callback, which may destroy the window.
            fader->alphaGroup.SetActive(false);
            SetActive(fader->guiMask, false);
            if (completeCallBack) completeCallBack();
            if ((fader = self.Get())) fader->completeCallback_out.Invoke();
        };
        SimpleTween::Value(owner, 1.f, 0.f, time)
            .SetDelay(tweenDelay)
            .SetEase(ease)
            .SetOnUpdate([self](float v) {
                if (GuiFader_v2* fader = self.Get()) fader->alphaGroup.SetAlphaK(v);
            })
            .AddCompleteCallBack(finish);
        return;
    }

    engine::RectTransform* panel = guiPanel.Get();
    auto finish = [self, completeCallBack = std::move(completeCallBack), withParts = panel != nullptr] {
        GuiFader_v2* fader = self.Get();
        if (!fader) return;
        if (withParts) {
            SetActive(fader->guiPanel, false);
            SetActive(fader->backGround, false);
            SetActive(fader->guiMask, false);
        }
        if (completeCallBack) completeCallBack();
        if ((fader = self.Get())) fader->completeCallback_out.Invoke();
    };
    if (!panel) {
        finish();
        return;
    }
    const engine::Ref<engine::RectTransform> panelRef(panel);

    if (options.outAnim == Vantor::WinAnimType::Move) {
        const MoveAnim move = options.outMoveAnim.value_or(MoveAnim{});
        const Vector3 current = panel->position();
        Vector3 target = current;
        if (move.position == Position::CustomPosition) {
            // The closing move goes back to the opening move's point.
            target = options.inMoveAnim.value_or(MoveAnim{}).customPosition;
        } else if (move.position == Position::AsIs) {
            // Only the Move branch of FadeIn writes startPosition, so this choice belongs with an
            // opening by Move.
            target = startPosition;
        } else {
            target = MoveTarget(move.position, current);
        }
        MovePanel(owner, panelRef, current, target, move.time, tweenDelay, ease, finish);
        return;
    }

    const ScaleAnim scale = options.outScaleAnim.value_or(ScaleAnim{});
    const Edges edges = WorldEdges(panel);
    const float halfW = edges.Width() / 2.f;
    const float halfH = edges.Height() / 2.f;
    // Shrinks from whatever scale the panel has now, which is also the reference for the shifts
    // below.
    const Vector3 start = panel->localScale();
    const Vector3 end = FoldedScale(scale.scaleType, start);
    const Vector3 p = panel->position();
    const float x0 = p.x;
    const float y0 = p.y;
    const ScaleType type = scale.scaleType;
    SimpleTween::Value(owner, start, end, scale.time)
        .SetDelay(tweenDelay)
        .SetEase(ease)
        .SetOnUpdate([panelRef, type, x0, y0, halfW, halfH, start](Vector3 c) {
            engine::RectTransform* r = panelRef.Get();
            if (!r) return;
            // The centre moves by half of the size lost so far, so the named edge stays in place.
            // With start scale 1, y 100 and half height 50, Top at scale 0.5 gives 125, and the
            // top edge remains at 150.
            if (type == ScaleType::Top) SetY(r, y0 + halfH * (start.y - c.y));
            if (type == ScaleType::Bottom) SetY(r, y0 - halfH * (start.y - c.y));
            if (type == ScaleType::Left) SetX(r, x0 - halfW * (start.x - c.x));
            if (type == ScaleType::Right) SetX(r, x0 + halfW * (start.x - c.x));
            r->SetLocalScale(c);
        })
        .AddCompleteCallBack(finish);
}

// The fades name this game object as owner of their tweens, so one call reaches them all.
void GuiFader_v2::OnDestroy() { SimpleTween::Cancel(gameObject(), false); }
