/*
 * Shows a long list with a small pool of cells whose anchored position alone decides which item
 * they show. SetCellCount builds the viewport and content once through Init, sizes the content and
 * lets CreateCells fill the pool. Scrolling runs OnValueChange, which shifts cells by whole
 * windows, and CellUpdate then turns the new position back into column, row and index and calls
 * the fill callbacks. Cell size, column count and the content's stretched anchors must be set
 * before any position is computed. A separate component reports drags that end at the bottom.
 */
#include "reward/core/views/ZyScrollGridVertical.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Assets.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(ZyScrollGridCell)
ENGINE_REGISTER_COMPONENT(ZyScrollGridVertical)
ENGINE_REGISTER_COMPONENT(ZyScrollRectControl)

namespace {
// Places are whole multiples of the cell size; the tolerance keeps float noise from moving a
// cell's computed place to the next row or column.
constexpr double kPlaceTolerance = 1e-4;

// A quotient of 2.00003 becomes 1.99993 and gives 2, where a plain ceil would give 3.
int CeilOfPlace(double value) { return static_cast<int>(std::ceil(value - kPlaceTolerance)); }

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

// With anchors at the parent's corners and zero offsets the rect takes exactly its parent's size
// and follows it.
void Stretch(engine::RectTransform* rect) {
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}
}  // namespace

// Ten items in three columns need 4 rows, and no items need 0. col_ is at least 1, so the division
// is defined.
int ZyScrollGridVertical::allRow() const {
    return static_cast<int>(std::ceil(static_cast<double>(cellCount_) / static_cast<double>(col_)));
}

void ZyScrollGridVertical::SetCellCount(int count) {
    cellCount_ = std::max(0, count);
    // Init needs cellCount_ already set, as it makes the first cells itself. When it fails,
    // inited_ stays false and the next SetCellCount tries again.
    if (!inited_) Init();
    if (!inited_) return;
    engine::RectTransform* content = scrollRect_ ? scrollRect_->content.Get() : nullptr;
    engine::RectTransform* viewport = scrollRect_ ? scrollRect_->viewport.Get() : nullptr;
    if (!content || !viewport) return;
    // The content is stretched over the viewport, so its height is the viewport's height + top -
    // lower. With a viewport of 600, ten rows of 100, bottom 20 and top 0, lower is -420 and the
    // height 1020. With three rows the sum would be 280; min holds it at 0, so the content never
    // gets shorter than the viewport while its top is 0.
    const float top = content->offsetMax().y;
    const float lower =
        std::min(top, viewport->rect().height - (bottom + cellHeight_ * static_cast<float>(allRow())) + top);
    content->SetOffsetMin({content->offsetMin().x, lower});
    // Cells that exist already are skipped, but they are still refreshed, so a smaller count hides
    // cells and a larger one shows them again.
    CreateCells();
}

void ZyScrollGridVertical::Init() {
    engine::GameObject* cellTemplate = tempCell.Get();
    if (!cellTemplate) {
        engine::Log::Error(kNoTemplateLog);
        return;
    }
    auto* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) {
        engine::Log::Error(kNoScrollRectLog);
        return;
    }
    // Set only after both checks have passed, so the objects below are built once.
    inited_ = true;
    cellTemplate->SetActive(false);
    scrollRect_ = scroll;
    scroll->horizontal = false;
    scroll->vertical = true;

    engine::GameObject* viewportObject =
        engine::GameObject::CreateWith<engine::RectTransform>(std::string(kViewportName), transform());
    engine::RectTransform* viewport = RectOf(viewportObject);
    scroll->viewport = viewport;
    Stretch(viewport);
    // The mask needs a graphic to cut with; a one-pixel sprite serves, and showMaskGraphic keeps
    // it from being drawn.
    auto* image = viewportObject->AddComponent<engine::Image>();
    auto pixel = std::make_shared<engine::Sprite>();
    pixel->width = 1;
    pixel->height = 1;
    image->sprite = std::move(pixel);
    viewportObject->AddComponent<engine::Mask>()->showMaskGraphic = false;

    engine::GameObject* contentObject =
        engine::GameObject::CreateWith<engine::RectTransform>(std::string(kContentName), viewport);
    engine::RectTransform* content = RectOf(contentObject);
    scroll->content = content;

    const engine::Rect cellRect = RectOf(cellTemplate) ? RectOf(cellTemplate)->rect() : engine::Rect{};
    cellWidth_ = cellRect.width;
    // The spacing is part of the row step, so all later row arithmetic uses this one number.
    cellHeight_ = cellRect.height + spacing;
    const engine::Rect view = viewport->rect();
    // Columns round down and rows round up: a view of 1000 by 600 with cells of 300 by 250 gives 3
    // columns and 3 rows. A cell wider than the view still gets one column.
    col_ = cellWidth_ > 0.f ? std::max(1, static_cast<int>(view.width / cellWidth_)) : 1;
    row_ = cellHeight_ > 0.f ? static_cast<int>(std::ceil(view.height / cellHeight_)) : 0;
    Stretch(content);
    // The listener holds a Ref and checks it on each call, so it does nothing once the grid is
    // gone.
    engine::Ref<ZyScrollGridVertical> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vector2) {
        if (ZyScrollGridVertical* grid = self.Get()) grid->OnValueChange();
    });
    CreateCells();
}

void ZyScrollGridVertical::CreateCells() {
    engine::GameObject* cellTemplate = tempCell.Get();
    engine::RectTransform* content = scrollRect_ ? scrollRect_->content.Get() : nullptr;
    if (cellTemplate && content) {
        // The bound is inclusive: the extra row covers the gap when the top and bottom rows are
        // both partly visible.
        for (int i = 0; i <= row_; ++i) {
            for (int k = 0; k < col_; ++k) {
                const int n = k + i * col_;
                // Cells are made in index order, so the list's size is the next index to make.
                // With 4 cells and a count raised to 7, indices 0 to 3 are skipped and 4 to 6 are
                // made.
                if (n >= cellCount_ || n < static_cast<int>(cellList_.size())) continue;
                engine::GameObject* cell = engine::Instantiate(cellTemplate, content);
                // The template was deactivated in Init, so its clone has to be switched on.
                cell->SetActive(true);
                engine::RectTransform* rect = RectOf(cell);
                if (rect) {
                    rect->SetAnchorMin({0, 1});
                    rect->SetAnchorMax({0, 1});
                    rect->SetLocalScale({1, 1, 1});
                    // Cells hang from the content's top left corner, half a cell in. With cells of
                    // 100 by 50, column 1 of row 2 lies at (150, -125). CellUpdate inverts this
                    // formula, so the two must change together.
                    rect->SetAnchoredPosition({cellWidth_ * 0.5f + cellWidth_ * static_cast<float>(k),
                                               -cellHeight_ * static_cast<float>(i) - cellHeight_ * 0.5f});
                }
                cell->AddComponent<ZyScrollGridCell>()->SetObjIndex(n);
                cellList_.emplace_back(cell);
            }
        }
    }
    RefreshAllCells();
}

void ZyScrollGridVertical::RefreshAllCells() {
    // A fill callback may change the grid: walk a copy.
    const std::vector<engine::Ref<engine::GameObject>> cells = cellList_;
    for (const auto& cell : cells) CellUpdate(cell.Get());
}

// Derives the cell's item from its position. With cells of 100 by 50 and 3 columns, (150, -125)
// gives column 1, row |-2| = 2 and index 1 + 2 x 3 = 7.
void ZyScrollGridVertical::CellUpdate(engine::GameObject* cell) {
    engine::RectTransform* rect = RectOf(cell);
    auto* place = cell ? cell->GetComponent<ZyScrollGridCell>() : nullptr;
    if (!rect || !place || cellWidth_ <= 0.f || cellHeight_ <= 0.f) return;
    const engine::Vector2 at = rect->anchoredPosition();
    const int column = CeilOfPlace((static_cast<double>(at.x) - cellWidth_ * 0.5) / cellWidth_);
    const int rowOfCell = std::abs(CeilOfPlace((static_cast<double>(at.y) + cellHeight_ * 0.5) / cellHeight_));
    const int index = column + rowOfCell * col_;
    // Stored before the range check, so a hidden cell knows its place too.
    place->UpdatePos(column, rowOfCell, index);
    if (index >= cellCount_ || rowOfCell >= allRow()) {
        cell->SetActive(false);
        return;
    }
    if (!cell->activeSelf()) cell->SetActive(true);
    // A callback may add or remove listeners, which would invalidate iteration over the member
    // list.
    const auto callbacks = onCellUpdateList;
    for (const auto& [token, call] : callbacks)
        if (call) call(*place);
}

void ZyScrollGridVertical::OnValueChange() {
    engine::RectTransform* content = scrollRect_ ? scrollRect_->content.Get() : nullptr;
    if (!content) return;
    const float top = content->offsetMax().y;
    // The height of all pooled rows. Shifting a cell by it keeps its column and lands it on the
    // row just past the pool, so cells do not overlap.
    const float window = cellHeight_ * static_cast<float>(row_ + 1);
    const float contentHeight = content->rect().height;
    const std::vector<engine::Ref<engine::GameObject>> cells = cellList_;
    for (const auto& ref : cells) {
        engine::RectTransform* rect = RectOf(ref.Get());
        if (!rect) continue;
        const engine::Vector2 at = rect->anchoredPosition();
        // The cell's centre measured from the viewport's top edge; positive is above it.
        const float above = top + at.y;
        if (above > cellHeight_ * 0.5f) {
            // The whole cell is above the view. With a step of 100 and a window of 600, top 160
            // and a cell at -50 give 110 > 50, so it moves to -650, from row 0 to row 6. The check
            // against the content height keeps cells from going past the list's end.
            const float candidate = at.y - window;
            if (candidate > -contentHeight) {
                rect->SetAnchoredPosition({at.x, candidate});
                CellUpdate(ref.Get());
            }
        } else if (above < cellHeight_ * 0.5f - window) {
            // The mirror case when scrolling back: with the same numbers a cell below -550 moves
            // up by 600. The new place must stay under 0, the content's top edge, so no cell lands
            // above row 0.
            const float candidate = at.y + window;
            if (candidate < 0.f) {
                rect->SetAnchoredPosition({at.x, candidate});
                CellUpdate(ref.Get());
            }
        }
    }
}

std::size_t ZyScrollGridVertical::AddCellListener(CellCallback call) {
    const std::size_t token = nextToken_++;
    onCellUpdateList.emplace_back(token, std::move(call));
    // Cells may have been filled before this listener came; the refresh gives it the current ones
    // and calls the older listeners again.
    RefreshAllCells();
    return token;
}

void ZyScrollGridVertical::RemoveCellListener(std::size_t token) {
    std::erase_if(onCellUpdateList, [token](const auto& entry) { return entry.first == token; });
}

void ZyScrollRectControl::Start() { billItemScrollRect = GetComponent<engine::ScrollRect>(); }

void ZyScrollRectControl::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (!billItemScrollRect) billItemScrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = billItemScrollRect.Get();
    // The position is near 0 at the bottom, and a negative one counts as well. OnBottom may be
    // unset.
    if (scroll && scroll->verticalNormalizedPosition() < kBottomPosition && OnBottom) OnBottom();
}
