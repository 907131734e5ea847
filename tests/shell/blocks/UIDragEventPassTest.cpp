/*
 * Sends drags to a row inside an outer list and checks which of them the list receives. The row
 * keeps a drag along its own direction and hands one across it to the nearest drag handler above,
 * which OuterList stands for by counting calls.
 */
#include "shell/blocks/UIDragEventPass.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "shell/ShellTestUtil.h"

namespace {

// An outer list that counts the drags it is handed.
class OuterList : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++ends; }
    int begins = 0, drags = 0, ends = 0;
};

class UIDragEventPassTest : public shelltest::ShellTest {};

TEST_F(UIDragEventPassTest, OnlyDragsAcrossTheElementsOwnDirectionGoToTheHandlerAboveParent) {
    engine::GameObject* outer = UiChild(host->gameObject(), "Outer");
    auto* list = outer->AddComponent<OuterList>();
    engine::GameObject* between = UiChild(outer, "Between");
    engine::GameObject* row = UiChild(between, "Row");
    auto* pass = row->AddComponent<UIDragEventPass>();
    // Between has no drag handler, so the search has to climb past it; Parent then points at the
    // handler found.
    pass->Parent = between;
    pass->m_direction = 0;  // the row scrolls sideways

    engine::PointerEventData sideways;
    // 12 sideways against 3 down: the larger part decides, so this drag stays with the row.
    sideways.delta = {12.f, 3.f};
    pass->OnBeginDrag(sideways);
    pass->OnDrag(sideways);
    pass->OnEndDrag(sideways);
    EXPECT_EQ(list->begins + list->drags + list->ends, 0);

    engine::PointerEventData down;
    // Here 9 against 2 makes it vertical. The sign does not matter.
    down.delta = {2.f, -9.f};
    pass->OnBeginDrag(down);
    pass->OnDrag(down);
    pass->OnEndDrag(down);
    EXPECT_EQ(list->begins, 1);
    EXPECT_EQ(list->drags, 1);
    EXPECT_EQ(list->ends, 1);
    EXPECT_EQ(pass->Parent.Get(), outer) << "the nearest handler above";
}

}  // namespace
