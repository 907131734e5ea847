/*
 * Ties the game panel to the reward layer: its cash text, its entrance buttons and its guides.
 * Start and Update look for the panel until it exists, and its initialisation then runs
 * OnInitGame, which fills the node references that later methods test before use. Cash comes from
 * the adapter or PlayerData into shownCash, and Update animates towards PlayerData's figure
 * whenever the two differ. The spin hooks raise counters kept in PlayerData, and these, with the
 * guide steps stored beside them, decide what opens. Currency answers need only the login and the
 * table indexed in Awake, not the panel.
 */
#include "shell/sdk/SDKManager.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/data/LevelConfig.h"
#include "foundation/data/PlayerData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/events/GameEvents.h"
#include "foundation/panels/PanelManager.h"
#include "foundation/util/GameLog.h"
#include "reward/core/FrameConst.h"
#include "reward/core/SDKReport.h"
#include "reward/extensions/bonuspool/ZyBonusPoolEntrance.h"
#include "reward/extensions/christmas/ZyChristmasTaskEntrance.h"
#include "reward/extensions/core/UserScoreStore.h"
#include "reward/extensions/core/ZyExtendsEntrance.h"
#include "reward/extensions/dailybonus/ZyDailyBonusEntrance.h"
#include "reward/extensions/invite/ZyOldInvitedView.h"
#include "reward/extensions/mall/ZyCreditCardEntrance.h"
#include "reward/extensions/newcomer/ZyNewcomerWelfareEntrance.h"
#include "reward/features/rate/RateGuideModel.h"
#include "shell/GameUtil.h"
#include "shell/ViewManager.h"
#include "shell/blocks/BlockSlot.h"
#include "shell/sdk/SDKAdapter.h"

ENGINE_REGISTER_COMPONENT(SDKManager)

namespace {
std::string Upper(std::string text) {
    // std::toupper is undefined for negative values, so each char passes through unsigned char
    // first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// Indexes the table by country for RowOf. Keys are stored as written while lookups use upper-case
// codes, so a row is found only if its country is in upper case; of duplicate rows the last wins.
// Without a table the map stays empty and the defaults apply.
void SDKManager::Awake() {
    instance_.Reset(this);
    currencyByCountry.clear();
    if (!country_Currency) return;
    for (const t_country_currencyData& row : country_Currency->Rows) currencyByCountry[row.country] = row;
}

void SDKManager::Start() { BindGamePanel(); }

void SDKManager::BindGamePanel() {
    // The game page is not created for this: it comes with the loading page's answer.
    PanelModule::Ptr game = PanelManager::GetPanel(ViewManager::kGame);
    // Until a usable panel turns up this returns without setting the flag, so the next Update
    // tries again; once set, the flag keeps the init callback from being added a second time.
    if (gameBound_ || !game || game->IsEmpty()) return;
    gameBound_ = true;
    // The panel keeps the callback and may outlive this manager, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<SDKManager> self(this);
    game->OnInit([self](PanelModule& module, const PanelValue& param) {
        if (SDKManager* manager = self.Get()) manager->OnInitGame(module, param);
    });
    // A panel that has already initialised is bound here at once, with an empty parameter.
    if (game->inited()) OnInitGame(*game, PanelValue());
}

void SDKManager::OnDestroy() {
    EventCenter::Unregister(GameEvents::kDiamondFirstUpdate, this, &SDKManager::OnCashChanged);
    // Clears the shared instance only while it still points here, so destroying an older manager
    // does not drop a newer one that has since run Awake.
    if (instance_.Get() == this) instance_.Reset();
}

std::optional<std::string> SDKManager::LoggedInCountryCode() {
    const auto& login = FrameConst::loginInfo();
    if (!SDKAdapter::HasInit() || !login) return std::nullopt;
    return Upper(login->accountDto.countryCode);
}

bool SDKManager::AuditMode() { return SDKAdapter::AuditMode(); }

void SDKManager::OnInitGame(PanelModule& module, const PanelValue& /*initParam*/) {
    // Turns a missing or empty node into null, which makes every entrance optional: the references
    // below are simply unset and their blocks are skipped.
    auto nodeObject = [&module](std::string_view name) -> engine::GameObject* {
        UINode::Ptr node = module.Find(name);
        return node && !node->IsEmpty() ? node->gameObject.Get() : nullptr;
    };
    mDiamond.Reset(nodeObject(kCashNode));
    mGold.Reset(nodeObject(kGoldNode));
    mBonus.Reset(nodeObject(kBonusNode));
    mNewcomer.Reset(nodeObject(kNewcomerNode));
    dailyBonusEntrance.Reset(nodeObject(kDailyBonusNode));
    christmasEntrance.Reset(nodeObject(kChristmasNode));
    invitationAdEntrance.Reset(nodeObject(kOldInvitedNode));
    luckyDrawEntrance.Reset(nodeObject(kLuckyDrawNode));
    integralWallEntrance.Reset(nodeObject(kOfferWallNode));
    creditCardEntrance.Reset(nodeObject(kCreditCardNode));
    // Pressing any entrance first takes the guide mask away.
    auto hidesGuide = [&module](std::string_view name) {
        // The handler captures nothing, so it stays valid after the local lambdas and the module
        // reference are gone.
        UINode::Ptr node = module.Find(name);
        if (!node || node->IsEmpty()) return;
        node->OnClick([] {
            if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
        });
    };
    if (christmasEntrance) {
        if (auto* entrance = christmasEntrance->GetComponent<ZyChristmasTaskEntrance>()) entrance->FlushUI();
        hidesGuide(kChristmasNode);
    }
    if (dailyBonusEntrance) {
        if (auto* entrance = dailyBonusEntrance->GetComponent<ZyDailyBonusEntrance>()) entrance->FlushUI();
        hidesGuide(kDailyBonusNode);
    }
    if (invitationAdEntrance) {
        if (auto* entrance = invitationAdEntrance->GetComponent<ZyOldInvitedEntrance>()) entrance->FlushUI();
        hidesGuide(kOldInvitedNode);
    }
    if (mNewcomer) {
        if (auto* entrance = mNewcomer->GetComponent<ZyNewcomerWelfareEntrance>()) entrance->FlushUI();
        hidesGuide(kNewcomerNode);
    }
    if (luckyDrawEntrance) {
        // Switched off before the refresh, so an object without the entrance component stays
        // hidden.
        luckyDrawEntrance->SetActive(false);
        if (auto* entrance = luckyDrawEntrance->GetComponent<ZyExtendsEntrance>()) entrance->FlushUI();
        hidesGuide(kLuckyDrawNode);
    }
    if (integralWallEntrance) {
        if (auto* entrance = integralWallEntrance->GetComponent<ZyExtendsEntrance>()) entrance->FlushUI();
        hidesGuide(kOfferWallNode);
    }
    if (engine::GameObject* hidden = nodeObject(kHiddenNode)) hidden->SetActive(false);
    // This reading decides only what is shown during initialisation; the click handlers below ask
    // again when pressed, so a later change of status counts.
    const int balance = SDKAdapter::BalanceStatus();
    UINode::Ptr cashButton = module.Find(kCashButtonNode);
    const bool hasCashButton = cashButton && !cashButton->IsEmpty();
    if (balance == 0 && hasCashButton) cashButton->SetActive(false);
    // A negative adapter amount means there is none to show, and PlayerData's figure is used; zero
    // is a real amount. For example, -1 falls back, while 0 is displayed as 0.
    shownCash = SDKAdapter::CashAmount() >= 0 ? SDKAdapter::CashAmount() : PlayerData::I().Diamond();
    if (mBonus && SDKAdapter::HasInit()) {
        const float bonus = SDKAdapter::BonusAmount() >= 0 ? SDKAdapter::BonusAmount() : PlayerData::I().Bonus();
        if (auto* entrance = mBonus->GetComponent<ZyBonusPoolEntrance>()) {
            entrance->FlushUI();
            entrance->DiamondCurrencyUpdate(shownCash, bonus);
        }
    }
    if (UINode::Ptr icon = module.Find(kBonusIconNode); icon && !icon->IsEmpty()) {
        if (balance != 1) icon->SetActive(false);
        icon->OnClick([] { SDKAdapter::OpenBonusPool(); });
    }
    if (mGold) {
        // Find needs no check here, because mGold is set only when this same node was found and
        // not empty.
        module.Find(kGoldNode)->OnClick([] {
            if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
            if (SDKAdapter::BalanceStatus() == 1) SDKAdapter::Withdraw(SDKAdapter::kCurrencyMallIndex);
        });
    }
    if (hasCashButton) {
        cashButton->OnClick([] {
            if (GameUtil* util = GameUtil::Instance()) util->HideGuideMask();
            if (SDKAdapter::BalanceStatus() == 1) SDKAdapter::Withdraw(SDKAdapter::kPointsMallIndex);
        });
    }
    if (creditCardEntrance) {
        if (SDKAdapter::HasInit())
            if (auto* entrance = creditCardEntrance->GetComponent<ZyCreditCardEntrance>()) entrance->FlushUI();
        hidesGuide(kCreditCardNode);
    }
    // Unregistering first keeps a repeated initialisation from leaving two registrations of the
    // same handler.
    EventCenter::Unregister(GameEvents::kDiamondFirstUpdate, this, &SDKManager::OnCashChanged);
    EventCenter::Register(GameEvents::kDiamondFirstUpdate, this, &SDKManager::OnCashChanged);
    ShowCash(shownCash);
    if (GameUtil* util = GameUtil::Instance()) {
        util->Delay(kStartupBoxesDelay, [] {
            SDKAdapter::OpenSignInView();
            SDKAdapter::OpenOfflineBox();
        });
    }
    // Comes after the credit-card entrance has been refreshed, since it acts only when that
    // entrance is shown.
    ShowCreditStart();
    // The cash guide: once, on the cash button, when the account's cash actions are on and the
    // credit card does not take its place.
    PlayerData& player = PlayerData::I();
    // USD accounts are left out here; OnSpinFinish gives them the cash guide at their eighth
    // finished spin instead.
    if (player.DiamondGuide() == 0 && !Shown(creditCardEntrance) && mDiamond && !SDKAdapter::IsUSD() && balance == 1 &&
        hasCashButton) {
        ShowGuide(cashButton->gameObject.Get(), kCashGuide);
        player.SetDiamondGuide(1);
    }
}

// The event serves only as a signal: its amount is ignored and the adapter is asked for the
// current one. The text changes at once, and shownCash becomes the starting point if Update then
// finds a different target.
void SDKManager::OnCashChanged(double /*amount*/) {
    shownCash = SDKAdapter::CashAmount();
    ShowCash(shownCash);
}

// Writes the text only and leaves shownCash alone, so the tween can draw in-between values without
// disturbing the comparison in Update.
void SDKManager::ShowCash(float amount) {
    if (!mDiamond) return;
    if (auto* text = mDiamond->GetComponent<engine::Text>()) text->SetText(SDKAdapter::GetCurrencyString(amount));
}

void SDKManager::Update() {
    BindGamePanel();
    const float target = PlayerData::I().Diamond();
    // Exact float comparison works because shownCash is later assigned this very target,
    // unchanged.
    if (shownCash == target) return;
    engine::Ref<SDKManager> self(this);
    // The tween outlives this call, so its getter and setter share one heap value. Going from 2 to
    // 5, the linear 1.5 second run shows about 3.5 after 0.75 seconds.
    auto shown = std::make_shared<float>(shownCash);
    engine::Tweens::To([shown] { return *shown; },
                       [self, shown](float value) {
                           *shown = value;
                           if (SDKManager* manager = self.Get()) manager->ShowCash(value);
                       },
                       target, kCashTweenSeconds)
        .SetEase(engine::Ease::Linear);
    // Set to the end value immediately, while the text is still moving; otherwise every following
    // frame would see a difference and start another tween.
    shownCash = target;
}

void SDKManager::ShowGuide(engine::GameObject* target, std::string_view name) {
    if (!target) return;  // a game panel without that node: no mask
    if (GameUtil* util = GameUtil::Instance())
        util->ShowGuideMask(target, name, 0.f);
    else
        GameLog::LogWarning(kNoGuideMask, name);
}

void SDKManager::CloseCollection() {
    PanelModule::Ptr collection = PanelManager::GetPanel(ViewManager::kCollection);
    if (collection && !collection->IsEmpty() && collection->activeSelf()) PanelManager::ClosePanel(collection);
}

int SDKManager::SpinClickCount() const { return PlayerData::I().EliCount(); }

int SDKManager::SpinFinishCount() const { return PlayerData::I().MergeCount(); }

void SDKManager::OnStartGame() { SDKAdapter::TrackGameIn(LevelConfig::currentLevel()); }

// The pointer leads into currencyByCountry and holds only until Awake clears the map or the
// manager goes away. Null means the country is not listed.
const t_country_currencyData* SDKManager::RowOf(const std::string& countryCode) const {
    auto found = currencyByCountry.find(countryCode);
    return found == currencyByCountry.end() ? nullptr : &found->second;
}

std::string SDKManager::GetCountryCode() const {
    if (auto code = LoggedInCountryCode()) return Upper(*code);
    return std::string(kDefaultCountryCode);
}

// With rate 1, 12346 coins give 1.2346, scaled to 1234.6, rounded to 1235 and returned as 1.235. A
// tie goes to the even neighbour: 625 coins give 0.0625, so 62.5 becomes 62 and the result is
// 0.062. Converting gold to float is exact only up to 16777216; larger counts may lose their
// lowest digits.
float SDKManager::CoinsToCash(std::int64_t gold, std::int32_t exchangeRate) {
    float cash = static_cast<float>(gold) / kCoinsPerCash;
    cash *= static_cast<float>(exchangeRate);
    // Rounded as a double, to even on a tie, like the platform's three-digit rounding.
    const double scaled = std::nearbyint(static_cast<double>(cash) * 1000.0);
    return static_cast<float>(scaled / 1000.0);
}

float SDKManager::GetCurrency(std::int64_t gold) const {
    std::int32_t rate = 1;
    if (auto code = LoggedInCountryCode()) {
        if (const t_country_currencyData* row = RowOf(Upper(*code))) rate = row->exchange_rate;
    }
    return CoinsToCash(gold, rate);
}

std::string SDKManager::GetCurrencySymbol() const {
    if (AuditMode()) return std::string(kAuditCurrencySymbol);
    if (auto code = LoggedInCountryCode()) {
        if (const t_country_currencyData* row = RowOf(Upper(*code))) return row->symbol;
    }
    return std::string(kDefaultCurrencySymbol);
}

// Depends on the account's country alone; neither audit mode nor the currency table is consulted.
// A login with "id" is raised to "ID" and gets the whole-amount format.
std::string SDKManager::GetCurrencyFmt() const {
    if (auto code = LoggedInCountryCode()) {
        const std::string upper = Upper(*code);
        if (upper == kWholeAmountCountry || upper == kWholeAmountCountry2) return std::string(kWholeAmountFmt);
    }
    return std::string(kDefaultCurrencyFmt);
}

void SDKManager::OnSpinClick(bool tutorial) {
    if (tutorial) return;
    PlayerData& player = PlayerData::I();
    const std::int32_t count = player.EliCount() + 1;
    player.SetEliCount(count);
    // The comparison is strict, so the eighth started spin opens nothing and the ninth is the
    // first to open both boxes.
    if (count > kBoxesAfterSpins) {
        SDKAdapter::OpenBubbleBox();
        SDKAdapter::OpenFloatBox();
    }
    SDKAdapter::TrackKeyEvent({std::to_string(count)});
    for (const auto& [milestone, slot] : kMilestones) {
        if (count != milestone) continue;
        // The slot is expressed by the list's length: the milestone goes last and the places
        // before it stay empty. The tenth spin sends {"10"} above, then {"", "", "10"} here. Slots
        // must be at least 1, as back() on an empty vector is undefined.
        std::vector<std::string> values(static_cast<std::size_t>(slot));
        values.back() = std::to_string(milestone);
        SDKAdapter::TrackKeyEvent(values);
    }
}

// Steps are matched by equality in one else-if chain, so a finished spin triggers at most one, and
// a step whose conditions fail at its spin is not retried later. All steps after the first need a
// stored guide value above 0, which the first step sets.
void SDKManager::OnSpinFinish(bool /*win*/) {
    PlayerData& player = PlayerData::I();
    const std::int32_t n = player.MergeCount() + 1;
    player.SetMergeCount(n);
    const bool guided = player.Guide() > 0;
    if (n == kGuideGoldSpin && player.Guide() == 0 && SDKAdapter::BalanceStatus() == 1) {
        ShowGuide(mGold.Get(), kGoldGuide);
        player.SetGuide(1);
        CloseCollection();
    } else if (n == kGuideNewcomerSpin && guided) {
        SDKAdapter::OpenNewcomer();
        player.SetGuide(2);
        CloseCollection();
    } else if (n == kGuideOldInvitedSpin && guided) {
        // Refreshed first, so that the visibility test below sees the entrance's current state.
        if (invitationAdEntrance)
            if (auto* entrance = invitationAdEntrance->GetComponent<ZyOldInvitedEntrance>()) entrance->FlushUI();
        if (Shown(invitationAdEntrance)) {
            ShowGuide(invitationAdEntrance.Get(), kOldInvitedGuide);
            CloseCollection();
        }
        // The step is recorded even when the entrance was hidden and no mask appeared; the
        // Christmas and offer-wall steps do the same.
        player.SetGuide(3);
    } else if (n == kGuideCashSpin && guided && mDiamond && SDKAdapter::IsUSD() && SDKAdapter::BalanceStatus() == 1) {
        // mDiamond is the text inside the cash button, so the mask goes on its parent, or on the
        // text itself if it has none. Unlike its neighbours, this step leaves the stored guide
        // value unchanged.
        ShowGuide(mDiamond->transform()->parent() ? mDiamond->transform()->parent()->gameObject() : mDiamond.Get(),
                  kCashGuide);
        CloseCollection();
    } else if (n == kGuideChristmasSpin && guided) {
        if (Shown(christmasEntrance)) {
            ShowGuide(christmasEntrance.Get(), kChristmasGuide);
            CloseCollection();
        }
        player.SetGuide(4);
    } else if (n == kGuideOfferWallSpin && guided) {
        if (Shown(integralWallEntrance)) {
            ShowGuide(integralWallEntrance.Get(), kOfferWallGuide);
            CloseCollection();
        }
        player.SetGuide(5);
    } else if (n == kGuideRateSpin && guided) {
        RateGuideModel::OpenRateGuide();
        player.SetGuide(6);
    }
    // From here on the calls run for every finished spin, whether or not a guide was shown.
    SDKAdapter::TrackGamePass(LevelConfig::currentLevel());
    SDKAdapter::AddNewcomer();
    SDKAdapter::AddChristmas();
    SDKAdapter::GamePass();
}

// Uses the state in the hierarchy, so an entrance under an inactive parent counts as hidden.
bool SDKManager::Shown(const engine::Ref<engine::GameObject>& entrance) {
    return entrance && entrance->activeInHierarchy();
}

void SDKManager::GuideNewcomer() {
    if (Shown(mNewcomer)) ShowGuide(mNewcomer.Get(), kNewcomerGuide);
}

void SDKManager::GuideDailyBonus() {
    if (Shown(dailyBonusEntrance)) ShowGuide(dailyBonusEntrance.Get(), kDailyBonusGuide);
}

// CreditGuide moves from 0 to 1 here and from 1 to 2 in GuideCreditCard, so a stored 1 already
// keeps the gift from opening again.
void SDKManager::ShowCreditStart() {
    PlayerData& player = PlayerData::I();
    if (!Shown(creditCardEntrance) || player.CreditGuide() != 0) return;
    engine::Ref<SDKManager> self(this);
    // Installed before the gift opens, so the action is in place for whatever follows. It sits in
    // a shared model that can outlive this manager, hence the checked Ref.
    ZyCreaditCardEntranceModle::Instance().ZyCreaditCardEntranceGuide = [self] {
        if (SDKManager* manager = self.Get()) manager->GuideCreditCard();
    };
    player.SetCreditGuide(1);
    if (auto* entrance = creditCardEntrance->GetComponent<ZyCreditCardEntrance>()) entrance->OpenCreditCardGift();
}

void SDKManager::GuideCreditCard() {
    PlayerData& player = PlayerData::I();
    if (!creditCardEntrance || player.CreditGuide() == 2) return;
    ShowGuide(creditCardEntrance.Get(), kCreditCardGuide);
    player.SetCreditGuide(2);
}

void SDKManager::GuideBonus() {
    if (!mBonus) return;
    auto open = [](std::string_view name) {
        PanelModule::Ptr panel = PanelManager::GetPanel(name);
        return panel && !panel->IsEmpty() && panel->activeSelf();
    };
    // Only remembers the request while either win panel is active; ReGuideBonus shows the guide
    // later.
    if (open(BlockSlot::kWinHuge) || open(BlockSlot::kWinMega)) {
        bonusGuidePending = true;
        return;
    }
    ShowGuide(mBonus.Get(), kBonusGuide);
}

// Strictly more than three finished spins, so the fourth is the first to qualify.
bool SDKManager::WinShowBouble() const { return PlayerData::I().MergeCount() > kBubbleAfterSpins; }

void SDKManager::ReGuideBonus() {
    if (!mBonus || !bonusGuidePending) return;
    // Cleared before showing, so one held-back request gives one guide and further calls do
    // nothing until GuideBonus sets it again.
    bonusGuidePending = false;
    if (GameUtil* util = GameUtil::Instance())
        util->ShowGuideMask(mBonus.Get(), kBonusGuide, 0.f);
    else
        GameLog::LogWarning(kNoGuideMask);
}
