#pragma once
// Device information: device type, platform, model, unique id, operating system text and system
// language. The backend sets the real values; tests set their own. Defaults describe a test phone.
#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer, LinuxPlayer };

// The languages a device can report, named as the platform names them.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The language's enumeration name ("English", "ChineseSimplified", ...).
const char* SystemLanguageName(SystemLanguage language);
// Inverse of SystemLanguageName; Unknown for a name that is not a language.
SystemLanguage SystemLanguageFromName(std::string_view name);

class Device {
public:
    static constexpr const char* kDefaultModel = "TestPhone";
    static constexpr const char* kDefaultUniqueId = "0000000000000000";
    static constexpr const char* kDefaultOperatingSystem = "Android OS 13 / API-33";

    static DeviceType deviceType();     // default Handheld
    static RuntimePlatform platform();  // default Android
    static const std::string& deviceModel();
    static const std::string& deviceUniqueIdentifier();
    static const std::string& operatingSystem();
    static SystemLanguage systemLanguage();  // default English

    static void SetDeviceType(DeviceType type);
    static void SetPlatform(RuntimePlatform platform);
    static void SetDeviceModel(std::string model);
    static void SetDeviceUniqueIdentifier(std::string id);
    static void SetOperatingSystem(std::string text);
    static void SetSystemLanguage(SystemLanguage language);
    // Back to the defaults (also done by Engine::Reset).
    static void ResetToDefaults();
};

}  // namespace engine
