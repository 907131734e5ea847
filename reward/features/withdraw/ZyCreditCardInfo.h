#pragma once
// The virtual credit card the reward server issued to the player; every member is shown as it
// comes. It lives in memory only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Reflect.h"

struct ZyCreditCardInfo {
    std::string amount;  // the balance
    std::string cardNumber;
    std::string cvc;
    std::string expiry;    // a date text
    std::string ppCardId;  // the payment provider's id, never shown

    ENGINE_FIELDS(amount, cardNumber, cvc, expiry, ppCardId)
};

struct CardExpiry {
    int year = 0;  // four digits
    int month = 0;
};

// Reads "MM/YY", "MM/YYYY", "YYYY-MM" and "YYYY-MM-DD"; none for anything else.
std::optional<CardExpiry> ParseCardExpiry(std::string_view text);
