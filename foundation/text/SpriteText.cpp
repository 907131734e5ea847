/*
 * Both Start and SetSortingLayerID check the layer id first and then push it to the renderer
 * through RefreshSort.
 */
#include "foundation/text/SpriteText.h"

#include "engine/GameObject.h"
#include "engine/world/Renderer.h"
#include "engine/world/SortingLayer.h"

ENGINE_REGISTER_COMPONENT(SpriteText)

int SpriteText::ValidLayer(int id) {
    if (engine::SortingLayer::IsValid(id)) return id;
    const auto& layers = engine::SortingLayer::layers();
    return layers.empty() ? engine::SortingLayer::kDefaultId : layers.front().id;
}

void SpriteText::Start() {
    // Reading the fields from a scene corrects only the order, so the layer id is checked here
    // before the push.
    sortingLayerID = ValidLayer(sortingLayerID);
    RefreshSort();
}

void SpriteText::SetSortingLayerID(int id) {
    sortingLayerID = ValidLayer(id);
    RefreshSort();
}

void SpriteText::RefreshSort() {
    // Looked up again on each call until a renderer is found; without one nothing is pushed.
    if (!renderer_) renderer_ = GetComponent<engine::Renderer>();
    if (engine::Renderer* renderer = renderer_.Get()) {
        renderer->sortingLayerID = sortingLayerID;
        renderer->sortingOrder = sortingOrder;
    }
}
