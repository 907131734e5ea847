#pragma once
// The game screen's hook behaviour towards the reward layer: it binds the cash display and the
// reward entrances of the game panel, animates cash changes, answers the currency and country
// questions of the game's formatting from the logged-in account and the country-to-currency table
// (defaults without a login), and takes the slot machine's spin hooks, which count spins, open the
// reward boxes and the numbered feature guides.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Reflect.h"
#include "foundation/locale/CurrencySource.h"
#include "foundation/panels/PanelModule.h"
#include "foundation/panels/PanelValue.h"
#include "foundation/locale/t_country_currency.h"
#include "slot/core/MachineServices.h"

class SDKManager : public engine::Behaviour, public CurrencySource, public SpinHookService {
    ENGINE_COMPONENT(SDKManager, engine::Behaviour)
public:
    static constexpr std::string_view kDefaultCountryCode = "US";
    static constexpr std::string_view kDefaultCurrencySymbol = "$";
    // Symbol shown while the reward layer runs in its review (audit) mode.
    static constexpr std::string_view kAuditCurrencySymbol = "";
    static constexpr std::string_view kDefaultCurrencyFmt = "0.00";
    // Countries whose currencies have no small units: whole amounts. The first is the country the
    // adapter moves an account to.
    static constexpr std::string_view kWholeAmountCountry = "ID";
    static constexpr std::string_view kWholeAmountCountry2 = "VN";
    static constexpr std::string_view kWholeAmountFmt = "0";
    // Game coins per unit of cash before the exchange rate.
    static constexpr float kCoinsPerCash = 10000.f;

    // The live manager, or null before one is created (and after it is destroyed).
    static SDKManager* Instance() { return instance_.Get(); }

    // The logged-in account's country code in upper case; the default code otherwise.
    std::string GetCountryCode() const override;
    // Coins as local cash: coins / 10000 times the account country's exchange rate (1 when not
    // logged in or not listed), in single precision, rounded to 0.001 with ties to even.
    float GetCurrency(std::int64_t gold) const override;
    // The audit-mode symbol while in review mode; the account country's symbol when listed; the
    // default symbol otherwise.
    std::string GetCurrencySymbol() const override;
    // Number format of cash amounts.
    std::string GetCurrencyFmt() const override;

    // The conversion itself (single precision, ties-to-even rounding to three decimals).
    static float CoinsToCash(std::int64_t gold, std::int32_t exchangeRate);

    // Spin hooks of the slot machine: the start of every round (tutorial spins aside: nothing) and
    // the end of its show.
    void OnSpinClick(bool tutorial) override;
    void OnSpinFinish(bool win) override;
    // Started and finished spins counted so far (the player data's counters).
    int SpinClickCount() const;
    int SpinFinishCount() const;
    void OnStartGame();
    // The game panel initialises: displays and entrances bound, cash shown, guides started.
    void OnInitGame(PanelModule& module, const PanelValue& initParam);

    // Node names of the game panel.
    static constexpr std::string_view kGoldNode = "Gold";
    static constexpr std::string_view kCashButtonNode = "BtnCash";
    static constexpr std::string_view kCashNode = "BtnCash/Cash";
    static constexpr std::string_view kBonusNode = "BtnBonus";
    static constexpr std::string_view kBonusIconNode = "BonusIcon";
    static constexpr std::string_view kNewcomerNode = "BtnNewcomer";
    static constexpr std::string_view kDailyBonusNode = "BtnDailyBonus";
    static constexpr std::string_view kChristmasNode = "BtnChristmas";
    static constexpr std::string_view kOldInvitedNode = "BtnOldInvited";
    static constexpr std::string_view kLuckyDrawNode = "BtnLuckyDraw";
    static constexpr std::string_view kOfferWallNode = "BtnOfferWall";
    static constexpr std::string_view kCreditCardNode = "BtnCreditCard";
    // An entrance the game panel keeps hidden.
    static constexpr std::string_view kHiddenNode = "BtnFriendsPrize";
    // Guide names of the guide mask.
    static constexpr std::string_view kGoldGuide = "GuideGold";
    static constexpr std::string_view kCashGuide = "GuideCash";
    static constexpr std::string_view kNewcomerGuide = "GuideNewcomer";
    static constexpr std::string_view kDailyBonusGuide = "GuideDailyBonus";
    static constexpr std::string_view kOldInvitedGuide = "GuideOldInvited";
    static constexpr std::string_view kChristmasGuide = "GuideChristmas";
    static constexpr std::string_view kOfferWallGuide = "GuideOfferWall";
    static constexpr std::string_view kCreditCardGuide = "GuideCreditCard";
    // From this started spin on, every spin offers the bubble and float boxes.
    static constexpr std::int32_t kBoxesAfterSpins = 8;
    // Started-spin milestones reported in their own key-event slot (1-based).
    static constexpr std::int32_t kMilestones[3][2] = {{5, 2}, {10, 3}, {20, 4}};
    // Seconds after the game panel's initialisation before sign-in and the offline box.
    static constexpr float kStartupBoxesDelay = 3.f;
    static constexpr float kCashTweenSeconds = 1.5f;
    // Finished spins of the numbered guides.
    static constexpr std::int32_t kGuideGoldSpin = 1;
    static constexpr std::int32_t kGuideNewcomerSpin = 3;
    static constexpr std::int32_t kGuideOldInvitedSpin = 5;
    static constexpr std::int32_t kGuideCashSpin = 8;
    static constexpr std::int32_t kGuideChristmasSpin = 10;
    static constexpr std::int32_t kGuideOfferWallSpin = 15;
    static constexpr std::int32_t kGuideRateSpin = 35;
    // The cash amount now on the cash display.
    float shownCash = 0.f;
    engine::Ref<engine::GameObject> mGold;
    engine::Ref<engine::GameObject> mDiamond;
    engine::Ref<engine::GameObject> mNewcomer;
    engine::Ref<engine::GameObject> dailyBonusEntrance;
    engine::Ref<engine::GameObject> christmasEntrance;
    engine::Ref<engine::GameObject> invitationAdEntrance;
    engine::Ref<engine::GameObject> luckyDrawEntrance;
    engine::Ref<engine::GameObject> integralWallEntrance;
    engine::Ref<engine::GameObject> creditCardEntrance;

    // The mega-win panel offers its cash bubble only after the first few finished spins.
    static constexpr std::int32_t kBubbleAfterSpins = 3;
    static constexpr std::string_view kNoGuideMask = "SDKManager: no guide mask; bonus guide skipped";
    // The guide mask's name of the bonus-pool guide.
    static constexpr std::string_view kBonusGuide = "GuideBonus";
    bool WinShowBouble() const;
    // The first positive bonus: the guide goes on the bonus-pool entrance, or waits while a big win
    // panel is up.
    void GuideBonus();
    // The newcomer-welfare view closed: the guide goes on its entrance when that is shown.
    void GuideNewcomer();
    void GuideDailyBonus();
    // The credit-card entrance is up and its guide not yet given: its gift opens, and the card
    // model's guide action then brings the guide.
    void ShowCreditStart();
    void GuideCreditCard();
    // A win panel closed: the bonus guide held back while it was up is shown now.
    void ReGuideBonus();
    // The bonus-pool entrance of the game panel (optional).
    engine::Ref<engine::GameObject> mBonus;
    // The bonus guide waits for a win panel to close.
    bool bonusGuidePending = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<t_country_currency> country_Currency;  // set in the scene
    ENGINE_FIELDS(country_Currency)

private:
    // The account's country code (upper case) once the reward layer has logged in.
    static std::optional<std::string> LoggedInCountryCode();
    // Review mode: no login information, or a balance mode other than cash.
    static bool AuditMode();
    const t_country_currencyData* RowOf(const std::string& countryCode) const;

    void BindGamePanel();
    void ShowGuide(engine::GameObject* target, std::string_view name);
    // The entrance exists and is shown.
    static bool Shown(const engine::Ref<engine::GameObject>& entrance);
    void ShowCash(float amount);
    void OnCashChanged(double amount);
    static void CloseCollection();

    static inline engine::Ref<SDKManager> instance_;
    bool gameBound_ = false;
    std::map<std::string, t_country_currencyData, std::less<>> currencyByCountry;
};
