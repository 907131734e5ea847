#include "reward/core/SDKLanguageManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

SDKLanguageManager& SDKLanguageManager::Ins() {
    static SDKLanguageManager instance;
    return instance;
}

SDKLanguageManager::SDKLanguageManager() {
    if (engine::Prefs::HasKey(kLanguagesSaveKey)) {
        currentCountry = static_cast<ECountryCode>(engine::Prefs::GetInt(kLanguagesSaveKey, 0));
        currentCountryCode = std::string(ECountryCodeName(currentCountry));
    } else {
        ChangeLanguages(engine::Device::systemLanguage(), false);
    }
    LoadTables();
}

void SDKLanguageManager::LoadTables() {
    if (loaded) return;
    countries = engine::Resources::Load<QoCountry>(QoCountry::kResourcePath);
    languages = engine::Resources::Load<QoLanguages>(QoLanguages::kResourcePath);
    if (!countries && !languages) return;
    loaded = true;
    if (!languages) return;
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
        default:
            break;  // Malay and Filipino markets are told apart by the host's answer
    }
    currentCountryCode = std::string(ECountryCodeName(currentCountry));
    if (isSave) Save();
}
