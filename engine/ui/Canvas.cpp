/*
 * Resolves how a canvas relates to the canvases above it and fits a root screen-space canvas to
 * the screen. Root, mode, camera and sorting queries walk up the transform parents on each call
 * with nothing cached, so enabling or reparenting a canvas shows in the next answer.
 * UpdateRootPlacement derives the RectTransform from the screen size, scale factor and camera; it
 * runs on enable, on SetScaleFactor and from CanvasUpdateRegistry.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"

namespace engine {
namespace {

// Nearest enabled canvas strictly above the given canvas's object.
Canvas* ParentCanvas(const Canvas& canvas) {
    // The walk starts at the parent, so a canvas never finds itself; disabled canvases are stepped
    // over as if absent.
    const Transform* t = canvas.transform();
    for (t = t ? t->parent() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* c = dynamic_cast<Canvas*>(component.get());
            if (c && !c->IsDestroyed() && c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

void SetIfChanged(RectTransform& rt, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size) {
    if (!(rt.anchorMin() == anchorMin)) rt.SetAnchorMin(anchorMin);
    if (!(rt.anchorMax() == anchorMax)) rt.SetAnchorMax(anchorMax);
    if (!(rt.pivot() == pivot)) rt.SetPivot(pivot);
    if (!(rt.sizeDelta() == size)) rt.SetSizeDelta(size);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Canvas)

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void Canvas::SetSortingLayerName(const std::string& name) { sortingLayerID = SortingLayer::NameToID(name); }

void Canvas::SetScaleFactor(float value) {
    // A zero or negative factor would make the canvas infinite or flipped.
    scaleFactor_ = value > 0.f && std::isfinite(value) ? value : 1.f;
    UpdateRootPlacement();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = ParentCanvas(*root)) root = above;
    return const_cast<Canvas*>(root);
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    // This fallback is why UpdateRootPlacement can use worldCamera in ScreenSpaceCamera mode
    // without checking it.
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera) return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::eventCamera() const {
    if (effectiveRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return rootCanvas()->worldCamera.Get();
}

int Canvas::effectiveSortingLayerID() const {
    if (overrideSorting) return sortingLayerID;
    Canvas* above = ParentCanvas(*this);
    return above ? above->effectiveSortingLayerID() : sortingLayerID;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* above = ParentCanvas(*this);
    return above ? above->effectiveSortingOrder() : sortingOrder;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

void Canvas::UpdateRootPlacement() {
    // SetScaleFactor can land here on a nested or disabled canvas; the factor is then stored and
    // nothing moves.
    if (!gameObject() || !isActiveAndEnabled() || !isRootCanvas()) return;
    RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;
    RectTransform* rt = EnsureRectTransform(*this);
    if (!rt) return;
    const float screenW = static_cast<float>(Screen::width());
    const float screenH = static_cast<float>(Screen::height());
    const Vector2 center{0.5f, 0.5f};
    // Coinciding anchors make sizeDelta the whole size: a 1920 x 1080 screen at factor 2 gives 960
    // x 540 units, which the local scale below enlarges again.
    SetIfChanged(*rt, Vector2::zero(), Vector2::zero(), center, {screenW / scaleFactor_, screenH / scaleFactor_});

    Vector3 position{screenW * 0.5f, screenH * 0.5f, 0.f};
    Quaternion rotation = Quaternion::identity();
    float scale = scaleFactor_;
    if (mode == RenderMode::ScreenSpaceCamera) {
        const Camera* camera = worldCamera.Get();
        const Transform* view = camera->transform();
        rotation = view->rotation();
        position = view->position() + rotation * Vector3::forward() * planeDistance;
        // World units per screen pixel at the plane's distance.
        float viewHeight = camera->orthographic
                               ? camera->orthographicSize * 2.f
                               : 2.f * planeDistance * std::tan(camera->fieldOfView * 0.5f * math::kDeg2Rad);
        // With orthographicSize 5, a screen 1000 pixels high and factor 2, the view is 10 high and
        // the scale 0.02; the canvas is 500 units high, so it fills exactly 10 world units.
        scale = scaleFactor_ * viewHeight / screenH;
    }
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
    // The screen decides the size in the world, whatever the objects above are scaled by.
    const Vector3 above = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it: a target of 2 under a parent scaled by 4 gives
    // 0.5. A parent scale of zero cannot be cancelled, so the target is used as it is.
    auto local = [scale](float parentScale) { return parentScale != 0.f ? scale / parentScale : scale; };
    const Vector3 scale3{local(above.x), local(above.y), local(above.z)};
    if (!(rt->localScale() == scale3)) rt->SetLocalScale(scale3);
    if (!(rt->position() == position)) rt->SetPosition(position);
}

void Canvas::OnEnable() {
    // Needed besides the call in UpdateRootPlacement, which returns before it for nested and
    // world-space canvases.
    EnsureRectTransform(*this);
    CanvasUpdateRegistry::AddCanvas(this);
    UpdateRootPlacement();
}

void Canvas::OnDisable() { CanvasUpdateRegistry::RemoveCanvas(this); }

}  // namespace engine
