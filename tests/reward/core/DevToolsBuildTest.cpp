// The developer test panel and the log console are development tools: the build option that
// compiles them is off unless a development preset turns it on, and the release preset never does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::string SourceFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(SLOT_TEST_ASSET_DIR).parent_path() / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DevToolsBuildTest, OffByDefaultAndInReleaseOnInTheDevelopmentPresets) {
    const std::string option = "option(SLOT_DEV_TOOLS \"Build the developer tools (test panel, log console)\" OFF)";
    EXPECT_NE(SourceFile("CMakeLists.txt").find(option), std::string::npos);
    const nlohmann::json presets = nlohmann::json::parse(SourceFile("CMakePresets.json"));
    for (const nlohmann::json& preset : presets.at("configurePresets")) {
        const std::string name = preset.at("name");
        const std::string value = preset.value("cacheVariables", nlohmann::json::object()).value("SLOT_DEV_TOOLS", "");
        if (name == "release") {
            EXPECT_EQ(value, "OFF");
        }
        if (name == "dev" || name == "asan") {
            EXPECT_EQ(value, "ON") << name;
        }
    }
}

}  // namespace
