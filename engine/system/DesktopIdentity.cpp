/*
 * Works out the device model, operating system text and unique id, and Apply hands them to Device.
 * The id comes from the machine id file if that has content, else from an id stored earlier, else
 * from a new GUID that is then stored.
 */
#include "engine/system/DesktopIdentity.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/input/Device.h"
#include "engine/system/Guid.h"

namespace engine {
namespace {

constexpr std::string_view kBlank = " \t\r\n";
constexpr const char* kNoStoredId = "DesktopIdentity: the device id could not be kept: ";

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlank);
    return std::string(text.substr(first, last - first + 1));
}

std::string ReadSmallFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, so callers treat it like a blank one.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string DesktopIdentity::UniqueIdFrom(std::string_view machineId) {
    // Trimmed before hashing, so a trailing line break does not change the id.
    const std::string id = Trim(machineId);
    // Hashing the salt alone would give every machine without an id the same result; empty tells
    // UniqueId to go on to its next source.
    if (id.empty()) return {};
    return Hash::Sha256Hex(std::string(kIdSalt) + id).substr(0, kIdLength);
}

std::string DesktopIdentity::ModelFrom(std::string_view productName) {
    std::string model = Trim(productName);
    return model.empty() ? std::string(kDefaultModel) : model;
}

std::string DesktopIdentity::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return std::string(kDefaultModel);
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string DesktopIdentity::UniqueId(const Sources& sources) {
    std::string id = UniqueIdFrom(ReadSmallFile(sources.machineIdFile));
    if (!id.empty()) return id;
    const FileText stored = Files::ReadText(kStoredIdFile);
    id = Trim(stored.text);
    // A stored text of any other length is not accepted and gets replaced below.
    if (stored.ok && id.size() == kIdLength) return id;
    id = Hash::Sha256Hex(std::string(kIdSalt) + Guid::NewGuid()).substr(0, kIdLength);
    // A failed write is only logged: the id still serves this run, but a later run cannot read it
    // back.
    if (const FileResult written = Files::WriteText(kStoredIdFile, id); !written) {
        Log::Warning(std::string(kNoStoredId) + written.error);
    }
    return id;
}

void DesktopIdentity::Apply(const Sources& sources) {
    Device::SetDeviceModel(ModelFrom(ReadSmallFile(sources.productNameFile)));
    Device::SetOperatingSystem(OperatingSystem());
    Device::SetDeviceUniqueIdentifier(UniqueId(sources));
}

}  // namespace engine
