#pragma once
// Where the game's cash texts and country pictures get the player's country and currency. The
// reward layer's manager answers; without one the callers show their placeholders.
#include <cstdint>
#include <string>

#include "foundation/util/ServiceSlot.h"

class CurrencySource {
public:
    virtual ~CurrencySource() = default;

    // The player's country code in upper case.
    virtual std::string GetCountryCode() const = 0;
    // Coins as local cash.
    virtual float GetCurrency(std::int64_t gold) const = 0;
    virtual std::string GetCurrencySymbol() const = 0;
    // Number format of cash amounts.
    virtual std::string GetCurrencyFmt() const = 0;

    // The registered live source, or null.
    static CurrencySource* Current() { return ServiceSlot<CurrencySource>::Get(); }
};
