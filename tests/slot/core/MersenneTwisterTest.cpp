#include "slot/core/MersenneTwister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Outputs 0, 1, 2, 623, 624, 625, 1247 and 1248, worked out from the seeding recurrence, the
// tempering and the twist independently of the class.
struct Known {
    std::uint64_t seed;
    std::vector<std::uint64_t> outputs;
};
const std::vector<std::size_t> kIndices{0, 1, 2, 623, 624, 625, 1247, 1248};

std::vector<std::uint64_t> At(MersenneTwister& twister, const std::vector<std::size_t>& indices) {
    std::vector<std::uint64_t> out;
    std::size_t n = 0;
    for (std::size_t index : indices) {
        std::uint64_t value = 0;
        while (n <= index) {
            value = twister.RandomInt();
            ++n;
        }
        out.push_back(value);
    }
    return out;
}

TEST(MersenneTwisterTest, OutputsMatchTheAlgorithmForTheDefaultAndAGivenSeed) {
    const Known table[] = {
        {MersenneTwister::kDefaultSeed,
         {2828147660u, 2192487810u, 437778193u, 2165359465u, 4154871527u, 1962922533u, 729844935u, 4145343153u}},
        {12345, {2446895526u, 3249761586u, 801687132u, 3303240486u, 1221581008u, 347087071u, 1211001438u, 2984125708u}},
    };
    for (const Known& known : table) {
        MersenneTwister twister(known.seed);
        EXPECT_EQ(twister.seed(), known.seed);
        EXPECT_EQ(At(twister, kIndices), known.outputs) << "seed " << known.seed;
    }
    MersenneTwister byDefault;
    EXPECT_EQ(byDefault.seed(), 0u);
    EXPECT_EQ(At(byDefault, kIndices), table[0].outputs);
}

// The standard library's MT19937 loaded with the seeded words (next output: word 0) must give the
// same stream: the tempering and every twist are the standard ones.
TEST(MersenneTwisterTest, StreamEqualsStandardMt19937FromTheSeededState) {
    const std::uint64_t seed = 987654321;
    std::uint32_t x = static_cast<std::uint32_t>(seed | 1);
    std::vector<std::uint32_t> words(625);
    for (int i = 624; i >= 0; --i) words[static_cast<std::size_t>(i)] = x = x * 69069u;
    std::stringstream state;
    for (int i = 0; i < 624; ++i) state << words[static_cast<std::size_t>(i)] << ' ';
    state << 0;  // libstdc++'s position: word 0 is next
    std::mt19937 reference;
    state >> reference;
    ASSERT_TRUE(state);
    MersenneTwister twister(seed);
    for (int i = 0; i < 3 * 624 + 5; ++i) ASSERT_EQ(twister.RandomInt(), reference()) << "output " << i;
}

TEST(MersenneTwisterTest, SeedZeroAndOneGiveTheSameStream) {
    MersenneTwister zero(0);
    MersenneTwister one(1);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(zero.RandomInt(), one.RandomInt());
}

TEST(MersenneTwisterTest, RangesDiceAndCoin) {
    // The first ten signed outputs of the default seed are -1466819636, -2102479486, 437778193,
    // -1272151005, 914990064, -11542441, 1783720078, -1259009005, -1771415393, 70137563.
    MersenneTwister dice;
    std::vector<int> d6;
    for (int i = 0; i < 10; ++i) d6.push_back(dice.RandomRange(1, 6));
    EXPECT_EQ(d6, (std::vector<int>{3, 5, 2, 4, 1, 2, 5, 2, 6, 6}));

    MersenneTwister coin;
    std::vector<int> flips;
    for (int i = 0; i < 10; ++i) flips.push_back(coin.HeadsOrTails());
    EXPECT_EQ(flips, (std::vector<int>{0, 0, 1, -1, 0, -1, 0, -1, -1, 1}));  // -1: negative and odd

    MersenneTwister sums;
    EXPECT_EQ(sums.D6(3), 3 + 5 + 2);
    EXPECT_EQ(sums.RollDice(6, 0), 0);
    EXPECT_EQ(sums.D20(-1), 0);

    MersenneTwister bounds(42);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(bounds.RandomRange(3, 3), 3);
        const int v = bounds.RandomRange(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
    }
    EXPECT_EQ(bounds.RandomRange(0, -1), 0);  // the empty range of an empty strip
}

}  // namespace
