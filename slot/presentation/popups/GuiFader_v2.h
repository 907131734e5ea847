#pragma once
// Animates a popup in and out by one of three kinds read from its WindowOpions: an alpha fade of
// the background and the panel, a move of the panel, or a scale of the panel (from its centre or
// keeping one edge in place). Every animation is a SimpleTween on the fader's own object, so
// destroying the window stops them without their completions.
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "slot/presentation/popups/GraphicAlphaGroup.h"
#include "slot/presentation/popups/WindowOpions.h"

class GuiFader_v2 : public engine::Behaviour {
    ENGINE_COMPONENT(GuiFader_v2, engine::Behaviour)
public:
    // Animation options; default ones (fades of 0.2 s) are made on first use when missing.
    std::optional<Vantor::WindowOpions> winOptions;
    // Full-window dimmer, the window's panel (the part placed, moved and scaled) and a mask shown
    // while the window is open; each may be missing.
    engine::Ref<engine::RectTransform> backGround;
    engine::Ref<engine::RectTransform> guiPanel;
    engine::Ref<engine::RectTransform> guiMask;
    ENGINE_FIELDS(winOptions, backGround, guiPanel, guiMask)

    // Raised at the end of every opening / closing animation.
    engine::UiEvent<> completeCallback_in;
    engine::UiEvent<> completeCallback_out;

    void FadeIn(float tweenDelay, std::function<void()> completeCallBack);
    void FadeOut(float tweenDelay, std::function<void()> completeCallBack);

    // The options, made with their defaults when missing.
    Vantor::WindowOpions& Options();

    // The panel centre (world x, y) for a placement against the rectangle with edges left, right,
    // bottom and top, for a panel of width w and height h; nullopt for AsIs and CustomPosition.
    static std::optional<engine::Vector2> PanelCenter(Vantor::Position position, float left, float right, float bottom,
                                                      float top, float w, float h);
    // World edges (left, right, bottom, top) of a rectangle.
    struct Edges {
        float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
        float Width() const { return right - left; }
        float Height() const { return top - bottom; }
    };
    static Edges WorldEdges(const engine::RectTransform* rect);

    void OnDestroy() override;

private:
    void EnsureAlphaGroup();
    // The move target of a placement against the fader's own rectangle; the panel's position for
    // AsIs (callers replace it where AsIs means something else).
    engine::Vector3 MoveTarget(Vantor::Position position, engine::Vector3 current) const;

    bool isInitialized = false;
    GraphicAlphaGroup alphaGroup;
    engine::Vector3 startPosition;
};
