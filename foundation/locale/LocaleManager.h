#pragma once
// The game's localisation: chooses the language at first use (the saved choice, else the device's
// system language, else the culture, else the default language), looks texts up with up to three
// parameters, and refreshes the registered localised components and text labels when the
// language changes. The reward layer is told the country code of each chosen language.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/locale/ECountryCode.h"

class LocalizeBase;

class LocaleManager {
public:
    static constexpr std::string_view kSavedLanguageKey = "LocaleManager.Language";
    static constexpr std::string_view kDefaultLanguage = "english";
    static constexpr std::string_view kFallbackSystemLanguage = "English";
    // Column 1 of the table when it holds no language.
    static constexpr std::string_view kNonLanguageColumn = "comment";
    static constexpr std::string_view kNoLanguageSink =
        "LocaleManager: no language sink; the reward layer keeps its country";
    // Cultures of the two markets the system language does not tell apart, and their languages.
    static constexpr std::string_view kMalayCulture = "ms-MY";
    static constexpr std::string_view kMalayCulture2 = "ms";
    static constexpr std::string_view kMalayLanguage = "malay";
    static constexpr std::int32_t kMalayIndex = 6;
    static constexpr std::string_view kFilipinoCulture = "fil-PH";
    static constexpr std::string_view kFilipinoCulture2 = "fil";
    static constexpr std::string_view kFilipinoLanguage = "filipino";
    static constexpr std::int32_t kFilipinoIndex = 5;
    // Placeholders: the first, second and third parameter, and the next parameter in turn.
    static constexpr std::string_view kPlaceholder1 = "{0}";
    static constexpr std::string_view kPlaceholder2 = "{1}";
    static constexpr std::string_view kPlaceholder3 = "{2}";
    static constexpr std::string_view kPlaceholderNext = "%s";

    // Language index n (the n-th language column) is the language of country code n.
    static constexpr std::array<ECountryCode, 11> countryCodes = {
        ECountryCode::EN, ECountryCode::ZH, ECountryCode::ID, ECountryCode::BR, ECountryCode::RU, ECountryCode::PH,
        ECountryCode::MY, ECountryCode::AR, ECountryCode::TH, ECountryCode::VN, ECountryCode::JP,
    };

    static void initLocale(std::string_view configCurLang);
    // The current language name in lower case; the default language before one is chosen.
    static std::string getLanguage();
    // Selects the language (see selectLanguage) and saves the choice.
    static void setLanguage(std::string_view lang);
    // The current language's index among the language columns; 0 when it has none.
    static std::int32_t getLanguageIdx();
    // key's text in the current language (else the default language's, else the key itself) with
    // the parameters filled in; pass "" for parameters not used.
    static std::string t(std::string_view key, std::string_view p1 = {}, std::string_view p2 = {},
                         std::string_view p3 = {});
    static std::string test(std::string_view lang, std::string_view key, std::string_view p1 = {},
                            std::string_view p2 = {}, std::string_view p3 = {});
    // Shows t(key, ...) on the label now and after every language change.
    static void regScript(engine::Text* txt, std::string_view key, std::string_view p1 = {}, std::string_view p2 = {},
                          std::string_view p3 = {});
    static void unregScript(engine::Text* txt);
    static void regUpdate(LocalizeBase* script);
    static void unregAll();

    // The column for a language name (hyphens read as underscores, any case); without one, the
    // culture decides between the two special languages and the default. Refreshes everything,
    // tells the reward layer and returns the chosen name.
    static std::string selectLanguage(std::string_view a);
    // The parameters put in place of the placeholders. Parameters go in as they stand: a
    // placeholder inside a parameter is never replaced.
    static std::string fillParams(std::string_view s, std::string_view key, std::string_view p1, std::string_view p2,
                                  std::string_view p3);
    static void refreshAll();

    // The platform's current culture name ("" is the invariant culture). The engine reports none
    // yet, so the backend (or a test) sets it.
    static void SetCultureName(std::string name) { cultureName = std::move(name); }
    static const std::string& CurrentCulture() { return cultureName; }

    static const std::string& curLang() { return curLang_; }
    static bool inited() { return inited_; }

    // Tests: back to before the first use (the language table is read again).
    static void Reset();

private:
    struct TextRecord {
        engine::Ref<engine::Text> label;
        std::string key, p1, p2, p3;
    };
    static void selectIfUnset(std::string_view name);

    static inline std::string curLang_;
    static inline bool inited_ = false;
    static inline std::vector<engine::Ref<LocalizeBase>> components;
    static inline std::map<const engine::Text*, TextRecord> texts;
    static inline std::string cultureName;
};
