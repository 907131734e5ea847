#include "reward/core/NetUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "engine/world/SortingLayer.h"
#include "foundation/FoundationTestUtil.h"
#include "reward/core/SDKConfig.h"

namespace {

using NetUtilsTest = foundationtest::FoundationTest;

TEST_F(NetUtilsTest, HexColoursAreEightDigitsAndAnythingElseGivesTheDefault) {
    const engine::Color red = NetUtils::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.f);
    EXPECT_FLOAT_EQ(red.g, 0.f);
    EXPECT_FLOAT_EQ(red.b, 0.f);
    EXPECT_FLOAT_EQ(red.a, 128.f / 255.f);
    EXPECT_FLOAT_EQ(NetUtils::HexToColor("0a0B0c0D").b, 12.f / 255.f);
    for (const char* bad : {"", "FF0000", "FF00008G", "FF0000800", "#FF00008"}) {
        engine::LogCapture log;
        const engine::Color color = NetUtils::HexToColor(bad);
        EXPECT_TRUE(color.r == 1.f && color.g == 1.f && color.b == 1.f && color.a == 1.f) << bad;
        EXPECT_TRUE(log.Contains(NetUtils::kBadHexLog, engine::LogLevel::Warning)) << bad;
    }
}

TEST_F(NetUtilsTest, ParticlesUnderTheRootTakeTheLayerAndAnOrderOfZeroOrMore) {
    engine::SortingLayer::SetLayers({"Default", "Views"});
    auto* root = engine::GameObject::Create("View");
    auto* on = engine::GameObject::Create("On", root->transform());
    auto* off = engine::GameObject::Create("Off", on->transform());
    off->SetActive(false);
    for (engine::GameObject* object : {on, off}) {
        object->AddComponent<engine::ParticleSystem>();
        object->AddComponent<engine::ParticleSystemRenderer>()->sortingOrder = 4;
    }
    NetUtils::SetParticleLayer(root->transform(), "Views", -1);
    for (engine::GameObject* object : {on, off}) {
        auto* renderer = object->GetComponent<engine::ParticleSystemRenderer>();
        EXPECT_EQ(renderer->sortingLayerName(), "Views");
        EXPECT_EQ(renderer->sortingOrder, 4);
    }
    NetUtils::SetParticleLayer(root->transform(), "Default", 0);
    EXPECT_EQ(off->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder, 0);
    EXPECT_EQ(off->GetComponent<engine::ParticleSystemRenderer>()->sortingLayerName(), "Default");
    NetUtils::SetParticleLayer(nullptr, "Views", 1);  // no root: nothing
}

TEST_F(NetUtilsTest, ACurrencyIconIsTheSpriteOfTheLastEntryOfItsCodeAndAPhoneIsTallerThanOneAndAHalf) {
    auto first = std::make_shared<engine::Sprite>();
    auto later = std::make_shared<engine::Sprite>();
    auto& currencies = SDKConfig::Instance().currencyConfig;
    currencies = {{"BRL", "real", first}, {"USD", "dollar", nullptr}, {"BRL", "real again", later}};
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    NetUtils::SetCurrencyIcon(image, "BRL", "");
    EXPECT_EQ(image->sprite, later);
    EXPECT_TRUE(image->preserveAspect);
    NetUtils::SetCurrencyIcon(image, "EUR", "");  // no entry: the image keeps what it shows
    EXPECT_EQ(image->sprite, later);
    NetUtils::SetCurrencyIcon(nullptr, "BRL", "");

    engine::Screen::SetSize(1080, 1620);
    EXPECT_FALSE(NetUtils::IsPhone());
    engine::Screen::SetSize(1080, 1920);
    EXPECT_TRUE(NetUtils::IsPhone());
}

TEST_F(NetUtilsTest, DeleteADirectoryDeletesTreesUnderThePersistentFolderAndNothingElse) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("netutils-delete-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path data = base / "data";
    const fs::path outside = base / "outside";
    fs::create_directories(data / "media" / "png" / "deep");
    fs::create_directories(outside);
    std::ofstream(data / "media" / "png" / "a.png") << "x";
    std::ofstream(data / "media" / "png" / "deep" / "b.png") << "y";
    std::ofstream(outside / "keep.txt") << "z";
    fs::create_directory_symlink(outside, data / "link");
    engine::Files::SetDataFolderOverride(data.string());

    for (const std::string& refused : {outside.string(), (data / ".." / "outside").string(), std::string("../outside"),
                                       data.string(), std::string(""), (data / "link").string(), std::string("missing"),
                                       (data / "media" / "png" / "a.png").string()}) {
        SCOPED_TRACE(refused);
        engine::LogCapture log;
        EXPECT_FALSE(NetUtils::DeleteADirectory(refused));
        EXPECT_TRUE(log.Contains(NetUtils::kDeleteRefusedLog, engine::LogLevel::Warning));
    }
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(data / "media" / "png" / "a.png"));

    EXPECT_TRUE(NetUtils::DeleteADirectory((data / "media" / "png").string()));
    EXPECT_FALSE(fs::exists(data / "media" / "png"));
    EXPECT_TRUE(fs::exists(data / "media"));
    EXPECT_TRUE(NetUtils::DeleteADirectory("media"));  // relative to the persistent folder
    EXPECT_FALSE(fs::exists(data / "media"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    engine::Files::SetDataFolderOverride("");
    fs::remove_all(base);
}

}  // namespace
