// Settings come from defaults, then the settings file, then the environment; bad values fail clearly.
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tools/reward-server/ServerSettings.h"

namespace rewardserver::test {
namespace {

// Loads ServerSettings from files and environment variables and checks the resulting values or the
// error text. The environment belongs to the whole process, so SetUp and TearDown both clear the
// variables listed here; one missing from the list could leak in from the developer's shell or
// from another test. Write creates the settings file, and LoadError turns a failed load into its
// message.
const char* const kVariables[] = {"REWARD_SERVER_PORT",           "REWARD_SERVER_DATA",
                                  "REWARD_SERVER_FIXTURES",       "REWARD_SERVER_SIGNING_KEY",
                                  "REWARD_SERVER_MAX_HEADER_AGE", "REWARD_SERVER_LOGIN_SKEW"};

class ServerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) ::unsetenv(name);
        file_ =
            std::filesystem::temp_directory_path() / ("reward-server-settings-" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override {
        for (const char* name : kVariables) ::unsetenv(name);
        std::filesystem::remove(file_);
    }
    // The temporary stream closes within the statement, so the text is on disk before the path is
    // returned.
    std::string Write(const std::string& text) {
        std::ofstream(file_) << text;
        return file_.string();
    }
    // Gives the message of a failed load, or an empty text if loading succeeded. Only
    // std::runtime_error is caught, so another exception type fails the test.
    std::string LoadError(const std::string& settingsFile) {
        try {
            ServerSettings::Load(settingsFile);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path file_;
};

TEST_F(ServerSettingsTest, DefaultsHaveNoSigningKey) {
    const ServerSettings settings = ServerSettings::Load("");
    EXPECT_EQ(settings.port, 0);
    EXPECT_EQ(settings.dataFile, "reward-server.db");
    EXPECT_EQ(settings.fixtureDir, REWARD_SERVER_FIXTURE_DIR);
    EXPECT_TRUE(settings.signingKey.empty());
    EXPECT_EQ(settings.maxHeaderAgeSeconds, 0);
    EXPECT_EQ(settings.loginMaxSkewSeconds, 300);
}

TEST_F(ServerSettingsTest, FileThenEnvironment) {
    // These values all differ from the defaults, so a field the loader ignored would show up. The
    // zero skew proves that 0 replaces the default of 300.
    const std::string path =
        Write(R"({"port": 8123, "dataFile": "a.db", "fixtures": "/f", "signingKey": "from-file-key-16",
                                       "maxHeaderAgeSeconds": 60, "loginMaxSkewSeconds": 0})");
    ServerSettings settings = ServerSettings::Load(path);
    EXPECT_EQ(settings.port, 8123);
    EXPECT_EQ(settings.dataFile, "a.db");
    EXPECT_EQ(settings.fixtureDir, "/f");
    EXPECT_EQ(settings.signingKey, "from-file-key-16");
    EXPECT_EQ(settings.maxHeaderAgeSeconds, 60);
    EXPECT_EQ(settings.loginMaxSkewSeconds, 0);

    ::setenv("REWARD_SERVER_SIGNING_KEY", "from-env-key-016", 1);
    ::setenv("REWARD_SERVER_PORT", "0", 1);
    ::setenv("REWARD_SERVER_DATA", "", 1);  // empty counts as unset
    // Loads the same file again with the environment on top. Port "0" beats 8123 because zero is a
    // real value, while the empty data path leaves "a.db" in place.
    settings = ServerSettings::Load(path);
    EXPECT_EQ(settings.signingKey, "from-env-key-016");
    EXPECT_EQ(settings.port, 0);
    EXPECT_EQ(settings.dataFile, "a.db");
}

TEST_F(ServerSettingsTest, BadFilesAndValuesFailWithTheirName) {
    struct Case {
        const char* file;      // settings file text, or nullptr for no file
        const char* variable;  // environment variable to set, or nullptr
        const char* value;
        const char* expected;  // part of the error text
    };
    // Some rows guard against number conversion: 18446744073709551615 is the largest unsigned
    // 64-bit value and would become -1 in a signed one, "12ab" starts with valid digits, and 65536
    // is one above the highest port. That last row parses as a number, so its error is only
    // expected to name the setting.
    const Case cases[] = {
        {"[1, 2]", nullptr, nullptr, "not a JSON object"},
        {"{\"port\": ", nullptr, nullptr, "not a JSON object"},
        {R"({"port": "80"})", nullptr, nullptr, "port"},
        {R"({"port": 70000})", nullptr, nullptr, "port"},
        {R"({"port": 18446744073709551615})", nullptr, nullptr, "port"},
        {R"({"port": -1})", nullptr, nullptr, "port"},
        {R"({"signingKey": 12})", nullptr, nullptr, "signingKey"},
        {R"({"loginMaxSkewSeconds": 1.5})", nullptr, nullptr, "loginMaxSkewSeconds"},
        {nullptr, "REWARD_SERVER_PORT", "12ab", "REWARD_SERVER_PORT"},
        {nullptr, "REWARD_SERVER_PORT", "99999999999999999999", "REWARD_SERVER_PORT"},
        {nullptr, "REWARD_SERVER_PORT", "65536", "port"},
        {nullptr, "REWARD_SERVER_MAX_HEADER_AGE", "-5", "REWARD_SERVER_MAX_HEADER_AGE"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, otherwise a variable set by an earlier row would still be in force
        // and could cause the error instead.
        for (const char* name : kVariables) ::unsetenv(name);
        if (c.variable != nullptr) ::setenv(c.variable, c.value, 1);
        const std::string error = LoadError(c.file != nullptr ? Write(c.file) : "");
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << (c.file ? c.file : c.value) << " -> \"" << error << "\"";
    }
    EXPECT_NE(LoadError("/nonexistent/settings.json").find("cannot read"), std::string::npos);
}

TEST_F(ServerSettingsTest, TheKeyNeverShowsInAnError) {
    // The bad port makes loading fail while the key sits in the same file, so a message quoting
    // the file's text would expose it.
    const std::string error = LoadError(Write(R"({"signingKey": "secret-key-value", "port": "x"})"));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("secret-key-value"), std::string::npos);
}

}  // namespace
}  // namespace rewardserver::test
