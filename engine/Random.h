#pragma once
// The one seedable random source, with engine-style ranges. Tests script it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Static random source on std::mt19937. Until InitState is called it is seeded from the
// device. Scripted unit values (0..1) are used, in order, before the generator is asked.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // 0..1, both ends inclusive.
    static float Value();
    // min .. maxExclusive-1; min (using no value) when maxExclusive <= min. A scripted u maps to
    // min + floor(u * (max - min)), kept below max.
    static int Range(int min, int maxExclusive);
    // min .. maxInclusive, both ends inclusive; a scripted u maps to lerp(min, max, u).
    static float Range(float min, float maxInclusive);

    // Queues unit values to be returned before the generator; values are clamped to 0..1.
    static void Script(std::vector<double> unitValues);
    static void ClearScript();
    static std::size_t ScriptedLeft();
};

}  // namespace engine
