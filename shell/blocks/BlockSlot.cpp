/*
 * Runs the machine's surroundings on the main screen: the bet drop-down, the refilling dice, the
 * win panels and the free-spin mode. A win arrives with its level, which picks a panel; Animating
 * is raised and falls again when the win is paid, by a timer for the normal panel and by the
 * panel's closing for the larger ones. During free spins wins are gathered in freeSpinCoins
 * instead, and the closing of the free-spin panel pays the sum and restores the normal mode. Where
 * a panel fails to show, its payment is made at once, so that Animating cannot stay up.
 */
#include "shell/blocks/BlockSlot.h"

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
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
#include "shell/blocks/BlockDouble.h"
#include "shell/sdk/SDKAdapter.h"
#include "shell/sdk/SDKManager.h"
#include "slot/core/GameConstants.h"
#include "slot/core/SlotEvents.h"
#include "slot/presentation/sound/SoundMaster.h"

PANEL_REGISTER_HANDLER(BlockSlot, OnEnableWinNormal)
PANEL_REGISTER_HANDLER(BlockSlot, OnEnableWinHuge)
PANEL_REGISTER_HANDLER(BlockSlot, OnDisableWinHuge)
PANEL_REGISTER_HANDLER(BlockSlot, OnInitWinMega)
PANEL_REGISTER_HANDLER(BlockSlot, OnEnableWinMega)
PANEL_REGISTER_HANDLER(BlockSlot, OnDisableWinMega)
PANEL_REGISTER_HANDLER(BlockSlot, OnInitWinFree)
PANEL_REGISTER_HANDLER(BlockSlot, OnEnableWinFree)
PANEL_REGISTER_HANDLER(BlockSlot, OnDisableWinFree)

namespace {
constexpr int kNormalMusic = 1;
constexpr int kFreeSpinMusic = 2;

void PlayMusic(int track) {
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayMusic(track);
}

// Without a double block the mark stays off.
bool DoubleOn() {
    BlockDouble* block = BlockDouble::Instance();
    return block && block->IsDouble;
}
}  // namespace

// The event chains hold a plain pointer to this block, so it has to leave them before it goes
// away.
BlockSlot::~BlockSlot() { UnregisterEvents(); }

void BlockSlot::RegisterEvents() {
    // A second bind runs OnInit again: never twice in the chains.
    UnregisterEvents();
    EventCenter::Register(GameEvents::kWinCoinsShown, this, &BlockSlot::OnWinCoinsShown);
    EventCenter::Register(GameEvents::kFreeGamesBegin, this, &BlockSlot::OnFreeGamesBegin);
    EventCenter::Register(GameEvents::kFreeGamesEnd, this, &BlockSlot::OnFreeGamesEnd);
    eventsRegistered_ = true;
}

void BlockSlot::UnregisterEvents() {
    // The flag makes this harmless before the first registration, which is how RegisterEvents
    // calls it on the first OnInit.
    if (!eventsRegistered_) return;
    EventCenter::Unregister(GameEvents::kWinCoinsShown, this, &BlockSlot::OnWinCoinsShown);
    EventCenter::Unregister(GameEvents::kFreeGamesBegin, this, &BlockSlot::OnFreeGamesBegin);
    EventCenter::Unregister(GameEvents::kFreeGamesEnd, this, &BlockSlot::OnFreeGamesEnd);
    eventsRegistered_ = false;
}

void BlockSlot::OnInit() {
    Animating = false;
    PanelManager::Bind(this, kWinNormal, {std::string(kWinNormalPath)});
    PanelManager::Bind(this, kWinHuge, {std::string(kWinHugePath)});
    PanelManager::Bind(this, kWinMega, {std::string(kWinMegaPath)});
    PanelManager::Bind(this, kWinFree, {std::string(kWinFreePath)});
    nodeBg = module->Find(kMachineBgNode);
    RegisterEvents();
    // Must come before ValidateBetLevel, which returns without effect as long as no drop-down has
    // been found.
    InitBetDropdown();
    goldChanged_ = PlayerData::I().OnGoldChange.SubscribeScoped([this](double) { ValidateBetLevel(false); });
    ValidateBetLevel(false);
    diceChanged_ = PlayerData::I().OnMyDiceChange.SubscribeScoped([this](std::int32_t dice) { OnDiceChange(dice); });
    InitDice();
}

// ---- Bet

void BlockSlot::InitBetDropdown() {
    UINode::Ptr betNode = module->Find(kBetNode);
    dropdown = betNode->GetComponent<UIDropdown>();
    UIDropdown* bet = dropdown.Get();
    if (!bet) {
        GameLog::LogWarning(kNoDropdown, kBetNode);
        return;
    }
    bet->ClearOptions();
    std::vector<std::string> options;
    // Options run from the end of the bet table to its start, so option and table index mirror
    // each other: in a table of 10, option 0 is index 9 and option 9 is index 0. setOption undoes
    // this with the same formula.
    for (int i = GameConstants::BetTableLength() - 1; i >= 0; --i)
        options.push_back(CommonExtensions::UFmt(GameConstants::kBetTable[static_cast<std::size_t>(i)]));
    bet->AddOptions(options);
    setOption(GameConstants::BetTableLength() - 1 - DefOptionIdx, true);
    // A second OnInit that finds the same drop-down refills its options but adds no second
    // listener, which would raise each bet change twice.
    if (listenedDropdown_.Get() == bet) return;
    listenedDropdown_ = bet;
    bet->onValueChanged.AddListener([life = Life(), this](int idx) {
        if (!life.expired()) setOption(idx, false);
    });
}

// Takes an option index, not a table index. The listener passes doSelect as false because the
// drop-down already shows the choice; InitBetDropdown passes true to make it show the default.
void BlockSlot::setOption(int idx, bool doSelect) {
    // The drop-down's own listener is not told: the bet event is raised once, here.
    if (UIDropdown* bet = dropdown.Get(); bet && doSelect) bet->SetValueWithoutNotify(idx);
    curOpt = idx;
    const int betIndex = GameConstants::BetTableLength() - 1 - idx;
    BetLevel = GameConstants::GetBetLevel(betIndex);
    // An index outside the table leaves BetValue at its last value.
    if (betIndex >= 0 && betIndex < GameConstants::BetTableLength())
        BetValue = GameConstants::kBetTable[static_cast<std::size_t>(betIndex)];
    EventCenter::Notify(GameEvents::kBetOptionChanged, betIndex);
    GameLog::Log(kBetLog, idx, betIndex, BetValue);
}

void BlockSlot::ValidateBetLevel(bool /*validateDropdownOnly*/) {
    UIDropdown* bet = dropdown.Get();
    if (!bet) return;
    // The one option left enabled is the last but one: in a table of 10 that is option 8, table
    // index 1. The current bet is not changed here.
    const int chosen = GameConstants::BetTableLength() - 2;
    for (int i = 0; i < GameConstants::BetTableLength(); ++i) bet->EnableItem(i, i == chosen);
}

// ---- Dice

void BlockSlot::InitDice() {
    cdNode = module->Find(kDiceNode);
    auto* label = cdNode->Find(kDiceCountdownText)->GetComponent<engine::Text>();
    // The countdown manager may give back no countdown; the number of dice is shown all the same,
    // which is why each use below tests the pointer.
    dice_cd = CountdownManager::AddOrReplace(kDiceCountdownName, kDiceRefillSeconds, label,
                                             [life = Life(), this](Countdown&) {
                                                 if (!life.expired()) OnDiceCountdownFinish();
                                             });
    if (dice_cd) dice_cd->SetTxt(label);
    const std::int32_t dice = PlayerData::I().MyDice();
    // The refill clock runs only below the full count; at or above it the countdown group is
    // hidden as well.
    if (dice_cd && dice < kFullDice) dice_cd->Start(-1.f, -1.f);
    ShowDiceCountdownGroup(dice < kFullDice);
    ShowDiceCount(dice);
}

// One finished period adds one die. If kFullDice were 10, going from 8 to 9 would start another
// period, and going from 9 to 10 would stop the clock and hide the group.
void BlockSlot::OnDiceCountdownFinish() {
    const std::int32_t next = PlayerData::I().MyDice() + 1;
    if (next < kFullDice) {
        // Restarted before the dice are stored: the store's change event reaches OnDiceChange,
        // whose Start then finds the countdown running and leaves it alone.
        if (dice_cd) dice_cd->Restart();
        PlayerData::I().SetMyDice(next);
    } else {
        if (dice_cd) dice_cd->Stop();
        PlayerData::I().SetMyDice(kFullDice);
    }
    ShowDiceCountdownGroup(next < kFullDice);
}

// Covers changes from elsewhere too, such as dice being spent: falling below the full count starts
// the clock, reaching it stops the clock.
void BlockSlot::OnDiceChange(std::int32_t dice) {
    if (dice >= kFullDice) {
        if (dice_cd) dice_cd->Stop();
        ShowDiceCountdownGroup(false);
    } else {
        // A countdown already running goes on; a stopped one starts from the full period.
        if (dice_cd) dice_cd->Start(-1.f, -1.f);
        ShowDiceCountdownGroup(true);
    }
    ShowDiceCount(dice);
}

void BlockSlot::ShowDiceCountdownGroup(bool show) {
    if (cdNode) cdNode->Find(kDiceCountdownGroup)->SetActive(show);
}

void BlockSlot::ShowDiceCount(std::int32_t dice) {
    if (cdNode) cdNode->Find(kDiceCountText)->SetText(dice);
}

// ---- Wins

void BlockSlot::OnWinCoinsShown(float winLevel, std::int64_t winCoins) {
    if (isFreeSpinning) {
        // Only the sum grows here; the gold is paid once, after the last free spin. Animating is
        // cleared at once because no panel holds up the next spin.
        freeSpinCoins += winCoins;
        Animating = false;
        engine::Vector3 at = engine::Vector3::zero();
        if (engine::Transform* marker = module->Find(kWinMarkerNode)->transform()) at = marker->position();
        at.y += kFreeScoreRise;
        MinerAnimUtil::MinerScoreAnim(at, std::string(kFreeScorePrefix) + CommonExtensions::CurrencyFmt(winCoins));
        return;
    }
    Animating = true;
    // A level equal to kHugeLevel already gets the huge panel, one equal to kMegaLevel still does,
    // and only a level above that gets the mega panel.
    if (winLevel < kHugeLevel) {
        const PanelModule::Ptr shown = PanelManager::ShowPanel(kWinNormal, winCoins);
        AuManager::PlaySound(kWinNormalSound);
        // The normal panel has no closing handler that pays, so without a scheduler the coins are
        // paid right away.
        if (!GameScheduler::Host()) {
            GameLog::LogWarning(kNoScheduler);
            PayWin(winCoins);
            return;
        }
        std::weak_ptr<PanelModule> panel = shown;
        // The payment does not depend on the panel: if none was shown the weak pointer is empty
        // and the coins are still paid when the time is up.
        GameScheduler::Schedule(kNormalPaySeconds, [life = Life(), this, panel, winCoins] {
            if (auto m = panel.lock()) m->ClosePanel(false);
            if (!life.expired()) PayWin(winCoins);
        });
    } else if (winLevel <= kMegaLevel) {
        const PanelModule::Ptr shown = PanelManager::ShowPanel(kWinHuge, winCoins);
        AuManager::PlaySound(kWinHugeSound);
        // The reward layer opens only over a panel that is really there; a win paid directly skips
        // it.
        if (ShownOrPaid(shown, kWinHuge, winCoins)) SDKAdapter::OpenSlot();
    } else {
        const PanelModule::Ptr shown = PanelManager::ShowPanel(kWinMega, winCoins);
        AuManager::PlaySound(kWinMegaSound);
        ShownOrPaid(shown, kWinMega, winCoins);
    }
}

// Decides who pays: on true the panel's disable handler will do it later, on false it has just
// been done here. Callers must not pay again in either case.
bool BlockSlot::ShownOrPaid(const PanelModule::Ptr& shown, std::string_view name, std::int64_t coins) {
    if (shown && !shown->IsEmpty() && shown->activeSelf()) return true;
    // Nothing would ever close it: the machine would wait for good.
    GameLog::LogWarning(kPanelNotShown, name);
    PayWin(coins);
    return false;
}

void BlockSlot::PayWin(std::int64_t coins) {
    Animating = false;
    // A large win can start free spins while its panel is still open. Closing it then adds the
    // coins to the free-spin sum, which OnFreeGamesEnd hands to the last panel.
    if (isFreeSpinning) {
        freeSpinCoins += coins;
        return;
    }
    PlayerData& player = PlayerData::I();
    player.SetGold(player.Gold() + static_cast<double>(coins));
}

// The panel's parameter is the win in coins and must be a 64-bit integer, the type the callers
// pass to ShowPanel.
void BlockSlot::ShowWinPanelTexts(PanelModule& module, const PanelValue& param, bool doubleMark) {
    module.Find(kCoinsText)->SetText(CommonExtensions::CurrencyFmt(param.As<std::int64_t>()));
    if (doubleMark) module.Find(kDoubleMark)->SetActive(DoubleOn());
}

// Shared by the mega and free-spin panels. A win of 5000 brings 5000 through the panel's disable
// handler and another 5000 when the coins land, 10000 together. If the video is not watched the
// panel stays open and nothing is paid yet.
void BlockSlot::BindAdvertButton(PanelModule& module) {
    std::weak_ptr<PanelModule> panel = module.weak_from_this();
    module.Find(kAdButton)->OnClick(
        [panel] {
            RewardVideo::ShowVideo(kAdPlacement).Then([panel](bool watched) {
                if (!watched) return;
                auto m = panel.lock();
                if (!m) return;
                // Read while the panel is still open, then held by value, so the second payment
                // needs neither the panel nor the block.
                const auto coins = m->GetParam<std::int64_t>();
                AuManager::PlaySound(kAdRewardSound);
                const engine::Vector3 target = ResUtil::GetVar<engine::Vector3>(SlotEvents::kCoinTargetKey);
                // Started before the close: the close pays once, the landing once more.
                AnimUtil::Promise flight =
                    AnimUtil::PlayCoinEffect(engine::Vector3::zero(), target, kCoinType, kCoinEmitTime);
                m->ClosePanel(false);
                flight.Then([coins] {
                    PlayerData& player = PlayerData::I();
                    player.SetGold(player.Gold() + static_cast<double>(coins));
                });
            });
        },
        true);
}

void BlockSlot::ReGuideBonus() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ReGuideBonus();
    else
        GameLog::LogWarning(kNoSdkManager);
}

void BlockSlot::OnEnableWinNormal(PanelModule& module, const PanelValue& param) {
    ShowWinPanelTexts(module, param, false);
}

void BlockSlot::OnEnableWinHuge(PanelModule& module, const PanelValue& param) {
    ShowWinPanelTexts(module, param, true);
}

// The payment for a shown huge win: however the panel gets closed, the coins come from its own
// parameter.
void BlockSlot::OnDisableWinHuge(PanelModule&, const PanelValue& param) {
    PayWin(param.As<std::int64_t>());
    ReGuideBonus();
}

void BlockSlot::OnInitWinMega(PanelModule& module, const PanelValue&) {
    BindAdvertButton(module);
    std::weak_ptr<PanelModule> panel = module.weak_from_this();
    module.Find(kCollectButton)
        ->OnClick(
            [panel] {
                // Closing is enough to collect, since OnDisableWinMega pays.
                if (auto m = panel.lock()) m->ClosePanel(false);
            },
            true);
}

void BlockSlot::OnEnableWinMega(PanelModule& module, const PanelValue& param) {
    ShowWinPanelTexts(module, param, true);
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) GameLog::LogWarning(kNoSdkManager);
    // With an offer the player sees the advert and close buttons, otherwise the collect button
    // alone. Each of them ends in a close, so the win is paid either way. No SDK manager means no
    // offer.
    const bool offer = sdk && sdk->WinShowBouble();
    module.Find(kAdButton)->SetActive(offer);
    module.Find(PanelManager::kCloseButtonPath)->SetActive(offer);
    module.Find(kCollectButton)->SetActive(!offer);
}

void BlockSlot::OnDisableWinMega(PanelModule&, const PanelValue& param) {
    PayWin(param.As<std::int64_t>());
    ReGuideBonus();
}

void BlockSlot::OnInitWinFree(PanelModule& module, const PanelValue&) { BindAdvertButton(module); }

void BlockSlot::OnEnableWinFree(PanelModule& module, const PanelValue& param) {
    ShowWinPanelTexts(module, param, true);
    // OnFreeGamesEnd puts this variable on the panel before showing it.
    module.Find(kFreeSpinsText)->SetText(module.GetVar<int>(kFreeSpinCountVar));
}

void BlockSlot::OnDisableWinFree(PanelModule&, const PanelValue& param) {
    Animating = false;
    PlayerData& player = PlayerData::I();
    // Goes straight to the gold and not through PayWin: free-spin mode may still be on at this
    // point, and PayWin would then add the coins to a sum that LeaveFreeSpins sets to 0.
    player.SetGold(player.Gold() + static_cast<double>(param.As<std::int64_t>()));
}

// ---- Free spins

void BlockSlot::ShowBgChild(bool freeSpins) {
    // The two backgrounds are switched as a pair, so exactly one is active.
    if (!nodeBg) return;
    nodeBg->Find(kBgNormalChild)->SetActive(!freeSpins);
    nodeBg->Find(kBgFreeChild)->SetActive(freeSpins);
}

void BlockSlot::OnFreeGamesBegin() {
    // The sum starts at 0 for each round; a win panel still open from the triggering spin adds to
    // it when it closes.
    freeSpinCoins = 0;
    isFreeSpinning = true;
    PlayMusic(kFreeSpinMusic);
    ShowBgChild(true);
}

void BlockSlot::OnFreeGamesEnd(int freeSpinCnt) {
    // Raised until the panel closes, so the machine waits for the player. isFreeSpinning also
    // stays on until LeaveFreeSpins.
    Animating = true;
    AuManager::PlaySound(kWinFreeSound);
    const PanelModule::Ptr panel = PanelManager::GetPanel(kWinFree, true);
    if (!panel->IsEmpty()) {
        // Both the variable and the close callback have to be in place before ShowPanel, because
        // the enable handler reads the count.
        panel->SetVar(kFreeSpinCountVar, freeSpinCnt);
        panel->OnClose([life = Life(), this](bool, bool) {
            if (!life.expired()) LeaveFreeSpins();
        });
    }
    // Copied because LeaveFreeSpins clears the member.
    const std::int64_t coins = freeSpinCoins;
    const PanelModule::Ptr shown = panel->IsEmpty() ? panel : panel->ShowPanel(coins);
    if (shown && !shown->IsEmpty() && shown->activeSelf()) return;
    // The panel's close pays the sum and leaves free spins; without a panel that happens now.
    GameLog::LogWarning(kPanelNotShown, kWinFree);
    Animating = false;
    PlayerData& player = PlayerData::I();
    player.SetGold(player.Gold() + static_cast<double>(coins));
    LeaveFreeSpins();
}

// Reached once the free-spin panel closes, or directly when it could not be shown. From here on
// wins go to the gold again.
void BlockSlot::LeaveFreeSpins() {
    isFreeSpinning = false;
    freeSpinCoins = 0;
    PlayMusic(kNormalMusic);
    ShowBgChild(false);
}
