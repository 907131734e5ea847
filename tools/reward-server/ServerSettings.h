#pragma once
// Settings of the local reward server: where it listens, where it keeps its state, the signing key.
#include <cstdint>
#include <functional>
#include <string>

namespace rewardserver {

struct ServerSettings {
    int port = 0;                       // 0 picks a free port on 127.0.0.1
    std::string dataFile;               // SQLite file; empty means an in-memory store
    std::string fixtureDir;             // folder of the fixture JSON files
    std::string signingKey;             // required; never logged
    int64_t maxHeaderAgeSeconds = 0;    // 0: header age not checked
    int64_t loginMaxSkewSeconds = 300;  // 0: login time stamp not checked
    uint32_t randomSeed = 0;            // 0: seeded from the system
    std::function<int64_t()> nowMs;     // server clock, Unix milliseconds; empty: system clock

    // Defaults, then the JSON settings file (when not empty), then the environment. Throws
    // std::runtime_error with a clear text when the file cannot be read or a value is malformed.
    static ServerSettings Load(const std::string& settingsFile);
};

}  // namespace rewardserver
