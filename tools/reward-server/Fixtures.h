#pragma once
// The fixture files of the server (one JSON document per file, named by the file stem).
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace rewardserver {

class Fixtures {
public:
    // Loads every *.json file of the folder. Throws std::runtime_error naming the file that is
    // missing or not valid JSON.
    static Fixtures Load(const std::string& folder);

    // The value at a JSON pointer of one file, e.g. At("rewards", "/adRebate/addCoin").
    // Throws std::runtime_error when the file or the member is missing.
    const nlohmann::json& At(const std::string& file, const std::string& pointer = "") const;

private:
    std::map<std::string, nlohmann::json> files_;
};

}  // namespace rewardserver
