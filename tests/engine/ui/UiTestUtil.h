#pragma once
#include <string>

#include "engine/EngineTestUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A root overlay canvas on the default 1080 x 1920 screen.
inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    return go->AddComponent<engine::Canvas>();
}

// A rectangle under parent with the given placement.
inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                       engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                       engine::Vector2 size) {
    auto* rt = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// A centred rectangle of the given size at the given anchored position.
inline engine::RectTransform* MakeCentered(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                           engine::Vector2 position = {}) {
    return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

}  // namespace uitest
