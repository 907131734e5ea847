/*
 * Runs a slot machine from set-up through each spin round to the shows after it. Start builds the
 * reels and the full pay table and starts the state machine; Update then draws new stops every
 * frame. SpinRoundRoutine copies a draw, waits for the reels, lets the casters find their symbols,
 * has the win controller search and reports through EndWinCalcEvent. The shows are coroutines of
 * their own that hand control back through a completion. Round and shows share the free-spin
 * flags, the bet kept at spin start and the list of won jackpots.
 */
#include "slot/core/SlotController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/JsonUtility.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/audio/AuManager.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/CommonEvents.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/GameLog.h"
#include "slot/core/CoinMath.h"
#include "slot/core/GameConstants.h"
#include "slot/core/HoldFeature.h"
#include "slot/core/JackPot.h"
#include "slot/core/ListWrapper.h"
#include "slot/core/MachineServices.h"
#include "slot/core/MegaWinCfg.h"
#include "slot/core/RayCaster.h"
#include "slot/core/ReelStopGenerator.h"
#include "slot/core/SlotControls.h"
#include "slot/core/SlotEvents.h"
#include "slot/core/SlotGroupBehavior.h"
#include "slot/core/SlotPlayer.h"
#include "slot/core/SpinButtonBehavior.h"
#include "slot/core/SpinStates.h"
#include "slot/core/SpinStatistics.h"
#include "slot/core/StatisticData.h"
#include "slot/core/WildFeature.h"
#include "slot/core/WinController.h"
#include "slot/core/WinSymbolBehavior.h"
#include "slot/presentation/popups/GuiController.h"
#include "slot/presentation/sound/SoundMaster.h"
#include "slot/presentation/tween/ParallelTween.h"

ENGINE_REGISTER_COMPONENT(SlotController)

WinSymbolBehavior* SlotController::FindWinSymbolBehavior(std::string_view tag) const {
    // The tag is matched as a part of winTag, not as a whole, so when several behaviors contain it
    // the order of the list decides. Entries whose object is gone are passed over.
    for (const auto& behavior : winSymbolBehaviors) {
        WinSymbolBehavior* tmpl = behavior.Get();
        if (tmpl && tmpl->winTag.find(tag) != std::string::npos) return tmpl;
    }
    return nullptr;
}

void SlotController::CreateFullPayTable() {
    fullPayTable.clear();
    const int reels = ReelsCount();
    for (PayLine& row : payTable) {
        // The row is taken by reference, so the clamping also changes payTable itself. It comes
        // before the copy and the wild variants, which are both made from the clamped row.
        row.ClampLine(reels);
        fullPayTable.push_back(row);
        if (!useWild) continue;
        std::vector<PayLine> variants = row.GetWildLines(this);
        // The variants go right behind the row they come from. The order of the table matters to
        // the choice of a line's best row, so they must not be collected at the end.
        fullPayTable.insert(fullPayTable.end(), std::make_move_iterator(variants.begin()),
                            std::make_move_iterator(variants.end()));
    }
}

void SlotController::AddRayCaster(RayCaster* caster) {
    if (caster) rayCasters_.emplace_back(caster);
}

void SlotController::RaiseEndSpinEvent() {
    // Destroyed casters are dropped first, because FindSymbols accepts no null pointer.
    std::erase_if(rayCasters_, [](const engine::Ref<RayCaster>& caster) { return !caster; });
    liveRayCasters_.clear();
    for (const engine::Ref<RayCaster>& caster : rayCasters_) liveRayCasters_.push_back(caster.Get());
    // The symbols have to be in place before the events below are raised, so that their handlers
    // already see the tiles of this spin.
    RayCaster::FindSymbols(liveRayCasters_);
    SymbolsEndSpinEvent.Invoke();
    WildsEndSpinEvent.Invoke();
    EndSpinEvent.Invoke();
}

// ---- Machine set-up

SlotController::SlotController() = default;
SlotController::~SlotController() = default;

void SlotController::OnValidate() {
    mainRotateTimeRandomize = std::clamp(mainRotateTimeRandomize, 0, 20);
    inRotTime = std::clamp(inRotTime, 0.f, 1.f);
    outRotTime = std::clamp(outRotTime, 0.f, 1.f);
    inRotAngle = std::clamp(inRotAngle, 0.f, 10.f);
    outRotAngle = std::clamp(outRotAngle, 0.f, 10.f);
    for (ScatterPay& row : scatterPayTable) row.payMult = std::max(row.payMult, 1);
}

engine::GameObject* SlotController::Variant(int index) const {
    // The index goes straight into kVariantNames without a range check; callers here pass 0, 1 or
    // 2. A missing child gives null, which BuildReels takes as a machine without variants.
    engine::Transform* child = transform()->Find(kVariantNames[index]);
    return child ? child->gameObject() : nullptr;
}

void SlotController::Start() {
    PlayerData& player = PlayerData::I();
    // CheckMegaWin fires when the countdown lands exactly on 0, so a stored value below 1 would be
    // stepped past. Such a value is replaced by a new draw; a running countdown is kept across
    // starts.
    if (player.NextMegaWinLeft() < 1)
        player.SetNextMegaWinLeft(engine::Random::Range(kMegaWinMin, kMegaWinMaxExclusive));
    const double gold = player.Gold();
    // The higher threshold is tested first, otherwise gold that reaches both would end at variant
    // 1.
    BuildReels(Variant(gold >= kVariantGold2 ? 2 : gold >= kVariantGold1 ? 1 : 0));
    CreateFullPayTable();
    currentSlot_.Reset(this);

    stateMachine_ = std::make_unique<StateMachine<SlotController>>();
    states_ = SpinStates::Create(this, stateMachine_.get());
    stateMachine_->Initialize(iddleState);

    if (useWild && wildFeature) wildFeature->InitStart();

    // This and the next two handlers pass the machine's own events on to the shared ones with
    // machineID added. The subscriptions are kept in a member because the handlers capture this.
    subscriptions_.push_back(StartSpinEvent.SubscribeScoped([this] {
        if (CommonEvents::SlotStartSpinEvent.Count() > 0) CommonEvents::SlotStartSpinEvent.Invoke(machineID);
    }));
    subscriptions_.push_back(AnyWinEvent.SubscribeScoped([this] {
        if (CommonEvents::SlotAnyWinEvent.Count() > 0) CommonEvents::SlotAnyWinEvent.Invoke(machineID);
    }));
    subscriptions_.push_back(WinCoinsEvent.SubscribeScoped([this](double coins) {
        if (CommonEvents::SlotWinCoinsEvent.Count() > 0)
            CommonEvents::SlotWinCoinsEvent.Invoke(machineID, CoinMath::ToInt64(coins));
    }));
}

void SlotController::BuildReels(engine::GameObject* variant) {
    // Without variants (a machine configured directly on its reels) the reels keep their own strips
    // and drums; only the stop generator is made.
    if (variant) {
        engine::Transform* cfgChild = variant->transform()->Find(kMegaWinCfgName);
        megaWinCfg_.Reset(cfgChild ? cfgChild->gameObject()->GetComponent<MegaWinCfg>() : nullptr);
        // A variant without this component still works: CheckFixedWin and StartReels test the
        // pointer and stay with the random draw.
        if (!megaWinCfg_) GameLog::LogWarning(std::string(kNoMegaWinCfg) + variant->name());
        if (variant->transform()->childCount() < ReelsCount())
            GameLog::LogWarning(std::string(kTooFewReels) + variant->name());
    }
    std::vector<ReelData> reelData;
    std::vector<int> stripLengths;
    for (int i = 0; i < ReelsCount(); ++i) {
        SlotGroupBehavior* reel = slotGroupsBeh[static_cast<std::size_t>(i)].Get();
        if (!reel) continue;
        reel->ResetNext();
        // A reel beyond the variant's children keeps the strip it already has, which is the case
        // the warning above reports.
        if (variant && i < variant->transform()->childCount()) {
            if (auto* source = variant->transform()->GetChild(i)->gameObject()->GetComponent<SlotGroupBehavior>())
                reel->symbOrder = source->symbOrder;
        }
        // The generator receives a pointer to the reel's own list and the reel as its owner, so it
        // follows later changes of the strip and reads it as empty once the reel is destroyed.
        reelData.emplace_back(&reel->symbOrder, engine::Ref<engine::Object>(reel));
        // Measured after the variant's strip was copied in, since Validate below must check the
        // forced stops against the strips that will really spin.
        stripLengths.push_back(static_cast<int>(reel->symbOrder.size()));
        if (!variant) continue;  // reels configured directly keep their own drums
        // The drum of an earlier build is found by its name, so no other child of the reel is lost.
        const std::string drumName = std::string(SlotGroupBehavior::kDrumNamePrefix) + reel->gameObject()->name() +
                                     std::string(SlotGroupBehavior::kDrumNameSuffix);
        // The loop runs over a copy of the child list, so a change to the reel's children on the
        // way cannot disturb it.
        for (engine::Transform* child : std::vector<engine::Transform*>(reel->transform()->children()))
            if (child->gameObject()->name() == drumName) engine::Destroy(child->gameObject());
        reel->BuildReel(slotIcons, tilesCount, tileTemplate.Get());
    }
    if (megaWinCfg_) megaWinCfg_->Validate(stripLengths);
    // The new generator's stops are all 0 until the next Update draws.
    stopGenerator_ = std::make_unique<ReelStopGenerator>(RNGType::EngineRandom, std::move(reelData));
}

void SlotController::SwitchSymbOrder() {
    PlayerData& player = PlayerData::I();
    const int cfg = player.SlotGroupCfg();
    const double gold = player.Gold();
    // Goes on only when a higher configuration is due: 0 needs kVariantGold1, 1 needs
    // kVariantGold2, and 2 is final. From 0 a player with enough gold for both goes straight to 2.
    // Falling gold never leads back here.
    if (cfg > 1 || (cfg == 0 && gold < kVariantGold1) || (cfg == 1 && gold < kVariantGold2)) return;
    if (WinController* win = winController.Get()) {
        win->SetWinEffects(false, false);
        win->CancelWinShow();
        win->ResetWin();
    }
    // The cancelled replay never reaches its first-pass end: let a waiting free-input show finish,
    // so automatic free spins go on.
    if (freeInputShowDone_) *freeInputShowDone_ = true;
    if (gold >= kVariantGold2) {
        player.SetSlotGroupCfg(2);
        BuildReels(Variant(2));
    } else {
        player.SetSlotGroupCfg(1);
        BuildReels(Variant(1));
    }
}

void SlotController::Update() {
    // Drawing runs on between and during spins. It comes before the state logic, so a spin that
    // begins in LogicUpdate takes the draw of the same frame.
    if (stopGenerator_) stopGenerator_->Update();
    if (stateMachine_ && stateMachine_->CurrentState()) stateMachine_->CurrentState()->LogicUpdate();
}

void SlotController::OnEnable() {
    if (stateMachine_) stateMachine_->Resume();
}

void SlotController::OnDisable() {
    if (stateMachine_) stateMachine_->Pause();
}

std::vector<std::string> SlotController::GetIconNames(bool addAny) const {
    std::vector<std::string> names;
    if (slotIcons.empty()) return names;
    // The label takes place 0 and shifts the icons by one: icon id 3 then stands at index 4.
    // Without icons the list is empty and lacks the label too.
    if (addAny) names.emplace_back(kAnySymbolLabel);
    for (std::size_t i = 0; i < slotIcons.size(); ++i) {
        const auto& sprite = slotIcons[i].iconSprite;
        names.push_back(sprite ? sprite->name : std::to_string(i));
    }
    return names;
}

std::string SlotController::PaytableToJsonString() const {
    return engine::JsonUtility::ToJson(ListWrapper<PayLine>(payTable));
}

void SlotController::SetPayTableFromJson() {
    GameLog::Log(kSetPayTableLog);
    GameLog::Log(kPayTableIsLog, PaytableToJsonString());
    if (payTableJsonString.empty()) {
        GameLog::Log(kNoPayTableJson);
        return;
    }
    // The text is parsed into a separate wrapper, so a failed parse leaves the current table
    // untouched. A valid text with an empty list changes nothing either.
    ListWrapper<PayLine> wrapper;
    if (!engine::JsonUtility::FromJsonOverwrite(payTableJsonString, wrapper)) {
        engine::Log::Error(std::string(kBadPayTableJson) + payTableJsonString);
        return;
    }
    // Only payTable is replaced. The rows in fullPayTable stay as they are until
    // CreateFullPayTable runs again.
    if (!wrapper.list.empty()) payTable = std::move(wrapper.list);
}

void SlotController::RebuildLines() {
    const std::size_t reels = static_cast<std::size_t>(ReelsCount());
    for (PayLine& row : payTable) {
        // Brings each row to one entry per reel: with five reels, 3 3 3 becomes 3 3 3 -1 -1, and a
        // sixth entry would be cut off.
        std::vector<int> line(reels, -1);
        for (std::size_t i = 0; i < reels && i < row.line.size(); ++i) line[i] = row.line[i];
        row.line = std::move(line);
    }
}

bool SlotController::CheckFixedWin() {
    PlayerData& player = PlayerData::I();
    if (player.SlotGroupCfg() > 0) return false;
    // The count goes up before the question is put, and also when there is no megaWinCfg_.
    // StartReels reads the same raised count again to fetch the forced stops.
    player.SetSlotRotateCount(player.SlotRotateCount() + 1);
    return megaWinCfg_ && megaWinCfg_->NeedFixedWinData(player.SlotRotateCount());
}

bool SlotController::CheckMegaWin() {
    PlayerData& player = PlayerData::I();
    if (player.SlotGroupCfg() > 0) return false;
    // A stored 3 gives false, false and then true on the third call, after which a new countdown
    // is drawn. Under a configuration above 0 the countdown stands still.
    player.SetNextMegaWinLeft(player.NextMegaWinLeft() - 1);
    if (player.NextMegaWinLeft() != 0) return false;
    player.SetNextMegaWinLeft(engine::Random::Range(kMegaWinMin, kMegaWinMaxExclusive));
    return true;
}

// ---- Spin round

namespace {
constexpr std::string_view kSpinLog = "SlotController: spin";
constexpr std::string_view kBetLevelLog = "bet level";
constexpr std::string_view kWinLog = "SlotController: win coins";
constexpr std::string_view kLossLog = "SlotController: no win on spin";
constexpr std::string_view kFreeSpinsWonLog = "SlotController: free spins won";
constexpr std::string_view kPredictLog = "SlotController: predicted symbols of reel";
constexpr std::string_view kNoSdkManager = "SlotController: no SDKManager; spin hook skipped";
constexpr std::string_view kNoSpinButton = "SlotController: no spin button; look skipped";
constexpr std::string_view kNoDoubleBlock = "SlotController: no double block; wins are not doubled";
constexpr std::string_view kNoSlotBlock = "SlotController: no slot block; bet level not validated";
constexpr std::string_view kScatterSpriteName = "scatter";
constexpr float kAccPollWait = 0.01f;
constexpr float kJackPotAutoTime = 5.f;
constexpr float kJackPotTime = 3.f;
constexpr float kLossPause = 1.f;
constexpr float kWinCoinsWait = 0.2f;
constexpr float kScatterBonusWait = 1.f;
constexpr float kFreeSpinSoundDelay = 1.5f;

void ShowSpinLook(std::string_view look) {
    if (SpinButtonBehavior* button = SpinButtonBehavior::Instance())
        button->ShowSpinBtn(look);
    else
        GameLog::LogWarning(kNoSpinButton);
}

// The conditions the shows wait on, each re-tested once per frame.
bool PopUpOpen() {
    // This test and the ones after it look up their service on every call, and an absent service
    // counts as not busy. A scene without it therefore never holds up a show.
    GuiController* gui = GuiController::Instance();
    return gui && !gui->HasNoPopUp();
}

bool MiniGameRunning() {
    SlotEvents* events = SlotEvents::Instance();
    return events && events->MiniGameStarted();
}

bool Collecting() {
    const CollectService* block = CollectService::Current();
    return block && block->IsCollecting();
}

bool SlotBlockAnimating() {
    const SlotBlockService* block = SlotBlockService::Current();
    return block && block->IsAnimating();
}

bool ScatterPanelOpen() {
    const ScatterService* panel = ScatterService::Current();
    return panel && panel->IsPanelOpen();
}

bool DoubleWins() {
    if (const DoubleService* block = DoubleService::Current()) return block->IsDoubling();
    GameLog::LogWarning(kNoDoubleBlock);
    return false;
}

void ValidateBetLevel() {
    if (SlotBlockService* block = SlotBlockService::Current())
        block->ValidateBetLevel(false);
    else
        GameLog::LogWarning(kNoSlotBlock);
}

// A free spin that leaves none ends the free games.
bool NotifyFreeGamesEnd(const SlotControls* ctrl, bool isFreeSpin, int freeGamesSpins) {
    // The result also steers the callers: on true they wait for the slot block's animation and
    // leave out the bet level check at their end.
    if (!isFreeSpin || !ctrl || ctrl->FreeSpins() >= 1) return false;
    EventCenter::Notify(GameEvents::kFreeGamesEnd, freeGamesSpins);
    return true;
}

void SpinFinished(bool win) {
    if (SpinHookService* sdk = SpinHookService::Current())
        sdk->OnSpinFinish(win);
    else
        GameLog::LogWarning(kNoSdkManager);
}

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float delay = SoundMaster::kNoDelay) {
    if (SoundMaster* sound = SoundMaster::Instance(); sound && clip) sound->PlayClip(delay, clip);
}

bool AutoContinue(const SlotControls* ctrl, bool playFreeSpinsAuto) {
    return (ctrl && ctrl->Auto()) || playFreeSpinsAuto;
}
}  // namespace

void SlotController::RunSlot() {
    // Ends whatever round or show this controller still has running, so two rounds never overlap.
    // A show stopped this way does not reach its completion.
    StopAllCoroutines();
    StartCoroutine(SpinRoundRoutine(false));
}

void SlotController::RunSlotEndLess() {
    StopAllCoroutines();
    GameLog::Log(kEndlessLog);
    StartCoroutine(SpinRoundRoutine(true));
}

void SlotController::StopEndless() {
    // StartReelsEndLess put the reels in motion without a stop and kept the drawn one in
    // spinTargets_; here each reel is told where to come to rest. Outside a spin the call does
    // nothing.
    if (!reelsSpin_) return;
    for (std::size_t i = 0; i < slotGroupsBeh.size() && i < spinTargets_.size(); ++i)
        if (SlotGroupBehavior* reel = slotGroupsBeh[i].Get()) reel->SetNextOrderPosition(spinTargets_[i]);
}

std::vector<bool> SlotController::HeldReels(std::size_t targetCount) const {
    std::vector<bool> held(targetCount, false);
    SlotControls* ctrl = controls.Get();
    HoldFeature* hold = ctrl ? ctrl->Hold() : nullptr;
    // The holds count only if the feature covers exactly as many reels as there are targets;
    // otherwise no reel is held. The result has targetCount entries in either case, so callers can
    // index it like the targets.
    if (!ctrl || !ctrl->UseHold() || !hold || static_cast<std::size_t>(hold->Length()) != targetCount) return held;
    const std::vector<bool>& holds = hold->GetHoldReels();
    for (std::size_t i = 0; i < targetCount && i < holds.size(); ++i) held[i] = holds[i];
    return held;
}

void SlotController::StartGroup(const std::vector<int>& targets, const std::vector<bool>& held,
                                std::function<void()> completion) {
    ParallelTween group;
    for (std::size_t i = 0; i < slotGroupsBeh.size() && i < targets.size(); ++i) {
        // A held reel is left out of the group, which then finishes without waiting for it.
        if (held[i]) continue;
        engine::Ref<SlotGroupBehavior> reel = slotGroupsBeh[i];
        const int target = targets[i];
        group.Add([this, reel, target](TweenCallback done) {
            // A reel that is gone when its turn comes reports done at once. Without that the group
            // would wait for it and the completion would not be called.
            if (!reel) {
                done();
                return;
            }
            // The random share of the rotation time is set in percent and passed as a fraction: 20
            // becomes 0.2.
            reel->StartSpin(mainRotateType, inRotType, outRotType, mainRotateTime,
                            static_cast<float>(mainRotateTimeRandomize) / 100.f, inRotTime, outRotTime, inRotAngle,
                            outRotAngle, target, std::move(done));
        });
    }
    group.Start(std::move(completion));
}

void SlotController::StartReels(std::function<void()> completion) {
    // A copy is needed, because the generator overwrites its array on every frame while the reels
    // are still turning. The resize gives each reel a target even without a generator.
    std::vector<int> targets = stopGenerator_ ? stopGenerator_->GetRandSymbols() : std::vector<int>{};
    targets.resize(slotGroupsBeh.size(), 0);
    // A forced set was validated against the strips at load; an empty one (none configured) keeps the draw.
    std::vector<int> forced;
    // A fixed win takes precedence, and its spin does not count towards the mega win. CheckMegaWin
    // stands before the test of megaWinCfg_, so its countdown also moves on when there is no
    // configuration to take stops from.
    if (CheckFixedWin())
        forced = megaWinCfg_->GetFixedWinData(PlayerData::I().SlotRotateCount());
    else if (CheckMegaWin() && megaWinCfg_)
        forced = megaWinCfg_->GetMegaWinData();
    if (forced.size() == targets.size()) targets = forced;
    spinTargets_ = targets;
    // Holds work on a copy, never on the forced-outcome arrays.
    const std::vector<bool> held = HeldReels(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (held[i]) targets[i] = slotGroupsBeh[i]->CurrOrderPosition();
    // Works out from the targets, before the reels start, whether a scatter will show on each
    // reel. Caster k looks at strip position target + k: with 20 symbols, target 19 and three
    // casters that is 19, 20 and 21, which Wrap folds back onto the strip.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SlotGroupBehavior* reel = slotGroupsBeh[i].Get();
        if (!reel) continue;
        reel->isScatterEnd = false;
        for (std::size_t k = 0; k < reel->rayCasters.size(); ++k) {
            if (reel->symbOrder.empty()) break;
            const int id = reel->symbOrder[static_cast<std::size_t>(
                SlotGroupBehavior::Wrap(targets[i] + static_cast<int>(k), static_cast<int>(reel->symbOrder.size())))];
            // Strip entries may lie outside the icon list and icons may lack a picture, so both
            // are tested before the name is read.
            if (id >= 0 && id < static_cast<int>(slotIcons.size()) &&
                slotIcons[static_cast<std::size_t>(id)].iconSprite &&
                slotIcons[static_cast<std::size_t>(id)].iconSprite->name == kScatterSpriteName)
                reel->isScatterEnd = true;
        }
    }
    StartGroup(targets, held, std::move(completion));
}

void SlotController::StartReelsEndLess(std::function<void()> completion) {
    std::vector<int> targets = stopGenerator_ ? stopGenerator_->GetRandSymbols() : std::vector<int>{};
    targets.resize(slotGroupsBeh.size(), 0);
    spinTargets_ = targets;
    const std::vector<bool> held = HeldReels(targets.size());
    // kNoTarget lets a reel turn until StopEndless names its stop. A held reel gets its current
    // position in both arrays, so the prediction log below reads what it really shows.
    std::vector<int> startTargets(targets.size(), SlotGroupBehavior::kNoTarget);
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (held[i]) startTargets[i] = targets[i] = slotGroupsBeh[i]->CurrOrderPosition();
    if (debugPredictSymbols) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            SlotGroupBehavior* reel = slotGroupsBeh[i].Get();
            if (!reel || reel->symbOrder.empty()) continue;
            GameLog::Log(kPredictLog, static_cast<int>(i));
            for (std::size_t k = 0; k < reel->rayCasters.size(); ++k) {
                const int id = reel->symbOrder[static_cast<std::size_t>(SlotGroupBehavior::Wrap(
                    targets[i] + static_cast<int>(k), static_cast<int>(reel->symbOrder.size())))];
                const bool known = id >= 0 && id < static_cast<int>(slotIcons.size());
                // The two branches differ in type, so the result is a temporary shared_ptr;
                // binding it to a const reference keeps it alive to the end of the loop body.
                const auto& sprite = known ? slotIcons[static_cast<std::size_t>(id)].iconSprite : nullptr;
                GameLog::Log(id, sprite ? sprite->name : std::string());
            }
        }
    }
    StartGroup(startTargets, held, std::move(completion));
}

engine::Routine SlotController::SpinRoundRoutine(bool endless) {
    // Shared between this coroutine and the completion given to the reels. If the coroutine is
    // stopped first, a late completion still writes to a living flag.
    auto stopped = std::make_shared<bool>(false);
    SlotControls* ctrl = controls.Get();
    ShowSpinLook(isFreeSpin_              ? SpinButtonBehavior::kFreeLook
                 : (ctrl && ctrl->Auto()) ? SpinButtonBehavior::kAutoLook
                                          : SpinButtonBehavior::kBusyLook);
    if (SpinHookService* sdk = SpinHookService::Current())
        sdk->OnSpinClick(false);
    else
        GameLog::LogWarning(kNoSdkManager);
    StartSpinEvent.Invoke();
    jackPotWinCoins_ = 0;
    // The bet is fixed here for the whole round, so a later change of the controls does not alter
    // what this spin pays. Free spins skip this and go on with the bet of the last paid spin.
    if (!isFreeSpin_ && ctrl) {
        spinBetLevel_ = ctrl->BetLevel();
        spinTotalBet_ = ctrl->TotalBet();
    }
    reelsSpin_ = true;
    if (ctrl && ctrl->Auto() && !isFreeSpin_) ctrl->SetAutoSpinsCounter(ctrl->AutoSpinsCounter() + 1);
    ++spinCount_;
    GameLog::Log(kSpinLog, spinCount_, kBetLevelLog, spinBetLevel_);
    freeGamesMessageShown_ = false;
    // Free spins leave the counter alone, so their wins add up in it.
    if (!isFreeSpin_)
        if (SlotPlayer* player = SlotPlayer::Instance()) player->SetWinCoinsCount(0);
    if (winController) winController->HideAllLines();
    if (SoundMaster* sound = SoundMaster::Instance()) sound->StopAllClip(false);
    engine::Ref<SlotController> self(this);
    // The completion may run after the controller is destroyed, hence the reference. The flag is
    // set in either case.
    auto done = [self, stopped] {
        if (self)
            if (SoundMaster* sound = SoundMaster::Instance(); sound && self->spinSound)
                sound->StopClips(self->spinSound);
        *stopped = true;
    };
    if (endless)
        StartReelsEndLess(done);
    else
        StartReels(done);

    while (!*stopped) co_await engine::WaitForSeconds(kSpinPollWait);
    co_await engine::WaitForSeconds(LevelConfig::ACC() ? kAccPollWait : kSpinPollWait);

    // Has to come before SearchWin, since it is what gives the casters the symbols of this spin.
    RaiseEndSpinEvent();
    BeginWinCalcEvent.Invoke();
    // Fetched again after the waits and the events, during which the object may have gone. The
    // shows below do the same after their waits.
    ctrl = controls.Get();
    WinController* win = winController.Get();
    bool lineWin = false;
    bool scatterWin = false;
    // Emptied before HasAnyWin fills it for this spin. The list has to stay intact afterwards, as
    // WinShowRoutine pays the jackpots from it.
    winJackPots_.clear();
    if (win) win->SearchWin();
    const bool anyWin = win && win->HasAnyWin(lineWin, scatterWin, winJackPots_);
    bool isWin = false;
    std::int64_t resultCoins = 0;
    bool hasFreeSpin = false;
    if (anyWin) {
        AnyWinEvent.Invoke();
        std::int64_t jackpots = 0;
        for (const auto& jp : winJackPots_)
            if (jp && jp->Amount() >= 1) jackpots = CoinMath::SaturatingAdd(jackpots, jp->Amount());
        // The multiplier may already stand at the 64-bit limit: every product and sum saturates.
        const std::int64_t multiplier = win->GetPayMultiplier();
        const double baseWin = static_cast<double>(CoinMath::SaturatingAdd(
            jackpots, CoinMath::SaturatingAdd(CoinMath::SaturatingMul(win->GetLineWinCoins(), multiplier),
                                              CoinMath::SaturatingMul(win->GetScatterWinCoins(), multiplier))));
        if (baseWin > 0) WinCoinsEvent.Invoke(baseWin);
        const int freeSpins = win->GetWinFreeSpins();
        if (freeSpins > 0) FreeSpinWinEvent.Invoke(freeSpins);
        const bool isDouble = DoubleWins();
        // The win level is judged without the bet level, but with the doubling. For a base win of
        // 590, bet level 2 and doubling on, it is taken from 1180, while the statistics record 590
        // * 4 = 2360.
        const float winLevel = GameConstants::GetWinLevel(CoinMath::ToInt64((isDouble ? 2 : 1) * baseWin), 0);
        const double betLevel = isDouble ? 2.0 * spinBetLevel_ : spinBetLevel_;
        const std::int64_t statisticCoins = CoinMath::ToInt64(baseWin * betLevel);
        SpinStatistics::Add(StatisticData(static_cast<double>(spinTotalBet_), static_cast<double>(statisticCoins),
                                          isFreeSpin_, win->GetWinLines(), win->scatterWin(), &winJackPots_));
        GameLog::Log(kWinLog, statisticCoins, betLevel, winLevel);
        // The handler enters the win state, whose show takes its first step before we go on.
        EndWinCalcEvent.Invoke(true);
        isWin = true;
        resultCoins = CoinMath::ToInt64(baseWin * spinBetLevel_);
        hasFreeSpin = freeSpins > 0;
    } else {
        GameLog::Log(kLossLog, spinCount_);
        SpinStatistics::Add(StatisticData(static_cast<double>(spinTotalBet_), isFreeSpin_));
        EndWinCalcEvent.Invoke(false);
    }
    ctrl = controls.Get();
    // Only a manual paid spin gets its button look back here; automatic and free spins keep the
    // one set at the start of the round.
    if (ctrl && !ctrl->Auto() && !isFreeSpin_) ShowSpinLook(SpinButtonBehavior::kSpinLook);
    EventCenter::Notify(GameEvents::kSpinResult, isWin, resultCoins, hasFreeSpin, scatterWin);
}

// ---- Shows

void SlotController::WinShow(std::function<void()> completion) {
    StartCoroutine(WinShowRoutine(std::move(completion)));
}

void SlotController::LooseShow(std::function<void(bool)> completion) {
    StartCoroutine(LoseShowRoutine(std::move(completion)));
}

void SlotController::FreeInputWinShow(std::function<void(bool)> completion) {
    StartCoroutine(FreeInputWinShowRoutine(std::move(completion)));
}

// A wait re-tests its condition once per frame from the next frame on, so the shows advance at
// most one step per frame.
engine::Routine SlotController::WinShowRoutine(std::function<void()> completion) {
    SlotControls* ctrl = controls.Get();
    WinController* win = winController.Get();
    SlotPlayer* player = SlotPlayer::Instance();
    // Read once at the start, so the whole show counts with the same doubling even if the feature
    // ends during one of the waits.
    const bool isDouble = DoubleWins();
    EventCenter::Notify(GameEvents::kWinShowBegin);
    co_await engine::WaitWhile(Collecting);

    AnyWinShowEvent.Invoke();
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);
    if (win) win->SetWinEffects(winLineFlashing == WinLineFlashing::All, winSymbolParticles);

    // Counted by index, with the size tested anew on each pass, because the coroutine is suspended
    // inside the loop and the list is a member that others can reach meanwhile.
    for (std::size_t i = 0; i < winJackPots_.size(); ++i) {
        co_await engine::WaitWhile(PopUpOpen);
        // A copy of the reference, which outlasts the waits and can be tested after them in case
        // the jackpot was destroyed.
        engine::Ref<JackPot> jp = winJackPots_[i];
        if (!jp || jp->Amount() < 1) continue;
        // Kept aside because the jackpot's count is set to 0 at the end of the pass. The counter
        // shows the running total, while the player's coins grow by this one amount.
        const std::int64_t amount = jp->Amount();
        jackPotWinCoins_ = CoinMath::SaturatingAdd(jackPotWinCoins_, amount);
        if (player) {
            player->SetWinCoinsCount(jackPotWinCoins_);
            player->AddCoins(static_cast<double>(amount));
        }
        jp->ShowWin();
        ctrl = controls.Get();
        // In automatic play and with free spins left the show is ended from here after the longer
        // wait; otherwise this routine waits the shorter time and does not end it.
        if (ctrl && (ctrl->FreeSpins() > 0 || ctrl->Auto())) {
            co_await engine::WaitForSeconds(kJackPotAutoTime);
            if (jp) jp->EndWinShow();
        } else {
            co_await engine::WaitForSeconds(kJackPotTime);
        }
        if (jp) jp->SetCount(0);
    }
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    ctrl = controls.Get();
    win = winController.Get();
    // Jackpots are not part of this sum, they were paid above. 90 coins after the multiplier, at
    // bet level 2 with doubling, pay 90 * 4 = 360, and the win level is taken from 180.
    const std::int64_t coins = win ? CoinMath::SaturatingMul(win->GetWinCoins(), win->GetPayMultiplier()) : 0;
    const float winLevel = GameConstants::GetWinLevel(CoinMath::SaturatingMul(isDouble ? 2 : 1, coins), 0);
    const double betLevel = isDouble ? 2.0 * spinBetLevel_ : spinBetLevel_;
    const std::int64_t winCoins = CoinMath::ToInt64(betLevel * static_cast<double>(coins));
    GameLog::Log(kWinLog, winCoins, betLevel, winLevel);
    // The counter already holds the jackpots (set as each was paid): add the line and scatter win once.
    if (player) player->AddWinCoins(winCoins);
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    win = winController.Get();
    const int freeSpinsWon = win ? win->GetWinFreeSpins() : 0;
    const int winLinesCount = win ? win->GetWinLinesCount() : 0;
    // A win of free spins or jackpots alone skips the coin sound, the notification and the waits
    // tied to them.
    if (winCoins >= 1) {
        co_await engine::WaitForSeconds(kWinCoinsWait);
        PlaySound(winCoinsSound);
        co_await engine::WaitWhile(PopUpOpen);
        EventCenter::Notify(GameEvents::kWinCoinsShown, winLevel, winCoins);
        co_await engine::WaitWhile(SlotBlockAnimating);
        co_await engine::WaitWhile(MiniGameRunning);
        co_await engine::WaitWhile(PopUpOpen);
    }

    const bool freeGamesEnded = NotifyFreeGamesEnd(controls.Get(), isFreeSpin_, freeGamesSpins_);
    if (freeGamesEnded) co_await engine::WaitWhile(SlotBlockAnimating);

    ctrl = controls.Get();
    if (freeSpinsWon > 0 && ctrl) {
        // The sound starts 1.5 seconds later if coins or a jackpot were paid in this show, and at
        // once if not.
        PlaySound(winFreeSpinSound,
                  (winCoins > 0 || jackPotWinCoins_ > 0) ? kFreeSpinSoundDelay : SoundMaster::kNoDelay);
        freeGamesSpins_ += freeSpinsWon;
        GameLog::Log(kFreeSpinsWonLog, freeSpinsWon);
        ctrl->SetFreeSpinsCount(ctrl->FreeSpins() + freeSpinsWon);
    }
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    ctrl = controls.Get();
    // Read after the new spins were added, so a paid spin that has just won free spins already
    // counts as having some.
    const bool autoFree = ctrl && ctrl->autoPlayFreeSpins && ctrl->FreeSpins() > 0;
    playFreeSpinsAuto_ = autoFree;
    // A free spin never announces new free games; it raises the end event once no automatic free
    // spin follows. After a paid spin the message depends on whether free spins will now play by
    // themselves.
    if (isFreeSpin_) {
        showFreeGamesMessage_ = false;
        if (!autoFree) EndFreeGamesEvent.Invoke();
    } else {
        showFreeGamesMessage_ = autoFree;
    }
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    win = winController.Get();
    if (const LineWin* scatter = win ? win->scatterWin() : nullptr; scatter && scatter->WinEvent()) {
        // Copied: the evaluator's records may be reset while the bonus game runs.
        const engine::UiEvent<> scatterEvent = *scatter->WinEvent();
        co_await engine::WaitForSeconds(kScatterBonusWait);
        // The bet level is handed over before the scatter event is raised, so that a bonus game
        // started by it finds the value in place.
        if (SlotEvents* events = SlotEvents::Instance(); events && controls)
            events->SetMiniGameBetLevel(controls->BetLevel());
        scatterEvent.Invoke();
        co_await engine::WaitWhile(MiniGameRunning);
        co_await engine::WaitWhile(PopUpOpen);
        co_await engine::WaitWhile(ScatterPanelOpen);
    }

    ctrl = controls.Get();
    // Progress grows with the number of winning lines and, if set, with the line bet: 2 per spin,
    // 3 lines and line bet 5 give 2 * 3 * 5 = 30. A win without lines adds 0.
    float progress = winSpinLevelProgress * static_cast<float>(winLinesCount);
    if (useLineBetProgressMultiplier && ctrl) progress *= static_cast<float>(ctrl->LineBet());
    if (player) player->AddLevelProgress(progress);
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    if (WinController* w = winController.Get()) w->StartLineEvents();
    co_await engine::WaitWhile(MiniGameRunning);
    co_await engine::WaitWhile(PopUpOpen);

    if (showFreeGamesMessage_) {
        // The window must stay up for the player even when the game runs accelerated.
        const bool acc = LevelConfig::ACC();
        // The setting is off only around the call that opens the window. Nothing suspends the
        // routine before it is restored, so no other frame runs with the changed value.
        if (acc) LevelConfig::SetACC(false);
        AuManager::PlaySound(kFreeGamesSound);
        if (GuiController* gui = GuiController::Instance())
            gui->ShowMessage(FreeGamesPUTemplate.Get(), kFreeGamesCaption, std::to_string(freeSpinsWon),
                             kFreeGamesShowTime, nullptr);
        if (acc) LevelConfig::SetACC(true);
        StartFreeGamesEvent.Invoke();
        co_await engine::WaitWhile(MiniGameRunning);
        const std::string description =
            FreeGamesPUTemplate ? FreeGamesPUTemplate->description : std::string(kFreeGamesDescription);
        // The text is captured by value, since the test is repeated over many frames. The wait
        // ends when no window with this description is found, or when there is no GuiController.
        auto windowOpen = [description] {
            GuiController* gui = GuiController::Instance();
            return gui && gui->GetPopUpWindowByDescription(description) != nullptr;
        };
        co_await engine::WaitWhile(windowOpen);
        // FreeInputWinShowRoutine passes this on to ShowWin and then clears it, so it holds for
        // one show.
        freeGamesMessageShown_ = true;
    }

    ctrl = controls.Get();
    // isFreeSpin_ still describes the spin just shown, so this branch marks the step from a paid
    // spin into a series of free games.
    if (!isFreeSpin_ && ctrl && ctrl->FreeSpins() > 0) {
        EventCenter::Notify(GameEvents::kFreeGamesBegin);
        if (player) player->SetWinCoinsCount(0);
        // Replaces the sum made above, so that spins of an earlier series do not count. Ten spins
        // won by a paid spin leave 10 here, and wins within the series are then added to it.
        freeGamesSpins_ = freeSpinsWon;
    }
    reelsSpin_ = false;
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayCurrentMusic();
    EventCenter::Notify(GameEvents::kWinShowEnd);
    ctrl = controls.Get();
    // A paid spin that leads into free games does not report its finish here, and neither does a
    // free spin that wins.
    if (!isFreeSpin_ && ctrl && ctrl->FreeSpins() < 1) SpinFinished(true);
    // The counter was raised when the spin started, so with a limit of 10 the tenth spin ends the
    // automatic mode. This comes before the completion, which thus finds the mode already reset.
    if (ctrl && ctrl->Auto() && ctrl->AutoSpinsCounter() >= ctrl->AutoSpinCount()) ctrl->ResetAutoSpinsMode();
    if (printStatistics) SpinStatistics::PrintStatistic(false);
    if (completion) completion();
    if (!freeGamesEnded) ValidateBetLevel();
}

engine::Routine SlotController::LoseShowRoutine(std::function<void(bool)> completion) {
    SlotControls* ctrl = controls.Get();
    PlaySound(looseSound);
    if (SlotPlayer* player = SlotPlayer::Instance()) player->AddLevelProgress(loseSpinLevelProgress);
    // Stored now and used after all the waits, when the completion is told whether to go on.
    playFreeSpinsAuto_ = ctrl && ctrl->autoPlayFreeSpins && ctrl->FreeSpins() > 0;
    // After a loss the spin counts as over before the waits begin; a win clears the flag only near
    // the end of its show.
    reelsSpin_ = false;
    if (SoundMaster* sound = SoundMaster::Instance()) sound->PlayCurrentMusic();
    co_await engine::WaitWhile(PopUpOpen);

    EventCenter::Notify(GameEvents::kWinShowBegin);
    co_await engine::WaitWhile(Collecting);

    const bool freeGamesEnded = NotifyFreeGamesEnd(controls.Get(), isFreeSpin_, freeGamesSpins_);
    if (freeGamesEnded) co_await engine::WaitWhile(SlotBlockAnimating);

    ctrl = controls.Get();
    // Has to precede AutoContinue below: once the last automatic spin has reset the mode, only
    // automatic free spins can still ask for another round.
    if (ctrl && ctrl->Auto() && ctrl->AutoSpinsCounter() >= ctrl->AutoSpinCount()) ctrl->ResetAutoSpinsMode();
    SpinFinished(false);
    if (!LevelConfig::ACC()) co_await engine::WaitForSeconds(kLossPause);

    if (printStatistics) SpinStatistics::PrintStatistic(true);
    ctrl = controls.Get();
    if (completion) completion(AutoContinue(ctrl, playFreeSpinsAuto_));
    if (!freeGamesEnded) ValidateBetLevel();
}

engine::Routine SlotController::FreeInputWinShowRoutine(std::function<void(bool)> completion) {
    auto showDone = std::make_shared<bool>(false);
    // The member gives SwitchSymbOrder access to the same flag, so it can end the wait when it
    // cancels the show whose callback would have set it.
    freeInputShowDone_ = showDone;
    if (WinController* win = winController.Get()) {
        win->ShowWin(freeGamesMessageShown_, winLineFlashing == WinLineFlashing::Sequenced, nullptr, nullptr, nullptr,
                     [showDone] { *showDone = true; });
    } else {
        *showDone = true;
    }
    freeGamesMessageShown_ = false;
    auto waiting = [showDone] { return !*showDone; };
    co_await engine::WaitWhile(waiting);
    // Cleared only if it is still this show's flag. A later show may have stored its own during
    // the wait, and dropping that one would cut it off from SwitchSymbOrder.
    if (freeInputShowDone_ == showDone) freeInputShowDone_.reset();
    // The controls are read after the wait, so a change of the automatic mode during the show
    // decides whether play goes on.
    SlotControls* ctrl = controls.Get();
    if (completion) completion(AutoContinue(ctrl, playFreeSpinsAuto_));
}
