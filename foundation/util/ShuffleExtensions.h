#pragma once
// In-place Fisher-Yates shuffle on the engine's random source (scriptable in tests).
#include <utility>
#include <vector>

#include "engine/Random.h"

class ShuffleExtensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};
