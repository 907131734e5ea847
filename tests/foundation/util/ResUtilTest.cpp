/*
 * Checks asset loading through a cache, random numbers within bounds, and values shared by name.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/FoundationTestUtil.h"
#include "foundation/util/ResUtil.h"

namespace {

class ResUtilTest : public foundationtest::FoundationTest {};

TEST_F(ResUtilTest, LoadsThroughACacheKeyedByPath) {
    foundationtest::TempAssets assets;
    assets.Write("sounds/win.audio.json", R"({"length": 2})");
    auto clip = ResUtil::LoadRes<engine::AudioClip>("sounds/win");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 2.f);
    // The second load returns the same object from the cache.
    EXPECT_EQ(ResUtil::LoadRes<engine::AudioClip>("sounds/win"), clip);

    engine::LogCapture log;
    // The path alone is the key, so asking for a sprite finds the cached clip; the result is null
    // with an error.
    EXPECT_EQ(ResUtil::LoadRes<engine::Sprite>("sounds/win"), nullptr);
    EXPECT_TRUE(log.Contains(ResUtil::kWrongType, engine::LogLevel::Error));

    // Missing once, missing for the run.
    EXPECT_EQ(ResUtil::LoadRes<engine::AudioClip>("sounds/late"), nullptr);
    // The file exists now, but the miss was remembered under its path, so the load still gives
    // null.
    assets.Write("sounds/late.audio.json", R"({"length": 1})");
    EXPECT_EQ(ResUtil::LoadRes<engine::AudioClip>("sounds/late"), nullptr);
}

TEST_F(ResUtilTest, PathsOutsideTheAssetRootAreRefused) {
    foundationtest::TempAssets assets;
    engine::LogCapture log;
    // A path that climbs out and an absolute one both give null, with one warning each.
    EXPECT_EQ(ResUtil::LoadRes<engine::TextAsset>("../secret"), nullptr);
    EXPECT_EQ(ResUtil::LoadRes<engine::TextAsset>("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(ResUtilTest, RandomIncludesBothBoundsInEitherOrder) {
    // Five draws serve six calls, since equal bounds take none. So the call with 1 and 3 gets the
    // second 0.0, and 4 and 2 get 0.5: 2 + 0.5 * 2 = 3.
    engine::Random::Script({0.0, 0.9999, 0.0, 0.5, 0.25});
    EXPECT_EQ(ResUtil::Random(5, 1), 1);
    EXPECT_EQ(ResUtil::Random(5, 1), 5);
    EXPECT_EQ(ResUtil::Random(3, 3), 3);
    EXPECT_EQ(ResUtil::Random(1, 3), 1);
    EXPECT_FLOAT_EQ(ResUtil::Random(4.f, 2.f), 3.f);
    EXPECT_FLOAT_EQ(ResUtil::Random(0.f, 4.f), 1.f);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    EXPECT_FLOAT_EQ(ResUtil::Random(1.f, 1.0000001f), 1.0000001f);  // no draw
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    for (int i = 0; i < 50; ++i) {
        // The upper bound is the largest int, so adding 1 to include it would overflow in 32 bits.
        const int v = ResUtil::Random(2147483640, 2147483647);
        EXPECT_GE(v, 2147483640);
    }
}

TEST_F(ResUtilTest, SharedValues) {
    ResUtil::SetVar("coinTarget", engine::Vector3{1, 2, 3});
    EXPECT_EQ(ResUtil::GetVar<engine::Vector3>("coinTarget"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(ResUtil::GetVar<engine::Vector3>("none"), engine::Vector3::zero());
    EXPECT_EQ(ResUtil::GetVar<int>("none", 7), 7);
}

}  // namespace
