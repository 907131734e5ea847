#pragma once
// A pooled grid scroll view built at run time on its object: one row scrolling sideways (axis 0)
// or columns scrolling down (axis 1), cells taken from a pool of the cell template, and an optional
// snap that enlarges the cell nearest the view and scrolls it to the middle.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class PooledGridView : public engine::Behaviour {
    ENGINE_COMPONENT(PooledGridView, engine::Behaviour)
public:
    static constexpr std::string_view kPoolName = "Pool";
    static constexpr std::string_view kViewName = "View";
    static constexpr std::string_view kContentName = "Content";
    static constexpr int kPreloadCells = 100;
    static constexpr float kDragReleaseSeconds = 0.5f;
    static constexpr float kElasticity = 0.1f;
    static constexpr int kColumnMargin = 30;
    static constexpr float kSnapSpeed = 5.f;
    static constexpr float kMaxSnapScale = 1.8f;
    static constexpr float kSnapScaleSlope = 0.8f;

    engine::Vector2 cellSize{100.f, 100.f};
    engine::Vector2 Spacing{};
    // 0: one row scrolling sideways; 1: columns scrolling down.
    int GridViewaxis = 1;
    engine::Ref<engine::GameObject> contentPrefap;
    bool snap = false;
    engine::Vector2 startScroll{0.f, 1.f};
    ENGINE_FIELDS(cellSize, Spacing, GridViewaxis, contentPrefap, snap, startScroll)

    std::vector<engine::Ref<engine::GameObject>> listContentObject;
    int centeredIndex = 0;
    bool dragging = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // A pooled cell appended under the content.
    engine::GameObject* AddContent();
    void RemoveContent(engine::GameObject* cell);
    void ClearAllContent();

    engine::ScrollRect* scroll() const { return scroll_.Get(); }
    engine::RectTransform* content() const { return content_.Get(); }
    engine::GameObject* view() const { return view_.Get(); }

private:
    void SetFalseDrag();

    engine::Ref<engine::GameObject> poolHolder_;
    engine::Ref<engine::GameObject> view_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::ScrollRect> scroll_;
    std::shared_ptr<int> dragEpoch_ = std::make_shared<int>(0);
};
