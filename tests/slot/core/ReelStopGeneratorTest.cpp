/*
 * Checks how stops are drawn, one per reel, from the engine's random source or from a Mersenne
 * Twister. A generator is built over references to the reel strips; Update draws a new set of
 * stops in reel order, and GetRandSymbols exposes the current set, which is all zeros before the
 * first draw. Scripted random values and a second twister make the expected stops exact.
 */
#include "slot/core/ReelStopGenerator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "slot/SlotTestUtil.h"
#include "slot/core/MersenneTwister.h"

namespace {

using ReelStopGeneratorTest = slottest::SlotTest;

// Each ReelData points at the caller's strip, so the strips must outlive the generator. Looping by
// reference matters: a copy per turn would leave dangling pointers.
std::vector<ReelData> Reels(const std::vector<std::vector<int>>& strips) {
    std::vector<ReelData> reels;
    for (const auto& strip : strips) reels.emplace_back(&strip);
    return reels;
}

TEST_F(ReelStopGeneratorTest, EngineDrawStaysInEveryStripAndRedrawsEachUpdate) {
    const std::vector<std::vector<int>> strips(5, std::vector<int>(30, 0));
    ReelStopGenerator generator(RNGType::EngineRandom, Reels(strips));
    ASSERT_EQ(generator.GetRandSymbols(), std::vector<int>(5, 0));
    std::vector<int> seen(30, 0);
    // 600 updates of five reels give 3000 draws, about 100 for each of the 30 stops, so a stop
    // left at zero means it cannot be reached.
    for (int frame = 0; frame < 600; ++frame) {
        generator.Update();
        ASSERT_EQ(generator.GetRandSymbols().size(), 5u);
        for (int stop : generator.GetRandSymbols()) {
            // The range checks end the test before a bad stop could index outside the counters.
            ASSERT_GE(stop, 0);
            ASSERT_LT(stop, 30);
            ++seen[static_cast<std::size_t>(stop)];
        }
    }
    for (int count : seen) EXPECT_GT(count, 0);  // both ends of the strip are reached

    // A scripted engine random maps onto the strip: u = 0.999 gives the last stop.
    engine::Random::Script({0.0, 0.5, 0.999, 0.1, 0.0});
    // A stop is the random value times the strip length, rounded down: 0.999 * 30 = 29.97 gives
    // 29, and 0.5 * 30 gives 15.
    generator.Update();
    EXPECT_EQ(generator.GetRandSymbols(), (std::vector<int>{0, 15, 29, 3, 0}));
}

TEST_F(ReelStopGeneratorTest, TheDrawIsOneArrayThatCallersCopy) {
    const std::vector<std::vector<int>> strips(3, std::vector<int>(10, 0));
    ReelStopGenerator generator(RNGType::EngineRandom, Reels(strips));
    const std::vector<int>* first = &generator.GetRandSymbols();
    engine::Random::Script({0.1, 0.2, 0.3});
    generator.Update();
    // Held by value on purpose of the check: a reference would show the nines of the next draw.
    const std::vector<int> copy = generator.GetRandSymbols();
    engine::Random::Script({0.9, 0.9, 0.9});
    generator.Update();
    EXPECT_EQ(&generator.GetRandSymbols(), first);
    EXPECT_EQ(copy, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(generator.GetRandSymbols(), (std::vector<int>{9, 9, 9}));
}

TEST_F(ReelStopGeneratorTest, TwisterDrawFollowsTheDefaultSeededTwister) {
    const std::vector<std::vector<int>> strips{std::vector<int>(10, 0), std::vector<int>(7, 0)};
    ReelStopGenerator generator(RNGType::MersenneTwister, Reels(strips));
    MersenneTwister reference;
    for (int frame = 0; frame < 50; ++frame) {
        generator.Update();
        // RandomRange includes its upper bound, hence length minus one. The twisters stay in step
        // just as long as an update takes one number per reel, the first reel first.
        const int expected0 = reference.RandomRange(0, 9);
        const int expected1 = reference.RandomRange(0, 6);
        ASSERT_EQ(generator.GetRandSymbols(), (std::vector<int>{expected0, expected1}));
    }
}

TEST_F(ReelStopGeneratorTest, StripsAreSharedAndAnEmptyOrLostStripDrawsZero) {
    std::vector<int> strip(4, 0);
    auto* owner = engine::GameObject::Create("Reel")->AddComponent<slottest::Host>();
    std::vector<int> ownedStrip(20, 0);
    ReelStopGenerator generator(RNGType::MersenneTwister, {ReelData(&strip), ReelData(&ownedStrip, owner)});
    strip.assign(1000, 0);  // changed in place: the next draw sees it
    bool beyondOldLength = false;
    for (int i = 0; i < 200 && !beyondOldLength; ++i) {
        generator.Update();
        beyondOldLength = generator.GetRandSymbols()[0] >= 4;
    }
    EXPECT_TRUE(beyondOldLength);

    strip.clear();
    // ownedStrip itself still has 20 entries, so its zero below comes from the lost owner and not
    // from an empty strip.
    engine::Destroy(owner->gameObject());
    for (RNGType type : {RNGType::EngineRandom, RNGType::MersenneTwister}) {
        // Three ways to have nothing to draw from: a cleared strip, a strip whose owner is
        // destroyed, and no strip at all. Each still fills its place, so later reels keep their
        // index.
        ReelStopGenerator empty(type, {ReelData(&strip), ReelData(&ownedStrip, owner), ReelData()});
        empty.Update();
        EXPECT_EQ(empty.GetRandSymbols(), (std::vector<int>{0, 0, 0}));
    }
}

}  // namespace
