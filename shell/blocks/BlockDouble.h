#pragma once
// Double wins: every tenth spin made while the block is hidden it offers itself for 15 seconds; a
// watched rewarded advert then doubles the wins of the next five spins. The machine reads IsDouble
// at the start of each win show; the win panels show a double mark while it is on.
#include <memory>
#include <string_view>

#include "foundation/panels/BlockBase.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"
#include "foundation/time/Countdown.h"
#include "slot/core/MachineServices.h"

class BlockDouble : public BlockBase<BlockDouble>, public DoubleService {
public:
    // The offer popup; its name is also the advert placement.
    static constexpr std::string_view kDoublePanel = "Double";
    static constexpr std::string_view kDoublePanelPath = "ui/panels/Double";
    static constexpr std::string_view kAdButton = "BtnAd";
    // Nodes of the block.
    static constexpr std::string_view kCountdownText = "Countdown";
    static constexpr std::string_view kFillImage = "Fill";
    static constexpr std::string_view kStepsGroup = "Steps";
    static constexpr std::string_view kBlockButton = "Btn";

    static constexpr std::string_view kOfferCountdownName = "BlockDouble.Offer";
    static constexpr float kOfferSeconds = 15.f;
    // Counted spins between two offers.
    static constexpr int kOfferEvery = 10;
    // Doubled spins per double mode.
    static constexpr int FullCnt = 5;
    static constexpr float kEndDelay = 0.5f;  // s after the last doubled spin's result

    bool IsDouble = false;
    bool IsDoubling() const override { return IsDouble; }
    // Doubled spins counted in the current double mode.
    int doubleIdx = 0;
    // Spins counted while the block is hidden and double mode is off.
    int rollCnt = 0;
    // Owned by CountdownManager.
    Countdown* btn_cd = nullptr;
    UINode::Ptr fillImg;

    ~BlockDouble() override;

    void OnInit() override;

    void OnInitDouble(PanelModule& module, const PanelValue& param);

    // Shown, offering the advert: the offer countdown runs, the step group is hidden.
    void SetOfferMode();
    // Shown with the five steps; wins are doubled from the next win show on.
    void SetDoubleMode();

private:
    void OnWinShowBegin();
    void ShowBlock(bool show);
    bool BlockShown() const;

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool registered_ = false;
};
