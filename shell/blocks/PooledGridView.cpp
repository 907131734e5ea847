/*
 * Builds a scrolling grid in code and fills it with pooled cells. Awake creates the pool holder,
 * the masked view and the content that carries the layout; after that AddContent and RemoveContent
 * move cells between TemplatePool and the content. The order of listContentObject gives the cell
 * indexes that snapping works with. With snap on, Update enlarges cells near the view's position
 * and, while no drag is on, scrolls towards the nearest one.
 */
#include "shell/blocks/PooledGridView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/data/TemplatePool.h"
#include "foundation/time/GameScheduler.h"

ENGINE_REGISTER_COMPONENT(PooledGridView)

void PooledGridView::Awake() {
    // Holds the preloaded cells and those taken out of the grid, apart from the content so that
    // the layout does not place them.
    poolHolder_ = engine::GameObject::CreateWith<engine::RectTransform>(std::string(kPoolName), transform());
    if (engine::GameObject* tmpl = contentPrefap.Get())
        TemplatePool::Preload(tmpl, kPreloadCells, poolHolder_->transform());

    if (!GetComponent<engine::Mask>()) gameObject()->AddComponent<engine::Mask>();
    // The cell size stands in for the view size when the object has no RectTransform.
    engine::Vector2 size = cellSize;
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) size = {own->rect().width, own->rect().height};
    view_ = engine::GameObject::CreateWith<engine::RectTransform>(std::string(kViewName), transform());
    auto* viewRect = static_cast<engine::RectTransform*>(view_->transform());
    viewRect->SetLocalPosition(engine::Vector3::zero());
    viewRect->SetLocalScale(engine::Vector3::one());
    viewRect->SetSizeDelta(size);
    scroll_ = view_->AddComponent<engine::ScrollRect>();
    auto* trigger = view_->AddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::Drag, [this](engine::BaseEventData&) {
        // A new epoch on each drag event makes releases that are still scheduled out of date.
        ++*dragEpoch_;
        dragging = true;
    });
    trigger->AddListener(engine::EventTriggerType::EndDrag, [this](engine::BaseEventData&) {
        // A later drag cancels this release.
        std::weak_ptr<int> epoch = dragEpoch_;
        const int mine = *dragEpoch_;
        // Dragging stays true for kDragReleaseSeconds after the pointer lifts, which holds off the
        // snap in Update. For example, a release scheduled at epoch 5 does nothing if another drag
        // has raised the count to 6 by then.
        GameScheduler::Schedule(kDragReleaseSeconds, [this, epoch, mine] {
            // The lock comes before any use of this: it fails once the component and its count are
            // gone.
            auto alive = epoch.lock();
            if (alive && *alive == mine) SetFalseDrag();
        });
    });
    engine::ScrollRect* scroll = scroll_.Get();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    scroll->elasticity = kElasticity;

    engine::GameObject* contentObject = engine::GameObject::CreateWith<engine::RectTransform>(std::string(kContentName), viewRect);
    content_ = static_cast<engine::RectTransform*>(contentObject->transform());
    engine::RectTransform* contentRect = content_.Get();
    contentRect->SetPivot({0.5f, 1.f});
    contentRect->SetAnchoredPosition(engine::Vector2::zero());
    contentRect->SetLocalScale(engine::Vector3::one());
    contentObject->AddComponent<engine::Image>()->color = engine::Color{1.f, 1.f, 1.f, 0.f};
    scroll->content = contentRect;
    auto* grid = contentObject->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = Spacing;
    grid->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    auto* fitter = contentObject->AddComponent<engine::ContentSizeFitter>();
    // Axis 0 lays the cells out in a single row that scrolls sideways; other values give columns
    // that scroll vertically.
    if (GridViewaxis == 0) {
        contentRect->SetPivot({0.f, 0.5f});
        const float rowStep = cellSize.y + Spacing.y;
        const int rows = rowStep > 0.f ? static_cast<int>(std::lround(size.y / rowStep)) : 1;
        contentRect->SetAnchoredPosition(engine::Vector2::zero());
        contentRect->SetSizeDelta({rowStep * static_cast<float>(rows) - Spacing.y, size.y});
        grid->startAxis = engine::GridLayoutGroup::Axis::Vertical;
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        grid->childAlignment = engine::TextAnchor::MiddleLeft;
        // The width follows the cells as they are added, while the height stays at the view's.
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::MinSize;
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        scroll->horizontal = true;
        scroll->vertical = false;
    } else {
        contentRect->SetPivot({0.5f, 1.f});
        grid->padding.top = kColumnMargin;
        grid->padding.bottom = kColumnMargin;
        const float columnStep = cellSize.x + Spacing.x;
        // Rounds to the nearest whole column, so the content can end up a little narrower or wider
        // than the view. With cells 100 wide, spacing 10 and a view of 450, 450 / 110 rounds to 4
        // columns. A step of zero or less gives one column instead of a bad division.
        const int columns = columnStep > 0.f ? static_cast<int>(std::lround(size.x / columnStep)) : 1;
        // The last column has no spacing after it, hence the subtraction: 4 * 110 - 10 = 430.
        contentRect->SetSizeDelta({columnStep * static_cast<float>(columns) - Spacing.x, size.y});
        fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::MinSize;
        scroll->horizontal = false;
        scroll->vertical = true;
    }
}

// Each time the view is enabled it goes back to startScroll, dropping the position it was left at.
void PooledGridView::OnEnable() {
    if (engine::ScrollRect* scroll = scroll_.Get()) scroll->SetNormalizedPosition(startScroll);
}

void PooledGridView::SetFalseDrag() { dragging = false; }

// Returns null, with nothing added to the list, when there is no template, when Awake has not yet
// built the content, or when the pool hands out no cell.
engine::GameObject* PooledGridView::AddContent() {
    engine::GameObject* tmpl = contentPrefap.Get();
    engine::RectTransform* parent = content_.Get();
    if (!tmpl || !parent) return nullptr;
    engine::GameObject* cell = TemplatePool::Spawn(tmpl, parent->position(), engine::Quaternion::identity());
    if (!cell) return nullptr;
    cell->transform()->SetParent(parent);
    // A reused cell may still have the scale that snapping gave it.
    cell->transform()->SetLocalScale(engine::Vector3::one());
    listContentObject.emplace_back(cell);
    return cell;
}

// The cell leaves the content before it is despawned, so the grid closes the gap. Later cells move
// down one index.
void PooledGridView::RemoveContent(engine::GameObject* cell) {
    if (!cell) return;
    if (engine::GameObject* holder = poolHolder_.Get()) cell->transform()->SetParent(holder->transform());
    TemplatePool::Despawn(cell);
    // Entries whose object has been destroyed elsewhere are dropped in the same pass.
    std::erase_if(listContentObject, [cell](const engine::Ref<engine::GameObject>& r) { return r.Get() == cell || !r; });
}

void PooledGridView::ClearAllContent() {
    // Works on a copy because RemoveContent erases from the list during the loop.
    const auto cells = listContentObject;
    for (const auto& cell : cells) RemoveContent(cell.Get());
    // RemoveContent returns early on null, so a list holding nothing but destroyed cells would
    // otherwise keep its entries.
    listContentObject.clear();
}

void PooledGridView::Update() {
    if (!snap || !view_) return;
    const engine::Vector3 viewPos = view_->transform()->position();
    float nearest = std::numeric_limits<float>::infinity();
    // Cells at least one horizontal step away cannot become the centred one; if none is closer,
    // centeredIndex keeps its last value.
    const float reach = cellSize.x + Spacing.x;
    for (std::size_t i = 0; i < listContentObject.size(); ++i) {
        engine::GameObject* cell = listContentObject[i].Get();
        if (!cell) continue;
        const float d = (cell->transform()->position() - viewPos).Magnitude();
        // Distances are in world units: a cell exactly at the view's position gets kMaxSnapScale,
        // and from 1 unit outwards the scale is 1.
        const float scale = d < 1.f ? kMaxSnapScale - kSnapScaleSlope * d : 1.f;
        cell->transform()->SetLocalScale(engine::Vector3::one() * scale);
        if (d < reach && d < nearest) {
            nearest = d;
            centeredIndex = static_cast<int>(i);
        }
    }
    engine::ScrollRect* scroll = scroll_.Get();
    // Scaling above goes on during a drag; just the pull towards the centred cell waits.
    if (dragging || !scroll) return;
    // With fewer than two cells there is nothing to scroll between.
    const std::size_t cells = listContentObject.size();
    // Spreads the indexes evenly over the scroll range 0 to 1: with 5 cells, index 2 gives 2 / 4 =
    // 0.5. The cell count less one is the divisor, so a single cell must not get here.
    const float target = cells > 1 ? static_cast<float>(centeredIndex) / static_cast<float>(cells - 1) : 0.f;
    const engine::Vector2 now = scroll->normalizedPosition();
    // Each frame covers a share of the distance that is left, so the scroll slows as it nears the
    // target.
    const float t = kSnapSpeed * engine::Time::deltaTime();
    scroll->SetNormalizedPosition({engine::math::Lerp(now.x, target, t), engine::math::Lerp(now.y, 0.f, t)});
}
