/*
 * Function-local statics hold the cache and the variable store, and the first access to either
 * registers the one reset hook that empties both. The integer and float draws each put their
 * bounds in order before asking the engine.
 */
#include "foundation/util/ResUtil.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Random.h"

std::unordered_map<std::string, ResUtil::Entry>& ResUtil::Cache() {
    static std::unordered_map<std::string, Entry> cache;
    static const bool registered = [] {
        engine::Engine::AddResetHook([] { ResUtil::Reset(); });
        return true;
    }();
    (void)registered;
    return cache;
}

VarStore& ResUtil::Vars() {
    static VarStore vars;
    Cache();  // makes sure the reset hook is in place
    return vars;
}

void ResUtil::Reset() {
    Cache().clear();
    Vars().Clear();
}

int ResUtil::Random(int min, int max) {
    if (min > max) std::swap(min, max);
    if (min == max) return min;
    // The engine's upper bound is exclusive; shift down one when max + 1 would overflow.
    if (max == std::numeric_limits<int>::max()) {
        if (min == std::numeric_limits<int>::min()) return engine::Random::Range(min, max);
        // With min 5 the engine draws 4 to max - 1, and adding 1 gives 5 to max without ever
        // computing max + 1.
        return engine::Random::Range(min - 1, max) + 1;
    }
    return engine::Random::Range(min, max + 1);
}

float ResUtil::Random(float min, float max) {
    if (min > max) return engine::Random::Range(max, min);
    if (max - min < kFloatEpsilon) return max;
    return engine::Random::Range(min, max);
}
