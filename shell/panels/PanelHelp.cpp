/*
 * Keeps the shown page in curIdx and routes both buttons through SetPage, which wraps at the lower
 * end while the remainder wraps at the upper.
 */
#include "shell/panels/PanelHelp.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelRegistry.h"

PANEL_REGISTER_CLASS(PanelHelp)

void PanelHelp::OnInit() {
    pageNode = module->Find(kPagesNode);
    // C++ keeps the sign of the dividend, as the paging expects.
    module->Find(kNextButton)->OnClick([this] { SetPage((curIdx + 1) % maxIdx); });
    // From page 0 this passes -1 % 5 = -1, which SetPage turns into page 4.
    module->Find(kPrevButton)->OnClick([this] { SetPage((curIdx - 1) % maxIdx); });
}

void PanelHelp::SetPage(int idx) {
    if (idx < 0) idx = maxIdx - 1;
    curIdx = idx;
    engine::Transform* pages = pageNode ? pageNode->transform() : nullptr;
    if (!pages) return;
    for (int i = 0; i < pages->childCount(); ++i) pages->GetChild(i)->gameObject()->SetActive(i == idx);
}
