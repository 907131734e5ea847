#pragma once
// The identity texts of the machine the desktop game runs on, for Device: a model name, the
// operating system text and a unique id that is stable for this machine and game but does not
// reveal the machine's own id. The device type and platform stay those of the phone the game
// stands in for.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DesktopIdentity {
public:
    static constexpr const char* kMachineIdFile = "/etc/machine-id";
    static constexpr const char* kProductNameFile = "/sys/class/dmi/id/product_name";
    // Mixed into the machine id before hashing, so the id is this game's own.
    static constexpr std::string_view kIdSalt = "slotgame-device:";
    // Where a generated id is kept when the machine has no id of its own (persistent-data folder).
    static constexpr std::string_view kStoredIdFile = "device-id";
    static constexpr std::string_view kDefaultModel = "Linux PC";
    static constexpr std::size_t kIdLength = 32;

    struct Sources {
        std::filesystem::path machineIdFile = kMachineIdFile;
        std::filesystem::path productNameFile = kProductNameFile;
    };

    // Sets Device's model, unique id and operating system text from the machine.
    static void Apply(const Sources& sources);
    static void Apply() { Apply(Sources{}); }

    // 32 lower-case hex digits from a machine id; empty when the machine id is blank.
    static std::string UniqueIdFrom(std::string_view machineId);
    // The product name, trimmed; the default model when it is blank or unreadable.
    static std::string ModelFrom(std::string_view productName);
    // "<system> <release> <machine>" of the running kernel, for example "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();
    // The unique id: from the machine id file, else one generated once and kept in the
    // persistent-data folder.
    static std::string UniqueId(const Sources& sources);
};

}  // namespace engine
