/*
 * Hands out random numbers from one shared state holding a Mersenne Twister and a queue of
 * scripted unit values. A draw takes the front of the queue first and asks the generator only when
 * the queue is empty. The state has no lock, so calls from several threads need outside
 * synchronisation.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937 generator{std::random_device{}()};
    std::deque<double> script;
};

RandomState& S() {
    static RandomState state;
    return state;
}

double Clamp01(double u) { return u >= 0.0 ? std::min(u, 1.0) : 0.0; }  // NaN -> 0

bool NextScripted(double& u) {
    auto& script = S().script;
    if (script.empty()) return false;
    u = script.front();
    script.pop_front();
    return true;
}

// Inclusive of both ends: the generator's maximum maps to exactly 1.
double NextUnitInclusive() {
    auto& generator = S().generator;
    const double span = static_cast<double>(std::mt19937::max() - std::mt19937::min());
    return static_cast<double>(generator() - std::mt19937::min()) / span;
}

}  // namespace

// Reseeding leaves the script queue alone, so queued values still come first.
void Random::InitState(std::uint32_t seed) { S().generator.seed(seed); }

float Random::Value() {
    double u = 0;
    if (!NextScripted(u)) u = NextUnitInclusive();
    return static_cast<float>(u);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    double u = 0;
    if (NextScripted(u)) {
        // Widened to 64 bits because a span such as INT_MIN to INT_MAX overflows int.
        const auto span = static_cast<std::int64_t>(maxExclusive) - min;
        const auto offset = static_cast<std::int64_t>(std::floor(u * static_cast<double>(span)));
        // With min 1 and max 4, u = 0.5 gives 1 + floor(1.5) = 2; u = 1 gives 4, which the clamp
        // brings down to 3.
        return static_cast<int>(std::clamp<std::int64_t>(min + offset, min, maxExclusive - 1));
    }
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(S().generator);
}

float Random::Range(float min, float maxInclusive) {
    double u = 0;
    if (!NextScripted(u)) u = NextUnitInclusive();
    // lerp is exact at both ends, so u == 1 gives max itself.
    return std::lerp(min, maxInclusive, static_cast<float>(u));
}

void Random::Script(std::vector<double> unitValues) {
    auto& script = S().script;
    for (double u : unitValues) script.push_back(Clamp01(u));
}

void Random::ClearScript() { S().script.clear(); }

std::size_t Random::ScriptedLeft() { return S().script.size(); }

}  // namespace engine
