#include "shell/sdk/SDKManager.h"

#include <cctype>
#include <cmath>

#include "foundation/data/PlayerData.h"
#include "foundation/util/GameLog.h"
#include "shell/GameUtil.h"

ENGINE_REGISTER_COMPONENT(SDKManager)

namespace {
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void SDKManager::Awake() {
    instance_.Reset(this);
    currencyByCountry.clear();
    if (!country_Currency) return;
    for (const t_country_currencyData& row : country_Currency->Rows) currencyByCountry[row.country] = row;
}

void SDKManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

std::optional<std::string> SDKManager::LoggedInCountryCode() { return std::nullopt; }

bool SDKManager::AuditMode() { return !LoggedInCountryCode().has_value(); }

const t_country_currencyData* SDKManager::RowOf(const std::string& countryCode) const {
    auto found = currencyByCountry.find(countryCode);
    return found == currencyByCountry.end() ? nullptr : &found->second;
}

std::string SDKManager::GetCountryCode() const {
    if (auto code = LoggedInCountryCode()) return Upper(*code);
    return std::string(kDefaultCountryCode);
}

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

std::string SDKManager::GetCurrencyFmt() const {
    if (auto code = LoggedInCountryCode()) {
        const std::string upper = Upper(*code);
        if (upper == kWholeAmountCountry || upper == kWholeAmountCountry2) return std::string(kWholeAmountFmt);
    }
    return std::string(kDefaultCurrencyFmt);
}

void SDKManager::OnSpinClick(bool tutorial) {
    if (!tutorial) ++spinClickCount_;
}

void SDKManager::OnSpinFinish(bool /*win*/) { ++spinFinishCount_; }

bool SDKManager::WinShowBouble() const { return PlayerData::I().MergeCount() > kBubbleAfterSpins; }

void SDKManager::ReGuideBonus() {
    if (!mBonus || !bonusGuidePending) return;
    bonusGuidePending = false;
    if (GameUtil* util = GameUtil::Instance())
        util->ShowGuideMask(mBonus.Get(), kBonusGuide, 0.f);
    else
        GameLog::LogWarning(kNoGuideMask);
}
