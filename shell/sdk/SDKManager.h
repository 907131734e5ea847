#pragma once
// The game screen's hook behaviour towards the reward layer. This part answers the currency and
// country questions of the game's formatting and localisation from the logged-in account and the
// country-to-currency table; without a login it gives the default answers.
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

    // Spin hooks of the slot machine: the start of every round (tutorial spins aside) and the end
    // of its show. They count the spins; the reward layer's boxes, guides and key events come with
    // the shell.
    void OnSpinClick(bool tutorial) override;
    void OnSpinFinish(bool win) override;
    int SpinClickCount() const { return spinClickCount_; }
    int SpinFinishCount() const { return spinFinishCount_; }

    // The mega-win panel offers its cash bubble only after the first few finished spins.
    static constexpr std::int32_t kBubbleAfterSpins = 3;
    static constexpr std::string_view kNoGuideMask = "SDKManager: no guide mask; bonus guide skipped";
    // The guide mask's name of the bonus-pool guide.
    static constexpr std::string_view kBonusGuide = "GuideBonus";
    bool WinShowBouble() const;
    // A win panel closed: the bonus guide held back while it was up is shown now.
    void ReGuideBonus();
    // The bonus-pool entrance of the game panel (optional).
    engine::Ref<engine::GameObject> mBonus;
    // The bonus guide waits for a win panel to close.
    bool bonusGuidePending = false;

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<t_country_currency> country_Currency;  // set in the scene
    ENGINE_FIELDS(country_Currency)

private:
    // The account's country code (upper case) while the reward layer reports a completed login.
    // Nothing logs in until the game-side adapter of the reward layer exists.
    static std::optional<std::string> LoggedInCountryCode();
    // Review mode: no login information, or a balance mode other than cash.
    static bool AuditMode();
    const t_country_currencyData* RowOf(const std::string& countryCode) const;

    static inline engine::Ref<SDKManager> instance_;
    int spinClickCount_ = 0;
    int spinFinishCount_ = 0;
    std::map<std::string, t_country_currencyData, std::less<>> currencyByCountry;
};
