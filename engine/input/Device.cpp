/*
 * Holds one set of device facts for the whole program and converts languages to and from their
 * names. Getters read the shared state directly. Setters go through Mutable, which on first use
 * registers a reset hook that puts the defaults back.
 */
#include "engine/input/Device.h"

#include <array>
#include <cstddef>

#include "engine/Engine.h"

namespace engine {
namespace {

// Indexed by the enumeration's value, so the order must match SystemLanguage exactly: English is
// 10 in both. Too many names fail to compile, but too few would leave null entries at the end.
constexpr std::array<const char*, static_cast<std::size_t>(SystemLanguage::Unknown) + 1> kLanguageNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown",
};

struct DeviceState {
    DeviceType type = DeviceType::Handheld;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model = Device::kDefaultModel;
    std::string uniqueId = Device::kDefaultUniqueId;
    std::string operatingSystem = Device::kDefaultOperatingSystem;
    SystemLanguage language = SystemLanguage::English;
    // Not touched by ResetToDefaults, because the hook stays registered and must not be added
    // twice.
    bool resetHooked = false;
};

DeviceState& S() {
    static DeviceState s;
    return s;
}

// Tests change the device; every test starts again from the defaults.
DeviceState& Mutable() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { Device::ResetToDefaults(); });
    }
    return s;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // A negative value becomes a huge index here, so the one bound check below covers both ends
    // and gives "Unknown".
    auto index = static_cast<std::size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : kLanguageNames.back();
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
    // The match is exact, including case: "english" gives Unknown.
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        if (name == kLanguageNames[i]) return static_cast<SystemLanguage>(i);
    }
    return SystemLanguage::Unknown;
}

DeviceType Device::deviceType() { return S().type; }
RuntimePlatform Device::platform() { return S().platform; }
// The text getters return references into the shared state, so a later setter or reset changes
// what a caller holds; copy the text to keep it.
const std::string& Device::deviceModel() { return S().model; }
const std::string& Device::deviceUniqueIdentifier() { return S().uniqueId; }
const std::string& Device::operatingSystem() { return S().operatingSystem; }
SystemLanguage Device::systemLanguage() { return S().language; }

void Device::SetDeviceType(DeviceType type) { Mutable().type = type; }
void Device::SetPlatform(RuntimePlatform platform) { Mutable().platform = platform; }
void Device::SetDeviceModel(std::string model) { Mutable().model = std::move(model); }
void Device::SetDeviceUniqueIdentifier(std::string id) { Mutable().uniqueId = std::move(id); }
void Device::SetOperatingSystem(std::string text) { Mutable().operatingSystem = std::move(text); }
void Device::SetSystemLanguage(SystemLanguage language) { Mutable().language = language; }

void Device::ResetToDefaults() {
    // Uses S rather than Mutable, so a reset does not register the hook. The values repeat the
    // initialisers of DeviceState; change both together.
    auto& s = S();
    s.type = DeviceType::Handheld;
    s.platform = RuntimePlatform::Android;
    s.model = kDefaultModel;
    s.uniqueId = kDefaultUniqueId;
    s.operatingSystem = kDefaultOperatingSystem;
    s.language = SystemLanguage::English;
}

}  // namespace engine
