#include "reward/core/NetUtils.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/ParticleSystemRenderer.h"
#include "engine/world/SortingLayer.h"
#include "foundation/FoundationTestUtil.h"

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

}  // namespace
