#pragma once
// The reel stops' optional random source: an MT19937 twist over 624 state words, seeded by the
// 69069 multiplier recurrence. Outputs are 32-bit values carried in 64-bit words.
#include <array>
#include <cstdint>

class MersenneTwister {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint64_t kMatrixA = 0x9908B0DFull;
    static constexpr std::uint64_t kDefaultSeed = 4357;

    // Seeded with the default seed; seed() stays 0.
    MersenneTwister();
    explicit MersenneTwister(std::uint64_t seed);

    // The next 32-bit output.
    std::uint64_t RandomInt();
    // lo + |v rem (hi - lo + 1)| with v the output's low 32 bits as a signed value; lo for an
    // empty range (hi = lo - 1), which would otherwise divide by zero.
    int RandomRange(int lo, int hi);
    // Sum of number_of_dice throws of RandomRange(1, face); 0 for fewer than one die.
    int RollDice(int face, int number_of_dice);
    int D6(int die_count) { return RollDice(6, die_count); }
    int D8(int die_count) { return RollDice(8, die_count); }
    int D10(int die_count) { return RollDice(10, die_count); }
    int D12(int die_count) { return RollDice(12, die_count); }
    int D20(int die_count) { return RollDice(20, die_count); }
    int D25(int die_count) { return RollDice(25, die_count); }
    // v rem 2 with v as in RandomRange: 0, 1 or -1.
    int HeadsOrTails();

    std::uint64_t seed() const { return seed_; }

private:
    void Seed(std::uint64_t s);
    std::uint64_t Regenerate();
    static std::uint64_t Temper(std::uint64_t y);
    std::int32_t NextSigned();

    // Words 0..623 are the state; the last one is written by seeding only.
    std::array<std::uint64_t, N + 1> state{};
    int next = 0;
    std::uint64_t seed_ = 0;
};
