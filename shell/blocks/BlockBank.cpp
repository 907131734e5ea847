/*
 * Keeps a capped coin amount in PlayerData and pays it out against an advert. OnInit binds the
 * popups, prepares the return countdown and listens for spin results and content changes;
 * OnSpinOutcome makes the deposits. Claim runs the advert, the coin flight, the gold and then the
 * box, with claimDD counting the claims and isFull ending them. The button, countdown, advert and
 * first coin callbacks test life_ before touching the block, since they can run after it is gone.
 */
#include "shell/blocks/BlockBank.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/PlayerData.h"
#include "foundation/effects/AnimUtil.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/text/CommonExtensions.h"
#include "foundation/time/CountdownManager.h"
#include "foundation/time/GameScheduler.h"
#include "foundation/util/GameLog.h"
#include "foundation/util/ResUtil.h"
#include "shell/MinerAnimUtil.h"
#include "shell/RewardVideo.h"
#include "slot/core/GameConstants.h"
#include "slot/core/SlotEvents.h"

PANEL_REGISTER_HANDLER(BlockBank, OnInitBank)
PANEL_REGISTER_HANDLER(BlockBank, OnEnableBank)

namespace {
void AddGold(std::int64_t coins) {
    PlayerData& player = PlayerData::I();
    player.SetGold(player.Gold() + static_cast<double>(coins));
}
}  // namespace

BlockBank::~BlockBank() {
    // The event center was given a raw this, so the registration must not outlive the block.
    if (registered_) EventCenter::Unregister(GameEvents::kSpinResult, this, &BlockBank::OnSpinOutcome);
}

void BlockBank::OnInit() {
    PanelManager::Bind(this, kBankPanel, {std::string(kBankPanelPath)});
    PanelManager::Bind(this, kBoxPanel, {std::string(kBoxPanelPath)});
    claimDD.emplace(std::string(kBankPanel));
    // The stored count rises in OpenBox. A count of 4 therefore still shows the block for the
    // fifth claim, while 5 keeps it hidden.
    if (isFull || claimDD->Get() > kReturnClaims) {
        ShowBlock(false);
    } else {
        ShowBlock(true);
        auto* label = module->Find(kCountdownText)->GetComponent<engine::Text>();
        fillImg = module->Find(kFillImage);
        // When the countdown ends it brings the block back; Claim restarts it after hiding the
        // block.
        bank_cd = CountdownManager::AddOrReplace(kCountdownName, kReturnSeconds, label,
                                                 [life = std::weak_ptr<int>(life_), this](Countdown&) {
                                                     if (!life.expired()) ShowBlock(true);
                                                 });
        if (bank_cd) {
            bank_cd->SetTxt(label);
            bank_cd->fillObj = fillImg->GetComponent<engine::Image>();
        }
        module->Find(kCountdownText)->SetActive(false);
    }
    contentChanged_ = PlayerData::I().OnMyGoldChange.SubscribeScoped([this](std::int32_t content) { ShowFill(content); });
    ShowFill(PlayerData::I().MyGold());
    // A repeated OnInit must leave a single registration, or one spin would deposit twice.
    if (registered_) EventCenter::Unregister(GameEvents::kSpinResult, this, &BlockBank::OnSpinOutcome);
    EventCenter::Register(GameEvents::kSpinResult, this, &BlockBank::OnSpinOutcome);
    registered_ = true;
    module->node->OnClick([] { PanelManager::ShowPanel(kBankPanel); }, true);
}

void BlockBank::ShowBlock(bool show) { module->SetActive(show); }

void BlockBank::ShowFill(std::int32_t content) {
    // Unset when OnInit took the hidden branch, which does not look the node up.
    if (!fillImg) return;
    if (auto* image = fillImg->GetComponent<engine::Image>())
        image->fillAmount = static_cast<float>(content) / static_cast<float>(kCapacity);
}

// The loss test comes first, so a loss drops 200 whatever the other flags say. A win of 1 coin or
// more drops 500 unless it brought free spins or a scatter win, in which case it drops nothing.
std::int32_t BlockBank::DepositOf(bool isWin, std::int64_t winCoins, bool hasFreeSpin, bool hasScatterWin) {
    if (!isWin) return kLossDeposit;
    return winCoins >= 1 && !hasFreeSpin && !hasScatterWin ? kWinDeposit : 0;
}

void BlockBank::OnSpinOutcome(bool isWin, std::int64_t winCoins, bool hasFreeSpin, bool hasScatterWin) {
    if (isFull) return;
    const std::int32_t deposit = DepositOf(isWin, winCoins, hasFreeSpin, hasScatterWin);
    GameLog::Log(kDepositLog, isWin, winCoins, hasFreeSpin, hasScatterWin, deposit);
    PlayerData& player = PlayerData::I();
    if (deposit == 0 || player.MyGold() > kCapacity - 1) return;
    // The last deposit is cut to fit: 4800 plus 500 is stored as 5000. Once there, the test above
    // skips further deposits.
    player.SetMyGold(std::min(player.MyGold() + deposit, kCapacity));
}

void BlockBank::OnInitBank(PanelModule& bank, const PanelValue&) {
    bank.Find(kClaimButton)->OnClick(
        [life = std::weak_ptr<int>(life_), this] {
            if (!life.expired()) Claim();
        },
        true);
}

void BlockBank::OnEnableBank(PanelModule& bank, const PanelValue&) {
    // Read each time the popup is enabled; a deposit made while it is open does not change the
    // text.
    bank.Find(kAmountText)->SetText(CommonExtensions::CurrencyFmt(PlayerData::I().MyGold()));
}

engine::Vector3 BlockBank::CoinTarget() { return ResUtil::GetVar<engine::Vector3>(SlotEvents::kCoinTargetKey); }

std::int64_t BlockBank::BoxValue(std::int32_t claimsToday) {
    // A count outside the table (a damaged store included) pays a late box.
    if (claimsToday >= 0 && claimsToday < static_cast<std::int32_t>(GameConstants::kBankBoxes.size()))
        return static_cast<std::int64_t>(GameConstants::kBankBoxes[static_cast<std::size_t>(claimsToday)]);
    return ResUtil::Random(kLateBoxMin, kLateBoxMax);
}

void BlockBank::Claim() {
    RewardVideo::ShowVideo(kBankPanel).Then([life = std::weak_ptr<int>(life_), this](bool watched) {
        // An advert that failed changes nothing: the popup stays open and the bank, the block and
        // the claim count are untouched.
        if (!watched || life.expired()) return;
        PanelManager::ClosePanel(kBankPanel, false);
        ShowBlock(false);
        // The count does not yet include this claim. Counts 0 to 3, claims one to four, restart
        // the countdown; count 4 is the fifth claim and sets isFull, which also stops deposits.
        if (claimDD->Get() < kReturnClaims) {
            if (bank_cd) bank_cd->Restart();
        } else {
            isFull = true;
        }
        // An empty bank skips the coin flight but still earns the box.
        if (PlayerData::I().MyGold() < 1) {
            OpenBox();
            return;
        }
        AuManager::PlaySound(kCoinSound);
        const engine::Vector3 target = CoinTarget();
        AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime).Then([life, this, target] {
            if (life.expired()) return;
            PlayerData& player = PlayerData::I();
            // Read after the flight, not before, so a deposit that lands while the coins are
            // moving is paid out too instead of being wiped by the reset to 0 below.
            const std::int32_t content = player.MyGold();
            AddGold(content);
            MinerAnimUtil::MinerScoreAnim(target + engine::Vector3{kScoreOffsetX, kScoreOffsetY, 0.f},
                                          std::string(kScorePrefix) + CommonExtensions::CurrencyFmt(content));
            player.SetMyGold(0);
            OpenBox();
        });
    });
}

void BlockBank::OpenBox() {
    const PanelModule::Ptr box = PanelManager::ShowPanel(kBoxPanel);
    // The value must be taken before the count goes up: the first claim reads 0, gets the first
    // table entry and leaves 1 behind.
    const std::int64_t value = BoxValue(claimDD->Get());
    claimDD->Add(1);
    // A weak reference, so the scheduled closure does not keep a closed panel alive. The closure
    // uses nothing of the block itself, so the box is still paid if the block or the panel goes
    // away within the second.
    std::weak_ptr<PanelModule> boxPanel = box;
    GameScheduler::Schedule(kBoxSeconds, [boxPanel, value] {
        if (auto m = boxPanel.lock()) m->ClosePanel(false);
        AuManager::PlaySound(kCoinSound);
        const engine::Vector3 target = CoinTarget();
        AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime).Then([value, target] {
            AddGold(value);
            MinerAnimUtil::MinerScoreAnim(target + engine::Vector3{kScoreOffsetX, kScoreOffsetY, 0.f},
                                          std::string(kScorePrefix) + CommonExtensions::CurrencyFmt(value));
        });
    });
}
