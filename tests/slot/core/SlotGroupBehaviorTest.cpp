#include "slot/core/SlotGroupBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/SlotSymbol.h"

namespace {

using slottest::Machine;

class SlotGroupBehaviorTest : public slottest::SlotTest {
protected:
    // Spins the reel with short timings and steps frames until it reports its stop.
    bool SpinTo(SlotGroupBehavior* reel, int target, int maxFrames = 600) {
        bool stopped = false;
        reel->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.5f, 0.1f, 0.1f, 0.1f, 7.f,
                        7.f, target, [&stopped] { stopped = true; });
        for (int i = 0; i < maxFrames && !stopped; ++i) Frames(1);
        return stopped;
    }
    // Rows from the top must show strip[p + 2], strip[p + 1], strip[p].
    static void ExpectWindow(const SlotGroupBehavior& reel, int p) {
        const int length = static_cast<int>(reel.symbOrder.size());
        for (int row = 0; row < Machine::kRows; ++row) {
            const int entry = SlotGroupBehavior::Wrap(p + (Machine::kRows - 1 - row), length);
            EXPECT_EQ(Machine::Shown(reel, row), reel.symbOrder[static_cast<std::size_t>(entry)])
                << "position " << p << ", row " << row;
        }
    }
    static std::vector<int> LongStrip(int length) {
        std::vector<int> strip;
        for (int i = 0; i < length; ++i) strip.push_back((i * 7 + i / 10) % 10);
        return strip;
    }
};

TEST_F(SlotGroupBehaviorTest, DrumGeometry) {
    Machine m = Machine::Make();
    m.Build();
    SlotGroupBehavior& reel = *m.reels[0];
    EXPECT_EQ(reel.TileCount(), 30);
    EXPECT_FLOAT_EQ(reel.TileAngle(), 12.f);
    ASSERT_EQ(reel.Tiles().size(), 30u);
    const float radius = 1.74f / std::tan(6.f * 0.017453292f);
    EXPECT_NEAR(radius, 16.55f, 0.01f);
    EXPECT_NEAR(reel.TilesGroup()->localPosition().z, radius, 1e-3f);
    // Three rows: tile 0 one step below the centre, tile 1 at the centre, tile 2 above.
    EXPECT_NEAR(reel.Tiles()[0]->transform()->position().y, Machine::RowHeight(30, -1), 1e-3f);
    EXPECT_NEAR(reel.Tiles()[1]->transform()->position().y, 0.f, 1e-3f);
    EXPECT_NEAR(reel.Tiles()[2]->transform()->position().y, Machine::RowHeight(30, 1), 1e-3f);
    EXPECT_EQ(reel.TopTile(), 2);
    EXPECT_EQ(reel.CurrOrderPosition(), 0);
    ExpectWindow(reel, 0);
    // Every tile holds the strip in order from tile 0.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(reel.Tiles()[static_cast<std::size_t>(i)]->IconID, Machine::kStrip[i % 10]);
    EXPECT_FLOAT_EQ(reel.SymbProbabilities()[7], 0.1f);

    // Four rows: tiles at -1.5, -0.5, 0.5 and 1.5 steps.
    Machine four = Machine::Make();
    SlotGroupBehavior& even = *four.reels[0];
    even.rayCasters.emplace_back(engine::GameObject::Create("Ray3", even.transform())->AddComponent<RayCaster>());
    four.Build();
    const float step = 12.f * 0.017453292f;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(even.Tiles()[static_cast<std::size_t>(i)]->transform()->position().y,
                    radius * std::sin((static_cast<float>(i) - 1.5f) * step), 1e-3f);
    }
    EXPECT_EQ(even.TopTile(), 3);
}

TEST_F(SlotGroupBehaviorTest, SpinsLandTheStripOnTheTarget) {
    // Strips shorter and longer than the drum's 30 tiles, spun one after another.
    struct Case {
        std::vector<int> strip;
        std::vector<int> targets;
    };
    const Case cases[] = {
        {Machine::kStrip, {4, 9, 0, 0, 7, 3, 8, 1}},
        {LongStrip(47), {40, 3, 46, 46, 12, 29, 0, 33, 20}},
    };
    for (const Case& c : cases) {
        Machine m = Machine::Make(c.strip, 1);
        m.Build();
        SlotGroupBehavior* reel = m.reels[0];
        for (int target : c.targets) {
            ASSERT_TRUE(SpinTo(reel, target)) << "target " << target;
            EXPECT_EQ(reel->CurrOrderPosition(), target);
            ExpectWindow(*reel, target);
        }
        engine::Destroy(m.root);
        Frames(1);
    }
}

TEST_F(SlotGroupBehaviorTest, ATargetEqualToTheCurrentPositionTurnsAWholeStrip) {
    Machine m = Machine::Make(Machine::kStrip, 1);
    m.Build();
    SlotGroupBehavior* reel = m.reels[0];
    reel->spinSpeedMultiplier = 2;
    ASSERT_TRUE(SpinTo(reel, 0));
    // One strip length to come back to 0 plus two turns of the multiplier: 30 steps of the strip.
    EXPECT_EQ(reel->TopTile(), SlotGroupBehavior::Wrap(2 + 30, 30));
    ExpectWindow(*reel, 0);
}

TEST_F(SlotGroupBehaviorTest, EndlessSpinTakesTheFirstTargetItIsGiven) {
    Machine m = Machine::Make(Machine::kStrip, 1);
    m.Build();
    SlotGroupBehavior* reel = m.reels[0];
    bool stopped = false;
    reel->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.3f, 0.f, 0.1f, 0.1f, 5.f, 5.f,
                    SlotGroupBehavior::kNoTarget, [&stopped] { stopped = true; });
    Frames(120);  // several whole strip turns
    EXPECT_FALSE(stopped);
    EXPECT_EQ(reel->NextOrderPosition(), SlotGroupBehavior::kNoTarget);
    reel->SetNextOrderPosition(6);
    reel->SetNextOrderPosition(2);  // too late: a target is set
    for (int i = 0; i < 300 && !stopped; ++i) Frames(1);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(reel->CurrOrderPosition(), 6);
    ExpectWindow(*reel, 6);
}

TEST_F(SlotGroupBehaviorTest, MovingTilesShowTheBlurredPicture) {
    Machine m = Machine::Make(Machine::kStrip, 1);
    m.Build();
    SlotGroupBehavior* reel = m.reels[0];
    Frames(2);
    const SlotSymbol& tile = *reel->Tiles()[1];
    ASSERT_TRUE(tile.sR->sprite);
    EXPECT_EQ(tile.sR->sprite->name, "s" + std::to_string(tile.IconID));
    bool stopped = false;
    reel->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 1.f, 0.f, 0.f, 0.f, 0.f, 0.f, 5,
                    [&stopped] { stopped = true; });
    Frames(20);
    EXPECT_GT(tile.speed, SlotSymbol::kBlurSpeed);
    EXPECT_EQ(tile.sR->sprite->name, "b" + std::to_string(tile.IconID));
    for (int i = 0; i < 200 && !stopped; ++i) Frames(1);
    Frames(2);
    EXPECT_EQ(tile.speed, 0.f);
    EXPECT_EQ(tile.sR->sprite->name, "s" + std::to_string(tile.IconID));
}

TEST_F(SlotGroupBehaviorTest, StartDelaySpreadIsAtMostTwentyPerCent) {
    Machine m = Machine::Make(Machine::kStrip, 1);
    m.Build();
    SlotGroupBehavior* reel = m.reels[0];
    reel->spinStartDelay = 1.f;
    reel->spinStartRandomize = 50;  // acts as 20
    engine::Random::Script({1.0});  // the top of the spread: 1.2 s
    const engine::Quaternion rest = reel->TilesGroup()->localRotation();
    reel->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.5f, 0.f, 20.f, 0.1f, 30.f, 7.f,
                    3, {});
    engine::Engine::Advance(1.15);
    EXPECT_TRUE(reel->TilesGroup()->localRotation() == rest);
    engine::Engine::Advance(0.15);
    EXPECT_FALSE(reel->TilesGroup()->localRotation() == rest);
    // The wind-up is capped at 10 degrees over 1 s: 0.95 s into it the drum stands 9.5 degrees back.
    engine::Engine::Advance(0.85);
    EXPECT_NEAR(reel->TilesGroup()->localEulerAngles().x, 9.5f, 0.2f);
}

TEST_F(SlotGroupBehaviorTest, RandomStartPositionShowsThatPosition) {
    // Positions 26 and 27 of a strip longer than the drum exercise the refill of the start turn.
    for (int p : {26, 27, 45, 3}) {
        Machine m = Machine::Make(LongStrip(47), 1);
        m.reels[0]->randomStartPosition = true;
        engine::Random::Script({(static_cast<double>(p) + 0.5) / 47.0});
        m.Build();
        EXPECT_EQ(m.reels[0]->CurrOrderPosition(), p);
        ExpectWindow(*m.reels[0], p);
        ASSERT_TRUE(SpinTo(m.reels[0], 10));
        ExpectWindow(*m.reels[0], 10);
        engine::Destroy(m.root);
        Frames(1);
    }
}

TEST_F(SlotGroupBehaviorTest, BadStripsAreRefusedAndAnUnbuiltReelStopsAtOnce) {
    const std::vector<std::vector<int>> bad{{}, {1, 2, 10}, {3, -1}};
    for (const auto& strip : bad) {
        Machine m = Machine::Make(strip, 1);
        engine::LogCapture log;
        EXPECT_FALSE(m.reels[0]->BuildReel(m.slot->slotIcons, 30, m.tileTemplate));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(m.reels[0]->Tiles().empty());
        EXPECT_FALSE(m.reels[0]->TilesGroup());
        bool stopped = false;
        m.reels[0]->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 1.f, 0.f, 0.f, 0.f, 0.f,
                              0.f, 0, [&stopped] { stopped = true; });
        EXPECT_TRUE(stopped);
        engine::Destroy(m.root);
        Frames(1);
    }
}

TEST_F(SlotGroupBehaviorTest, ACancelledSpinNeverReportsItsStop) {
    Machine m = Machine::Make(Machine::kStrip, 1);
    m.Build();
    bool stopped = false;
    m.reels[0]->StartSpin(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 0.5f, 0.f, 0.1f, 0.1f, 5.f,
                          5.f, 4, [&stopped] { stopped = true; });
    Frames(10);
    m.reels[0]->gameObject()->SetActive(false);
    m.reels[0]->gameObject()->SetActive(true);
    Frames(120);
    EXPECT_FALSE(stopped);
}

TEST_F(SlotGroupBehaviorTest, TriplesStripTextAndProbes) {
    Machine m = Machine::Make({5, 6, 7, 5}, 1);
    SlotGroupBehavior* reel = m.reels[0];
    reel->CreateTriples();
    ASSERT_EQ(reel->triples.size(), 4u);
    EXPECT_EQ(reel->triples[2].ordering, (std::vector<int>{7, 5, 5}));
    EXPECT_EQ(reel->triples[3].ordering, (std::vector<int>{5, 5, 6}));
    engine::Random::Script({0.99});
    EXPECT_EQ(reel->GetRandomTriple().ordering, (std::vector<int>{5, 5, 6}));
    const std::vector<float> probabilities = reel->GetSymbolProbabilities(m.slot->slotIcons);
    EXPECT_FLOAT_EQ(probabilities[5], 0.5f);
    EXPECT_FLOAT_EQ(probabilities[0], 0.f);
    EXPECT_TRUE(reel->GetSymbolProbabilities({}).empty());

    reel->orderJsonString = R"({"list": [1, 2, 3]})";
    reel->SetOrderFromJson();
    EXPECT_EQ(reel->symbOrder, (std::vector<int>{1, 2, 3}));
    reel->orderJsonString = reel->OrderToJsonString();
    reel->symbOrder = {9};
    reel->SetOrderFromJson();
    EXPECT_EQ(reel->symbOrder, (std::vector<int>{1, 2, 3}));
    reel->orderJsonString = R"({"list": []})";
    reel->SetOrderFromJson();
    EXPECT_EQ(reel->symbOrder, (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(reel->GetRaycasterIndex(reel->rayCasters[2].Get()), 2);
    EXPECT_EQ(reel->GetRaycasterIndex(nullptr), -1);
    reel->symbOrder = {4, 8, 4};
    reel->ResetNext();
    ASSERT_TRUE(reel->BuildReel(m.slot->slotIcons, 30, m.tileTemplate));
    for (const auto& caster : reel->rayCasters) caster->FindSymbol();
    std::vector<SlotSymbol*> found;
    EXPECT_TRUE(reel->HasSymbolInAnyRayCaster(4, found));
    EXPECT_EQ(found.size(), 2u);
    EXPECT_FALSE(reel->HasSymbolInAnyRayCaster(3, found));
    EXPECT_TRUE(found.empty());
    reel->rayCasters.clear();
    EXPECT_EQ(reel->CheckRaycasters(), SlotGroupBehavior::kNoRayCasters);
    reel->SetDefaultChildRaycasters();
    EXPECT_EQ(reel->rayCasters.size(), 3u);
}

}  // namespace
