#pragma once
// The coin bank of the main screen: finished spins drop coins into a bank that holds up to 5000; a
// watched rewarded advert empties it into the gold and opens a reward box worth less with each
// claim of the day. Five claims a day at most; after each of the first four the block comes back
// 30 seconds later.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Event.h"
#include "foundation/panels/BlockBase.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/panels/UINode.h"
#include "foundation/time/Countdown.h"
#include "shell/blocks/DailyCounter.h"

class BlockBank : public BlockBase<BlockBank> {
public:
    // The bank popup; its name also names the claim counter and the advert placement.
    static constexpr std::string_view kBankPanel = "Bank";
    static constexpr std::string_view kBankPanelPath = "ui/panels/Bank";
    static constexpr std::string_view kBoxPanel = "BankBox";
    static constexpr std::string_view kBoxPanelPath = "ui/panels/BankBox";
    static constexpr std::string_view kAmountText = "Amount";
    static constexpr std::string_view kClaimButton = "BtnClaim";
    // Nodes of the block.
    static constexpr std::string_view kCountdownText = "Countdown";
    static constexpr std::string_view kFillImage = "Fill";
    static constexpr std::string_view kCountdownName = "BlockBank.Return";
    static constexpr std::string_view kCoinSound = "reward_collect";
    static constexpr std::string_view kCoinType = "gold";
    static constexpr std::string_view kScorePrefix = "+";
    static constexpr std::string_view kDepositLog = "BlockBank: spin outcome and deposit";

    static constexpr std::int32_t kCapacity = 5000;
    static constexpr std::int32_t kWinDeposit = 500;
    static constexpr std::int32_t kLossDeposit = 200;
    static constexpr float kReturnSeconds = 30.f;
    // Claims a day: the block comes back after each claim below kReturnClaims; kMaxClaims in all.
    static constexpr std::int32_t kReturnClaims = 4;
    static constexpr std::int32_t kMaxClaims = 5;
    // A box past the table pays a random whole number in this range.
    static constexpr std::int32_t kLateBoxMin = 3000;
    static constexpr std::int32_t kLateBoxMax = 5000;
    static constexpr float kBoxSeconds = 1.f;
    static constexpr float kCoinEmitTime = 0.8f;
    // Offset of the floating score from the coin target, in world units.
    static constexpr float kScoreOffsetX = 1.5f;
    static constexpr float kScoreOffsetY = -2.f;

    // Owned by CountdownManager.
    Countdown* bank_cd = nullptr;
    UINode::Ptr fillImg;
    std::optional<DailyCounter> claimDD;
    // No further claim in this run.
    bool isFull = false;

    ~BlockBank() override;

    void OnInit() override;

    void OnInitBank(PanelModule& module, const PanelValue& param);
    void OnEnableBank(PanelModule& module, const PanelValue& param);

    // The deposit of a finished spin (500 for a plain win, 200 for a loss, 0 otherwise).
    static std::int32_t DepositOf(bool isWin, std::int64_t winCoins, bool hasFreeSpin, bool hasScatterWin);
    // The box of a day's claim count: the box table, then a random 3000 to 5000.
    static std::int64_t BoxValue(std::int32_t claimsToday);
    // Plays the advert and, when it was watched, pays the bank and the box.
    void Claim();

private:
    void OnSpinOutcome(bool isWin, std::int64_t winCoins, bool hasFreeSpin, bool hasScatterWin);
    void ShowFill(std::int32_t content);
    void ShowBlock(bool show);
    void OpenBox();
    static engine::Vector3 CoinTarget();

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool registered_ = false;
    engine::EventSubscription contentChanged_;
};
