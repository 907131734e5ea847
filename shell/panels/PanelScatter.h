#pragma once
// The pick-a-card bonus of a scatter win: eight face-down cards hide the scatter table's values in
// a random order; each of three keys opens one card and the opened values add up to the prize.
// When the keys run out, an end popup offers one advert for three more keys. The prize is paid
// into the gold when the panel closes. The machine waits while the panel is up.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/panels/PanelBaseS.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"
#include "slot/core/MachineServices.h"

class PanelScatter : public PanelBaseS<PanelScatter>, public ScatterService {
public:
    static constexpr std::string_view kPanelName = "Scatter";
    static constexpr std::string_view kScatterEnd = "ScatterEnd";
    static constexpr std::string_view kScatterEndPath = "ui/panels/ScatterEnd";
    static constexpr std::string_view kScrollView = "Cards";
    static constexpr std::string_view kViewContent = "Cards/Content";
    // Kept outside the content, which is emptied.
    static constexpr std::string_view kItemTemplate = "Cards/CardTemplate";
    static constexpr std::string_view kCardPrefix = "Card";
    static constexpr std::string_view kCardValueText = "Value";
    static constexpr std::string_view kFlyKey = "FlyKey";
    static constexpr std::string_view kKeyText = "Keys";
    static constexpr std::string_view kKeySeparator = "/";
    static constexpr std::string_view kCardPlaceholder = "?";
    static constexpr std::string_view kOpenClip = "open";
    static constexpr std::string_view kKeySound = "key_open";
    static constexpr std::string_view kEndSound = "scatter_end";
    static constexpr std::string_view kPaySound = "reward_collect";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr float kCoinEmitTime = 0.8f;
    // The end popup's nodes.
    static constexpr std::string_view kTotalText = "Total";
    static constexpr std::string_view kAdButton = "BtnAd";
    static constexpr std::string_view kCloseButton = "BtnClose";
    static constexpr std::string_view kCollectButton = "BtnCollect";
    // Shared with the win panels' advert.
    static constexpr std::string_view kAdPlacement = "WinDouble";

    static constexpr int MaxItemCnt = 8;
    static constexpr int MaxKey = 3;
    static constexpr float kKeyUseDelay = 0.2f;
    static constexpr float kKeyFlySeconds = 0.6f;
    static constexpr float kKeyHideDelay = 0.2f;
    static constexpr float kEndPopupDelay = 0.2f;
    static constexpr float kKeysBackSeconds = 0.5f;
    static constexpr float kKeysBackScale = 5.f;
    static constexpr float kSelfCloseDelay = 0.1f;

    int curKey = MaxKey;
    std::int64_t winCoins = 0;
    bool coinClaimed = false;
    bool isFirstEnd = true;
    bool animating = false;
    std::array<int, MaxItemCnt> rewardArr{};
    UINode::Ptr flyObj;
    UINode::Ptr scrollView;
    UINode::Ptr viewContent;
    UINode::Ptr itemPref;

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsPanelOpen() const override { return activeSelf(); }

    // Opens card i (ignored without keys or while a card opens).
    void Pick(int i);

    void OnInitScatterEnd(PanelModule& module, const PanelValue& param);
    void OnEnableScatterEnd(PanelModule& module, const PanelValue& param);
    void OnDisableScatterEnd(PanelModule& module, const PanelValue& param);

private:
    UINode::Ptr Card(int i) const;
    void ShowKeys();
    void PayPrize();

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::array<bool, MaxItemCnt> opened_{};
};
