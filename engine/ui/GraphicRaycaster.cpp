#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> all;
    return all;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(GraphicRaycaster)

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() { return Registry(); }

void GraphicRaycaster::OnEnable() { Registry().push_back(this); }

void GraphicRaycaster::OnDisable() { std::erase(Registry(), this); }

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Camera* camera = own->eventCamera();
    const Vector2 point = eventData.position;

    // Depth-first walk of this canvas's tree in draw order; nested enabled canvases are their own
    // trees (they need their own ray caster), inactive subtrees draw nothing.
    hits_.clear();
    walk_.clear();
    walk_.push_back(transform());
    int order = 0;
    while (!walk_.empty()) {
        Transform* node = walk_.back();
        walk_.pop_back();
        GameObject* go = node->gameObject();
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        if (node != transform()) {
            if (Canvas* nested = go->GetComponent<Canvas>(); nested && nested->enabled()) continue;
        }
        ++order;
        for (const auto& component : go->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
            if (!graphic->IsRaycastHit(point, camera)) continue;
            if (!IsPointVisibleThroughMasks(*graphic, point, camera)) continue;
            hits_.push_back(Pending{graphic, order});
        }
        const auto& children = node->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) walk_.push_back(*it);
    }
    const int layer = own->effectiveSortingLayerID();
    const int sortingOrder = own->effectiveSortingOrder();
    // The walk found them bottom first: emit from the end, graphics of one object in component order.
    std::size_t end = hits_.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && hits_[begin - 1].depth == hits_[end - 1].depth) --begin;
        for (std::size_t i = begin; i < end; ++i) {
            const Pending& hit = hits_[i];
            RaycastResult result;
            result.gameObject = hit.graphic->gameObject();
            result.graphic = hit.graphic;
            result.module = this;
            result.worldPosition = hit.graphic->transform()->position();
            result.screenPosition = point;
            result.sortingLayer = layer;
            result.sortingOrder = sortingOrder;
            result.depth = hit.depth;
            result.index = static_cast<int>(resultAppendList.size());
            resultAppendList.push_back(result);
        }
        end = begin;
    }
    hits_.clear();
}

}  // namespace engine
