#include "engine/system/DesktopIdentity.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/input/Device.h"

namespace {

namespace fs = std::filesystem;
using engine::DesktopIdentity;

class DesktopIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "identity-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        engine::Files::SetDataFolderOverride((base / "data").string());
    }
    void TearDown() override {
        engine::Files::SetDataFolderOverride("");
        engine::Engine::Reset();
        fs::remove_all(base);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(base / name) << text;
        return base / name;
    }
    fs::path base;
};

TEST_F(DesktopIdentityTest, TheIdIsAStableHashOfTheMachineIdThatHidesIt) {
    const std::string machine = "4c4c4544004d3510804ab7c04f4e5a31";
    const std::string id = DesktopIdentity::UniqueIdFrom(machine + "\n");
    EXPECT_EQ(id.size(), DesktopIdentity::kIdLength);
    EXPECT_EQ(id, DesktopIdentity::UniqueIdFrom(machine));
    EXPECT_NE(id, machine);
    EXPECT_NE(id, DesktopIdentity::UniqueIdFrom("4c4c4544004d3510804ab7c04f4e5a32"));
    EXPECT_EQ(DesktopIdentity::UniqueIdFrom(" \n"), "");

    DesktopIdentity::Apply({Write("machine-id", machine), Write("product", "  ThinkPad X1 \n")});
    EXPECT_EQ(engine::Device::deviceUniqueIdentifier(), id);
    EXPECT_EQ(engine::Device::deviceModel(), "ThinkPad X1");
    EXPECT_EQ(engine::Device::operatingSystem().rfind("Linux ", 0), 0u) << engine::Device::operatingSystem();
    // The game still stands in for a phone.
    EXPECT_EQ(engine::Device::platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(engine::Device::deviceType(), engine::DeviceType::Handheld);
}

TEST_F(DesktopIdentityTest, WithoutAMachineIdAGeneratedIdIsKeptAcrossRuns) {
    const DesktopIdentity::Sources none{base / "no-machine-id", base / "no-product"};
    const std::string first = DesktopIdentity::UniqueId(none);
    EXPECT_EQ(first.size(), DesktopIdentity::kIdLength);
    EXPECT_EQ(DesktopIdentity::UniqueId(none), first);
    EXPECT_TRUE(engine::Files::Exists(DesktopIdentity::kStoredIdFile));
    DesktopIdentity::Apply(none);
    EXPECT_EQ(engine::Device::deviceModel(), DesktopIdentity::kDefaultModel);
    EXPECT_EQ(engine::Device::deviceUniqueIdentifier(), first);
}

}  // namespace
