#include "tools/reward-server/ServerSettings.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rewardserver {
namespace {

constexpr const char* kEnvPort = "REWARD_SERVER_PORT";
constexpr const char* kEnvData = "REWARD_SERVER_DATA";
constexpr const char* kEnvFixtures = "REWARD_SERVER_FIXTURES";
constexpr const char* kEnvSigningKey = "REWARD_SERVER_SIGNING_KEY";
constexpr const char* kEnvMaxHeaderAge = "REWARD_SERVER_MAX_HEADER_AGE";
constexpr const char* kEnvLoginSkew = "REWARD_SERVER_LOGIN_SKEW";
constexpr const char* kKeyPort = "port";
constexpr const char* kKeyData = "dataFile";
constexpr const char* kKeyFixtures = "fixtures";
constexpr const char* kKeySigningKey = "signingKey";
constexpr const char* kKeyMaxHeaderAge = "maxHeaderAgeSeconds";
constexpr const char* kKeyLoginSkew = "loginMaxSkewSeconds";
constexpr const char* kDefaultDataFile = "reward-server.db";
constexpr int64_t kMaxPort = 65535;

int64_t ParseInteger(const std::string& text, const std::string& name) {
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != text.size() || value < 0) throw std::invalid_argument(text);
        return value;
    } catch (const std::exception&) {
        throw std::runtime_error("setting " + name + " is not a non-negative integer: " + text);
    }
}

void FromEnvironment(const char* name, const std::function<void(const std::string&)>& apply) {
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') apply(value);
}

}  // namespace

ServerSettings ServerSettings::Load(const std::string& settingsFile) {
    ServerSettings settings;
    settings.dataFile = kDefaultDataFile;
#ifdef REWARD_SERVER_FIXTURE_DIR
    settings.fixtureDir = REWARD_SERVER_FIXTURE_DIR;
#endif
    if (!settingsFile.empty()) {
        std::ifstream in(settingsFile);
        if (!in) throw std::runtime_error("cannot read settings file " + settingsFile);
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object()) throw std::runtime_error("settings file is not a JSON object: " + settingsFile);
        auto integer = [&](const char* key, int64_t& target) {
            if (!doc.contains(key)) return;
            // Read unsigned first: a huge value must not wrap round to a negative one.
            if (!doc[key].is_number_unsigned() || doc[key].get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
                throw std::runtime_error(std::string("setting ") + key + " must be a non-negative integer");
            }
            target = doc[key].get<int64_t>();
        };
        auto text = [&](const char* key, std::string& target) {
            if (!doc.contains(key)) return;
            if (!doc[key].is_string()) throw std::runtime_error(std::string("setting ") + key + " must be a text");
            target = doc[key].get<std::string>();
        };
        int64_t port = settings.port;
        integer(kKeyPort, port);
        if (port > kMaxPort) throw std::runtime_error("setting port is out of range");
        settings.port = static_cast<int>(port);
        text(kKeyData, settings.dataFile);
        text(kKeyFixtures, settings.fixtureDir);
        text(kKeySigningKey, settings.signingKey);
        integer(kKeyMaxHeaderAge, settings.maxHeaderAgeSeconds);
        integer(kKeyLoginSkew, settings.loginMaxSkewSeconds);
    }
    FromEnvironment(kEnvPort, [&](const std::string& v) {
        const int64_t port = ParseInteger(v, kEnvPort);
        if (port > kMaxPort) throw std::runtime_error("setting port is out of range");
        settings.port = static_cast<int>(port);
    });
    FromEnvironment(kEnvData, [&](const std::string& v) { settings.dataFile = v; });
    FromEnvironment(kEnvFixtures, [&](const std::string& v) { settings.fixtureDir = v; });
    FromEnvironment(kEnvSigningKey, [&](const std::string& v) { settings.signingKey = v; });
    FromEnvironment(kEnvMaxHeaderAge,
                    [&](const std::string& v) { settings.maxHeaderAgeSeconds = ParseInteger(v, kEnvMaxHeaderAge); });
    FromEnvironment(kEnvLoginSkew,
                    [&](const std::string& v) { settings.loginMaxSkewSeconds = ParseInteger(v, kEnvLoginSkew); });
    return settings;
}

}  // namespace rewardserver
