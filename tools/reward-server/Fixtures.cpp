/*
 * Reads a folder of JSON documents into memory and serves values out of them by file stem and JSON
 * pointer. Load checks the whole set first, so a broken or absent document stops it before a
 * Fixtures object is handed out. At returns references into the stored documents, so they are
 * valid only while that object lives.
 */
#include "tools/reward-server/Fixtures.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rewardserver {
namespace {
constexpr const char* kSuffix = ".json";
constexpr const char* kRequiredFiles[] = {"login", "scene-config", "client-config", "events", "rewards",   "withdraw",
                                          "malls", "bonus",        "tasks",         "invite", "offerwall", "player"};
}  // namespace

Fixtures Fixtures::Load(const std::string& folder) {
    namespace fs = std::filesystem;
    Fixtures fixtures;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        throw std::runtime_error("fixture folder not found: " + folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != kSuffix) continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, bad JSON comes back as a discarded value, so the error below
        // can name the file.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) throw std::runtime_error("fixture is not valid JSON: " + entry.path().string());
        fixtures.files_[entry.path().stem().string()] = std::move(doc);
    }
    for (const char* name : kRequiredFiles) {
        if (!fixtures.files_.contains(name))
            throw std::runtime_error(std::string("fixture file missing: ") + name + kSuffix);
    }
    return fixtures;
}

const nlohmann::json& Fixtures::At(const std::string& file, const std::string& pointer) const {
    const auto found = files_.find(file);
    if (found == files_.end()) throw std::runtime_error("fixture file missing: " + file);
    const nlohmann::json::json_pointer at(pointer);
    // Checking first lets the error name both the file and the pointer.
    if (!found->second.contains(at)) throw std::runtime_error("fixture " + file + " lacks " + pointer);
    return found->second.at(at);
}

}  // namespace rewardserver
