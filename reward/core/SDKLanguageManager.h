#pragma once
// The reward layer's localisation object. It identifies the player's market by a country code,
// keeps it in the preference store, follows the game's language when told, and gives the texts
// of the language table in the market's column. Malay and Filipino markets are told apart by the
// host's language-and-country answer; Thai texts also take the Thai font.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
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
    // The languages of a country the country table has no row for.
    static constexpr std::string_view kDefaultLanguagesText = "english";
    static constexpr std::string_view kThaiFontPath = "reward/fonts/ThaiFont";
    static constexpr std::string_view kDefaultFontName = "Arial";
    // Compared with the host's language-and-country answer.
    static constexpr std::string_view kMalayLanguageCode = "ms";
    static constexpr std::string_view kPhilippinesCountryCode = "PH";
    static constexpr char kAnswerSeparator = '-';
    static constexpr std::string_view kChangeLog = "SDKLanguageManager: country ";
    static constexpr std::string_view kAnswerLog = "SDKLanguageManager: host language and country ";

    // The instance, created on first use: the saved country, else the one of the device's
    // system language. Engine::Reset drops it (a restart, for tests).
    static SDKLanguageManager& Ins();

    // Makes code the current country, saves it and logs it.
    void ChangeLanguages(std::int32_t code) override;
    // The country of a system language; for a language without a market of its own the current
    // country stays and the host is asked for the device's language and country. Saves only when
    // isSave.
    void ChangeLanguages(engine::SystemLanguage language, bool isSave);
    // The host's answer (language, '-', country): Malay is MY, the Philippines PH, anything else
    // NONE. Changes the current country only: nothing is saved.
    void OnLanguagesAndCountry(const std::string& answer);

    // The key's text in the current country's column; empty when the tables are missing, the key
    // is unknown or its cell is empty (no fall-back to English).
    std::string GetTextByKey(std::string_view key) const;
    // The languages of the current country in the country table, else kDefaultLanguagesText.
    std::string GetLanguages() const;

    ECountryCode GetCountryCode() const { return currentCountry; }
    const std::string& CurrentCountryCodeText() const { return currentCountryCode; }
    bool IsThai() const { return currentCountry == ECountryCode::TH; }

    const std::shared_ptr<engine::Font>& ThaiFont() const { return thaiFont; }
    const std::shared_ptr<engine::Font>& DefaultFont() const { return defaultFont; }
    // Kept only while no default font is set: the first font wins.
    void SetDefaultFont(std::shared_ptr<engine::Font> font);

private:
    SDKLanguageManager();
    void Start();
    void Save();
    void LoadTables();

    bool loaded = false;
    std::string currentCountryCode{kFirstCountryCodeText};
    std::string defaultLanguages{kDefaultLanguagesText};
    ECountryCode currentCountry = ECountryCode::NONE;
    std::shared_ptr<engine::Font> thaiFont;
    std::shared_ptr<engine::Font> defaultFont;
    std::shared_ptr<QoLanguages> languages;
    std::shared_ptr<QoCountry> countries;
    std::map<std::string, QoLanguagesData, std::less<>> keyMap;
};
