/*
 * Keeps one current country for the reward layer and turns it into texts, language lists and a
 * saved preference. Ins builds the object on first use and Start fills it: the country comes from
 * the preference when one is saved, otherwise from the device language, and then the tables are
 * loaded. Texts are looked up by currentCountry and country rows by currentCountryCode, so the
 * ChangeLanguages overloads settle the enum first and derive the code text from it. A device
 * language without a case of its own is left to the host's answer, which OnLanguagesAndCountry
 * parses.
 */
#include "reward/core/SDKLanguageManager.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "foundation/util/GameLog.h"
#include "reward/core/PlatformUtil.h"

namespace {

std::unique_ptr<SDKLanguageManager>& Instance() {
    static std::unique_ptr<SDKLanguageManager> instance;
    return instance;
}

}  // namespace

SDKLanguageManager& SDKLanguageManager::Ins() {
    // The static initialiser runs once, so the reset hook is added a single time although the
    // instance may be dropped and built again.
    static const bool hooked = [] {
        engine::Engine::AddResetHook([] { Instance().reset(); });
        return true;
    }();
    (void)hooked;
    std::unique_ptr<SDKLanguageManager>& instance = Instance();
    if (!instance) {
        // The pointer is set before Start runs because Start can ask the host for its language,
        // and that callback goes through Ins(). An answer given during Start then finds this
        // instance instead of building another.
        instance.reset(new SDKLanguageManager());
        instance->Start();
    }
    return *instance;
}

SDKLanguageManager::SDKLanguageManager() {
    thaiFont = engine::Resources::Load<engine::Font>(kThaiFontPath);
    defaultFont = std::make_shared<engine::Font>();
    defaultFont->familyName = std::string(kDefaultFontName);
    defaultFont->name = std::string(kDefaultFontName);
}

void SDKLanguageManager::Start() {
    if (engine::Prefs::HasKey(kLanguagesSaveKey)) {
        // The enum is stored as its plain number, so renumbering ECountryCode would change the
        // meaning of preferences already saved.
        currentCountry = static_cast<ECountryCode>(engine::Prefs::GetInt(kLanguagesSaveKey, 0));
        currentCountryCode = std::string(ECountryCodeName(currentCountry));
    } else {
        // Not saved: until a country is chosen with saving on, the next start follows the device
        // language again.
        ChangeLanguages(engine::Device::systemLanguage(), false);
    }
    LoadTables();
}

void SDKLanguageManager::SetDefaultFont(std::shared_ptr<engine::Font> font) {
    if (!defaultFont) defaultFont = std::move(font);
}

std::string SDKLanguageManager::GetLanguages() const {
    if (countries)
        for (const QoCountryData& row : countries->Rows)
            if (row.countrycode == currentCountryCode) return row.languages;
    return defaultLanguages;
}

void SDKLanguageManager::LoadTables() {
    if (loaded) return;
    countries = engine::Resources::Load<QoCountry>(QoCountry::kResourcePath);
    languages = engine::Resources::Load<QoLanguages>(QoLanguages::kResourcePath);
    // One table is enough to count as loaded. With neither, loaded stays false and GetTextByKey
    // gives empty texts.
    if (!countries && !languages) return;
    loaded = true;
    if (!languages) return;
    // emplace keeps the first row when a key occurs twice.
    for (const QoLanguagesData& row : languages->Rows) keyMap.emplace(row.key, row);
}

std::string SDKLanguageManager::GetTextByKey(std::string_view key) const {
    auto found = keyMap.find(key);
    if (!loaded || found == keyMap.end()) return {};
    const QoLanguagesData& row = found->second;
    switch (currentCountry) {
        case ECountryCode::RU:
            return row.russian;
        case ECountryCode::PH:
            return row.filipino;
        case ECountryCode::KR:
            return row.korean;
        case ECountryCode::MY:
            return row.malay;
        case ECountryCode::BR:
            return row.portuguese;
        case ECountryCode::JP:
            return row.japanese;
        case ECountryCode::TH:
            return row.thai;
        case ECountryCode::AR:
        case ECountryCode::MX:
        case ECountryCode::CO:
            return row.spanish;
        case ECountryCode::ID:
            return row.indonesian;
        case ECountryCode::VN:
            return row.vietnamese;
        case ECountryCode::ZH:
            return row.chinese;
        // Reached for NONE and for any number without a case above, since
        // ChangeLanguages(std::int32_t) casts whatever it is given.
        default:
            return row.english;
    }
}

void SDKLanguageManager::Save() { engine::Prefs::SetInt(kLanguagesSaveKey, static_cast<std::int32_t>(currentCountry)); }

void SDKLanguageManager::ChangeLanguages(std::int32_t code) {
    currentCountry = static_cast<ECountryCode>(code);
    currentCountryCode = std::string(ECountryCodeName(currentCountry));
    Save();
    engine::Log::Info(std::string(kChangeLog) + currentCountryCode);
}

void SDKLanguageManager::ChangeLanguages(engine::SystemLanguage language, bool isSave) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            currentCountry = ECountryCode::ZH;
            break;
        case SystemLanguage::Indonesian:
            currentCountry = ECountryCode::ID;
            break;
        case SystemLanguage::Japanese:
            currentCountry = ECountryCode::JP;
            break;
        case SystemLanguage::Korean:
            currentCountry = ECountryCode::KR;
            break;
        case SystemLanguage::Portuguese:
            currentCountry = ECountryCode::BR;
            break;
        case SystemLanguage::Russian:
            currentCountry = ECountryCode::RU;
            break;
        case SystemLanguage::Spanish:
            currentCountry = ECountryCode::AR;
            break;
        case SystemLanguage::Thai:
            currentCountry = ECountryCode::TH;
            break;
        case SystemLanguage::Vietnamese:
            currentCountry = ECountryCode::VN;
            break;
        // The callback looks the instance up again through Ins() instead of holding this, since a
        // reset may have dropped the object before the host answers.
        default:
            // Malay and Filipino markets are told apart by the host's answer.
            PlatformUtil::GetInstance()->GetLanguagesAndCountry(
                [](const std::string& answer) { SDKLanguageManager::Ins().OnLanguagesAndCountry(answer); });
            break;
    }
    currentCountryCode = std::string(ECountryCodeName(currentCountry));
    if (isSave) Save();
}

void SDKLanguageManager::OnLanguagesAndCountry(const std::string& answer) {
    GameLog::Log(std::string(kAnswerLog) + answer);
    std::vector<std::string_view> parts;
    std::string_view rest(answer);
    // Cuts at each separator; when none is left, substr with npos takes the whole rest as the last
    // part. Even an empty answer yields one empty part, which keeps front() and back() valid
    // below.
    while (true) {
        const auto at = rest.find(kAnswerSeparator);
        parts.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
    // The language is tested before the country: "ms-MY" and "ms-PH" both give MY, "en-PH" gives
    // PH, and "en-US" gives NONE, whose texts are the English ones. An answer of just "PH" is a
    // single part, so it is also the last one and gives PH.
    if (parts.front() == kMalayLanguageCode) {
        currentCountry = ECountryCode::MY;
    } else if (parts.back() == kPhilippinesCountryCode) {
        currentCountry = ECountryCode::PH;
    } else {
        currentCountry = ECountryCode::NONE;
    }
}
