#pragma once
// A vertical list that makes only as many cell objects as fit in its viewport plus one row, and
// moves the cells that scroll out at one end to the other end, where they show the item of their
// new place. The owner fills a cell when told its index. Cells are made once and never destroyed;
// a smaller count hides the surplus.
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

// A cell's place in the grid and the item it shows.
class ZyScrollGridCell : public engine::Behaviour {
    ENGINE_COMPONENT(ZyScrollGridCell, engine::Behaviour)
public:
    ENGINE_FIELDS()

    int x() const { return _x; }                // column
    int y() const { return _y; }                // row
    int index() const { return _index; }        // item shown: column + row x columns
    int objIndex() const { return _objIndex; }  // the item it was made for
    void UpdatePos(int x, int y, int index) {
        _x = x;
        _y = y;
        _index = index;
    }
    void SetObjIndex(int objIndex) { _objIndex = objIndex; }

private:
    int _x = 0;
    int _y = 0;
    int _index = 0;
    int _objIndex = 0;
};

class ZyScrollGridVertical : public engine::Behaviour {
    ENGINE_COMPONENT(ZyScrollGridVertical, engine::Behaviour)
public:
    using CellCallback = std::function<void(ZyScrollGridCell&)>;

    static constexpr std::string_view kViewportName = "Viewport";
    static constexpr std::string_view kContentName = "Content";
    static constexpr std::string_view kNoTemplateLog = "ZyScrollGridVertical: no cell template";
    static constexpr std::string_view kNoScrollRectLog = "ZyScrollGridVertical: no scroll view on its object";

    engine::Ref<engine::GameObject> tempCell;  // deactivated at initialisation, cloned per cell
    float bottom = 0.f;                        // extra space below the last row
    float spacing = 0.f;                       // gap between rows
    ENGINE_FIELDS(tempCell, bottom, spacing)

    // Sets the number of items (negative counts become 0), initialises the grid on first use,
    // resizes the content keeping its top, and makes missing cells.
    void SetCellCount(int count);
    // Adds a fill callback and refreshes every cell; the token removes it.
    std::size_t AddCellListener(CellCallback call);
    void RemoveCellListener(std::size_t token);
    // Recomputes every cell's place and refills it.
    void RefreshAllCells();

    int cellCount() const { return cellCount_; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    int row() const { return row_; }
    int col() const { return col_; }
    bool inited() const { return inited_; }
    // Rows of items: ceil(cellCount / col).
    int allRow() const;
    const std::vector<engine::Ref<engine::GameObject>>& cellList() const { return cellList_; }
    engine::ScrollRect* scrollRect() const { return scrollRect_.Get(); }

private:
    void Init();
    void CreateCells();
    void CellUpdate(engine::GameObject* cell);
    void OnValueChange();

    int cellCount_ = 0;
    float cellWidth_ = 0.f;
    float cellHeight_ = 0.f;
    std::vector<std::pair<std::size_t, CellCallback>> onCellUpdateList;
    std::size_t nextToken_ = 1;
    engine::Ref<engine::ScrollRect> scrollRect_;
    int row_ = 0;
    int col_ = 1;
    std::vector<engine::Ref<engine::GameObject>> cellList_;
    bool inited_ = false;
};

// Tells a paged list that a drag of its scroll view ended at the bottom.
class ZyScrollRectControl : public engine::Behaviour, public engine::IEndDragHandler {
    ENGINE_COMPONENT(ZyScrollRectControl, engine::Behaviour)
public:
    static constexpr float kBottomPosition = 0.001f;

    std::function<void()> OnBottom;
    ENGINE_FIELDS()

    void Start() override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::ScrollRect> billItemScrollRect;
};
