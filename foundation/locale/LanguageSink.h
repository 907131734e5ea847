#pragma once
// The reward layer follows the game's language: the locale manager tells it the country of every
// language it selects.
#include <cstdint>

#include "foundation/util/ServiceSlot.h"

class LanguageSink {
public:
    virtual ~LanguageSink() = default;

    // code is an ECountryCode value.
    virtual void ChangeLanguages(std::int32_t code) = 0;

    // The registered live sink, or null.
    static LanguageSink* Current() { return ServiceSlot<LanguageSink>::Get(); }
};
