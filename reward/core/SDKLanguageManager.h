#pragma once
// The reward layer's localisation object. It identifies the player's market by a country code,
// keeps it in the preference store, follows the game's language when told, and gives the texts
// of the language table in the market's column.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Device.h"
#include "foundation/locale/ECountryCode.h"
#include "foundation/locale/LanguageSink.h"
#include "reward/core/QoCountry.h"
#include "reward/core/QoLanguages.h"

class SDKLanguageManager : public LanguageSink {
public:
    // Preference key of the chosen country (an int).
    static constexpr std::string_view kLanguagesSaveKey = "languages_save_key";
    // Code text before any country is chosen.
    static constexpr std::string_view kFirstCountryCodeText = "NONE";
    static constexpr std::string_view kChangeLog = "SDKLanguageManager: country ";

    // The instance, created on first use: the saved country, else the one of the device's
    // system language.
    static SDKLanguageManager& Ins();

    // Makes code the current country, saves it and logs it.
    void ChangeLanguages(std::int32_t code) override;
    // The country of a system language; languages without a market of their own keep the current
    // country. Saves only when isSave.
    void ChangeLanguages(engine::SystemLanguage language, bool isSave);

    // The key's text in the current country's column; empty when the tables are missing, the key
    // is unknown or its cell is empty (no fall-back to English).
    std::string GetTextByKey(std::string_view key) const;

    ECountryCode GetCountryCode() const { return currentCountry; }
    const std::string& CurrentCountryCodeText() const { return currentCountryCode; }
    bool IsThai() const { return currentCountry == ECountryCode::TH; }

private:
    SDKLanguageManager();
    void Save();
    void LoadTables();

    std::string currentCountryCode{kFirstCountryCodeText};
    ECountryCode currentCountry = ECountryCode::NONE;
    bool loaded = false;
    std::shared_ptr<QoLanguages> languages;
    std::shared_ptr<QoCountry> countries;
    std::map<std::string, QoLanguagesData, std::less<>> keyMap;
};
