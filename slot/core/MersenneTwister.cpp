/*
 * Produces 32-bit pseudo-random numbers from a table of 624 words and derives ranges, dice and
 * coin results from them. Seeding sets next to 0, so the seeded words are tempered and handed out
 * first; once all are used, Regenerate twists the table in place. Equal seeds and equal calls give
 * equal results.
 */
#include "slot/core/MersenneTwister.h"

#include <cstdlib>

namespace {
constexpr std::uint64_t kLow32 = 0xFFFFFFFFull;
constexpr std::uint64_t kUpperBit = 0x80000000ull;
constexpr std::uint64_t kLowerBits = 0x7FFFFFFFull;
constexpr std::uint64_t kSeedMultiplier = 69069;

std::uint64_t Mix(std::uint64_t u, std::uint64_t v) { return (u & kUpperBit) | (v & kLowerBits); }
std::uint64_t Odd(std::uint64_t v) { return (v & 1) ? MersenneTwister::kMatrixA : 0; }
}  // namespace

MersenneTwister::MersenneTwister() { Seed(kDefaultSeed); }

MersenneTwister::MersenneTwister(std::uint64_t seed) : seed_(seed) { Seed(seed); }

void MersenneTwister::Seed(std::uint64_t s) {
    // Setting the low bit keeps the words from becoming zero, since odd times odd stays odd; seeds
    // 4 and 5 therefore give the same sequence.
    std::uint64_t x = (s | 1) & kLow32;
    for (int i = N; i >= 0; --i) {
        x = (x * kSeedMultiplier) & kLow32;
        state[static_cast<std::size_t>(i)] = x;
    }
    next = 0;
}

std::uint64_t MersenneTwister::Temper(std::uint64_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680ull;
    y ^= (y << 15) & 0xEFC60000ull;
    y ^= y >> 18;
    return y & kLow32;
}

std::uint64_t MersenneTwister::Regenerate() {
    int k = 0;
    for (; k < N - M; ++k) state[k] = state[k + M] ^ (Mix(state[k], state[k + 1]) >> 1) ^ Odd(state[k + 1]);
    // From k = 227 on, k + M passes the end and wraps: 227 + 397 - 624 = 0, a word already renewed
    // in this pass.
    for (; k < N - 1; ++k) state[k] = state[k + M - N] ^ (Mix(state[k], state[k + 1]) >> 1) ^ Odd(state[k + 1]);
    state[N - 1] = state[M - 1] ^ (Mix(state[N - 1], state[0]) >> 1) ^ Odd(state[0]);
    next = 1;
    return Temper(state[0]);
}

std::uint64_t MersenneTwister::RandomInt() {
    if (next >= N) return Regenerate();
    return Temper(state[static_cast<std::size_t>(next++)]);
}

std::int32_t MersenneTwister::NextSigned() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt()));
}

int MersenneTwister::RandomRange(int lo, int hi) {
    const std::int64_t size = static_cast<std::int64_t>(hi) - lo + 1;
    // Drawn before the empty-range test, so such a call still advances the sequence.
    const std::int64_t v = NextSigned();
    if (size == 0) return lo;
    // The remainder takes the sign of v: for 1 to 6 and v = -8 it is -2, so the result is 1 + 2 =
    // 3.
    return static_cast<int>(lo + std::llabs(v % size));
}

int MersenneTwister::RollDice(int face, int number_of_dice) {
    int sum = 0;
    for (int i = 0; i < number_of_dice; ++i) sum += RandomRange(1, face);
    return sum;
}

int MersenneTwister::HeadsOrTails() { return NextSigned() % 2; }
