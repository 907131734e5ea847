#pragma once
// The help popup: pages through five help pages with next and previous buttons, wrapping round.
#include <string_view>

#include "foundation/panels/PanelBase.h"
#include "foundation/panels/UINode.h"

class PanelHelp : public PanelBase {
public:
    static constexpr std::string_view kPagesNode = "Pages";
    static constexpr std::string_view kNextButton = "BtnNext";
    static constexpr std::string_view kPrevButton = "BtnPrev";

    int maxIdx = 5;
    int curIdx = 0;
    UINode::Ptr pageNode;

    void OnInit() override;
    // Shows page idx (a negative one is the last page) and hides the others.
    void SetPage(int idx);
};
