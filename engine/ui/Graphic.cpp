/*
 * Works out where a graphic draws, whether a point hits it and which vertices it has. Hit testing
 * and the draw key both go through canvas(), which caches the nearest enabled canvas until the
 * object tree changes. Draw keys compare canvas settings first and fall back to HierarchyBefore.
 * GetVertices lets PopulateMesh build the mesh, then runs the mesh effects over it.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayer.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
    int depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}

int SceneIndex(const Scene* scene) {
    const auto scenes = SceneManager::AllScenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i] == scene) return static_cast<int>(i);
    }
    // A scene that is not in the list sorts after all listed ones.
    return static_cast<int>(scenes.size());
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Graphic)

bool HierarchyBefore(const Transform* a, const Transform* b) {
    if (a == b || !a || !b) return false;
    int depthA = Depth(a);
    int depthB = Depth(b);
    const Transform* x = a;
    const Transform* y = b;
    // Both nodes must be at equal depth before their parents can be compared: with a at depth 3
    // and b at depth 1, x climbs two levels.
    while (depthA > depthB) {
        x = x->parent();
        --depthA;
    }
    if (x == b) return false;  // b is an ancestor of a: parents draw first
    while (depthB > depthA) {
        y = y->parent();
        --depthB;
    }
    // Here a is an ancestor of b, so it comes first.
    if (y == a) return true;
    // Climbs in step until x and y share a parent. For two separate roots that parent is null,
    // which also ends the loop.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    // Sibling indices are comparable only within one scene, so roots of different scenes go by
    // scene order.
    if (!x->parent()) {
        const Scene* sceneX = x->gameObject()->scene();
        const Scene* sceneY = y->gameObject()->scene();
        if (sceneX != sceneY) return SceneIndex(sceneX) < SceneIndex(sceneY);
    }
    return x->GetSiblingIndex() < y->GetSiblingIndex();
}

bool operator<(const DrawOrderKey& a, const DrawOrderKey& b) {
    if (a.overlay != b.overlay) return a.overlay < b.overlay;
    if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue < b.sortingLayerValue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Two keys with the same node compare as false both ways, which keeps this a valid ordering
    // for sorting.
    return HierarchyBefore(a.node, b.node);
}

void Graphic::Awake() { EnsureRectTransform(*this); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    // Which canvas is nearest changes only with the tree: parents, components, activation, enabling.
    if (canvasStructure_ == Transform::structureVersion()) return canvas_;
    canvas_ = nullptr;
    for (const Transform* t = transform(); t && !canvas_; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* c = dynamic_cast<Canvas*>(component.get());
            if (c && !c->IsDestroyed() && c->isActiveAndEnabled()) {
                canvas_ = c;
                break;
            }
        }
    }
    // Stored even when the search found nothing, so a graphic outside any canvas does not walk its
    // parents again until the tree changes.
    canvasStructure_ = Transform::structureVersion();
    return canvas_;
}

bool Graphic::IsRaycastHit(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    if (!eventCamera) {
        if (const Canvas* c = canvas()) eventCamera = c->eventCamera();
    }
    return rt->ContainsScreenPoint(screenPoint, eventCamera);
}

DrawOrderKey Graphic::GetDrawOrderKey() const {
    DrawOrderKey key;
    key.node = transform();
    if (const Canvas* c = canvas()) {
        key.overlay = c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        key.sortingLayerValue = SortingLayer::GetLayerValueFromID(c->effectiveSortingLayerID());
        key.sortingOrder = c->effectiveSortingOrder();
    }
    return key;
}

// A colour alpha of 0.5 under groups that come to 0.5 gives 0.25.
float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

const std::vector<UIVertex>& Graphic::GetVertices() {
    vertices_.clear();
    PopulateMesh(vertices_);
    for (const auto& component : gameObject()->components()) {
        auto* effect = dynamic_cast<BaseMeshEffect*>(component.get());
        // Effects run in component order, each working on the vertices the previous one left.
        if (effect && !effect->IsDestroyed() && effect->isActiveAndEnabled()) effect->ModifyMesh(vertices_);
    }
    verticesDirty_ = false;
    return vertices_;
}

void Graphic::PopulateMesh(std::vector<UIVertex>& out) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    AddQuad(out, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, ToColor32(color));
}

void Graphic::AddQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Color32 color) {
    const UIVertex topLeft{{min.x, max.y, 0.f}, color, {0.f, 1.f}};
    const UIVertex topRight{{max.x, max.y, 0.f}, color, {1.f, 1.f}};
    const UIVertex bottomRight{{max.x, min.y, 0.f}, color, {1.f, 0.f}};
    const UIVertex bottomLeft{{min.x, min.y, 0.f}, color, {0.f, 0.f}};
    // Two triangles share the top-left to bottom-right diagonal, so those corners are written
    // twice. For min (0, 0) and max (100, 50), the first vertex is (0, 50) with uv (0, 1).
    out.push_back(topLeft);
    out.push_back(topRight);
    out.push_back(bottomRight);
    out.push_back(bottomRight);
    out.push_back(bottomLeft);
    out.push_back(topLeft);
}

}  // namespace engine
