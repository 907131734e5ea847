/*
 * Checks how MegaWinCfg turns one-based stops from the scene into zero-based positions, looks up
 * fixed wins by spin number and draws a mega win at random. Activating the object in Make runs the
 * conversion, which logs bad sets but leaves them in place. Validate, given the strip lengths, is
 * the step that removes them.
 */
#include "slot/core/MegaWinCfg.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "slot/SlotTestUtil.h"

namespace {

class MegaWinCfgTest : public slottest::SlotTest {
protected:
    // A config made inactive so its scene values can be set before it wakes.
    MegaWinCfg* Make(std::vector<MegaWinData> mega, std::vector<FixedWinData> fixed) {
        engine::GameObject* object = engine::GameObject::Create("Cfg");
        object->SetActive(false);
        auto* cfg = object->AddComponent<MegaWinCfg>();
        cfg->slotGroup = std::move(mega);
        cfg->fixedGroup = std::move(fixed);
        object->SetActive(true);
        return cfg;
    }
};

TEST_F(MegaWinCfgTest, ConvertsToZeroBasedAndKeysFixedWinsBySpinNumber) {
    engine::LogCapture log;
    MegaWinCfg* cfg = Make({{{1, 2, 3, 4, 5}}}, {{1, {1, 1, 1, 1, 1}}, {3, {2, 2, 2, 2, 2}}, {3, {4, 4, 4, 4, 4}}});
    EXPECT_EQ(cfg->GetMegaWinData(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(cfg->NeedFixedWinData(1));
    EXPECT_FALSE(cfg->NeedFixedWinData(2));
    EXPECT_EQ(cfg->GetFixedWinData(3), (std::vector<int>{3, 3, 3, 3, 3}));  // the later entry wins
    EXPECT_TRUE(cfg->GetFixedWinData(2).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MegaWinCfgTest, LogsWrongLengthsAndPositionsBelowOne) {
    engine::LogCapture log;
    // Stop 0 would become position -1, and three stops do not cover five reels; each set triggers
    // a different error.
    Make({{{0, 1, 1, 1, 1}}, {{1, 1, 1}}}, {});
    EXPECT_TRUE(log.Contains(MegaWinCfg::kNegativeStopError, engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains(MegaWinCfg::kMegaLengthError, engine::LogLevel::Error));
}

TEST_F(MegaWinCfgTest, ValidateDropsSetsOutsideTheStrips) {
    MegaWinCfg* cfg = Make({{{0, 1, 1, 1, 1}}, {{1, 1, 1}}, {{11, 1, 1, 1, 1}}},
                           {{1, {1, 1, 1, 1, 1}}, {2, {1, 1, 1, 1, 11}}, {4, {1, 1}}});
    // Capturing starts after Make, so the errors logged on waking are not counted. Validate logs
    // one error for each of the five bad sets: one stop of 0, two stops of 11 on strips of 10, and
    // two sets that are too short.
    engine::LogCapture log;
    cfg->Validate({10, 10, 10, 10, 10});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5u);
    EXPECT_TRUE(cfg->slotGroup.empty());
    // With no set left the draw gives an empty vector.
    EXPECT_TRUE(cfg->GetMegaWinData().empty());
    EXPECT_TRUE(cfg->NeedFixedWinData(1));
    EXPECT_FALSE(cfg->NeedFixedWinData(2));
    EXPECT_FALSE(cfg->NeedFixedWinData(4));
}

TEST_F(MegaWinCfgTest, MegaWinIsDrawnUniformly) {
    MegaWinCfg* cfg = Make({{{1, 1, 1, 1, 1}}, {{2, 2, 2, 2, 2}}}, {});
    // The scripted 0.75 selects the second of two sets, as 0.75 * 2 = 1.5 is cut to index 1. Its
    // stops of 2 read as 1 after conversion.
    engine::Random::Script({0.75});
    EXPECT_EQ(cfg->GetMegaWinData()[0], 1);
}

}  // namespace
