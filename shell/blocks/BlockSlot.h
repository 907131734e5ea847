#pragma once
// The main-screen block around the slot machine. It owns the bet choice (a drop-down of the bet
// table), the spin tokens (dice) with their refill countdown, the free-spin mode with the coins
// it collects, and the four win panels that pay a spin's win into the player's gold. The machine
// waits while Animating is true.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/panels/BlockBase.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"
#include "foundation/time/Countdown.h"
#include "shell/blocks/UIDropdown.h"
#include "slot/core/MachineServices.h"

class BlockSlot : public BlockBase<BlockSlot>, public SlotBlockService {
public:
    // Win panels: popups shown with the coins they pay (an int64) as their parameter.
    static constexpr std::string_view kWinNormal = "WinNormal";
    static constexpr std::string_view kWinHuge = "WinHuge";
    static constexpr std::string_view kWinMega = "WinMega";
    static constexpr std::string_view kWinFree = "WinFree";
    static constexpr std::string_view kWinNormalPath = "ui/panels/WinNormal";
    static constexpr std::string_view kWinHugePath = "ui/panels/WinHuge";
    static constexpr std::string_view kWinMegaPath = "ui/panels/WinMega";
    static constexpr std::string_view kWinFreePath = "ui/panels/WinFree";
    // Nodes of the win panels.
    static constexpr std::string_view kCoinsText = "Coins";
    static constexpr std::string_view kDoubleMark = "DoubleMark";
    static constexpr std::string_view kFreeSpinsText = "FreeSpins";
    static constexpr std::string_view kAdButton = "BtnAd";
    static constexpr std::string_view kCollectButton = "BtnCollect";
    // Variable of WinFree's module: the number of free spins played.
    static constexpr std::string_view kFreeSpinCountVar = "freeSpinCount";
    // Nodes of the block.
    static constexpr std::string_view kBetNode = "Bet";
    static constexpr std::string_view kMachineBgNode = "MachineBg";
    static constexpr std::string_view kBgNormalChild = "Normal";
    static constexpr std::string_view kBgFreeChild = "Free";
    static constexpr std::string_view kDiceNode = "Dice";
    static constexpr std::string_view kDiceCountText = "Count";
    static constexpr std::string_view kDiceCountdownGroup = "Countdown";
    static constexpr std::string_view kDiceCountdownText = "Countdown/Time";
    static constexpr std::string_view kWinMarkerNode = "WinMarker";

    static constexpr std::string_view kWinNormalSound = "win_normal";
    static constexpr std::string_view kWinHugeSound = "win_huge";
    static constexpr std::string_view kWinMegaSound = "win_mega";
    static constexpr std::string_view kWinFreeSound = "win_free";
    static constexpr std::string_view kAdRewardSound = "reward_collect";
    static constexpr std::string_view kAdPlacement = "WinDouble";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr float kCoinEmitTime = 0.8f;  // s
    static constexpr std::string_view kFreeScorePrefix = "+";
    static constexpr float kFreeScoreRise = 2.5f;  // world units above the win marker

    // Win levels (win / smallest bet) that choose the panel: below kHugeLevel WinNormal, up to
    // kMegaLevel inclusive WinHuge, above it WinMega.
    static constexpr float kHugeLevel = 2.5f;
    static constexpr float kMegaLevel = 10.f;
    static constexpr float kNormalPaySeconds = 1.8f;

    static constexpr int DefOptionIdx = 1;
    static constexpr std::string_view kDiceCountdownName = "BlockSlot.DiceRefill";
    static constexpr float kDiceRefillSeconds = 180.f;
    static constexpr int kFullDice = 10;

    static constexpr std::string_view kBetLog = "BlockSlot: bet option";
    static constexpr std::string_view kNoDropdown = "BlockSlot: no bet drop-down at";
    static constexpr std::string_view kPanelNotShown = "BlockSlot: win panel not shown; paid at once:";
    static constexpr std::string_view kNoScheduler = "BlockSlot: no scheduler; WinNormal paid at once";
    static constexpr std::string_view kNoSdkManager = "BlockSlot: no SDKManager; step skipped";

    // Bet multiplier of the chosen bet: the chosen bet value divided by the smallest one.
    float BetLevel = 1.f;
    // The chosen bet value in coins.
    int BetValue = 1000;
    // The chosen drop-down option (options run from the largest bet to the smallest).
    int curOpt = -1;
    // A win panel is up or a free-spin result is being paid.
    bool Animating = false;
    bool isFreeSpinning = false;
    // Coins won during the current free spins.
    std::int64_t freeSpinCoins = 0;
    engine::Ref<UIDropdown> dropdown;
    UINode::Ptr nodeBg;
    UINode::Ptr cdNode;
    // Owned by CountdownManager.
    Countdown* dice_cd = nullptr;

    ~BlockSlot() override;

    void OnInit() override;

    // Only the option of the second-smallest bet can be chosen; the gold is not consulted. The
    // argument is not used.
    void ValidateBetLevel(bool validateDropdownOnly = false) override;
    float CurrentBetLevel() const override { return BetLevel; }
    bool IsAnimating() const override { return Animating; }
    // Chooses drop-down option idx (setting the drop-down's selection when doSelect) and raises
    // the bet event with its bet table index.
    void setOption(int idx, bool doSelect);

    // Win panel hooks, run by the panel manager.
    void OnEnableWinNormal(PanelModule& module, const PanelValue& param);
    void OnEnableWinHuge(PanelModule& module, const PanelValue& param);
    void OnDisableWinHuge(PanelModule& module, const PanelValue& param);
    void OnInitWinMega(PanelModule& module, const PanelValue& param);
    void OnEnableWinMega(PanelModule& module, const PanelValue& param);
    void OnDisableWinMega(PanelModule& module, const PanelValue& param);
    void OnInitWinFree(PanelModule& module, const PanelValue& param);
    void OnEnableWinFree(PanelModule& module, const PanelValue& param);
    void OnDisableWinFree(PanelModule& module, const PanelValue& param);

private:
    void RegisterEvents();
    void UnregisterEvents();
    void InitBetDropdown();
    void InitDice();
    void OnWinCoinsShown(float winLevel, std::int64_t winCoins);
    void OnFreeGamesBegin();
    void OnFreeGamesEnd(int freeSpinCnt);
    void LeaveFreeSpins();
    // Win payment: into the gold, or into the free-spin sum while free spins run.
    void PayWin(std::int64_t coins);
    // The coins step of a panel that could not be shown.
    bool ShownOrPaid(const PanelModule::Ptr& shown, std::string_view name, std::int64_t coins);
    void ShowWinPanelTexts(PanelModule& module, const PanelValue& param, bool doubleMark);
    // The advert button of WinMega and WinFree: a watched advert closes the panel and pays its
    // coins once more when the coin flight lands.
    void BindAdvertButton(PanelModule& module);
    void ShowBgChild(bool freeSpins);
    void OnDiceCountdownFinish();
    void OnDiceChange(std::int32_t dice);
    void ShowDiceCountdownGroup(bool show);
    void ShowDiceCount(std::int32_t dice);
    void ReGuideBonus();
    // Callbacks that can outlive the block check it through this.
    std::weak_ptr<int> Life() const { return life_; }

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool eventsRegistered_ = false;
    engine::Ref<UIDropdown> listenedDropdown_;
    engine::EventSubscription goldChanged_;
    engine::EventSubscription diceChanged_;
};
