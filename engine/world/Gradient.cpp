/*
 * Evaluates a colour ramp by sampling the colour keys and the alpha keys separately with one
 * shared template. Evaluate() clamps the time, puts each list in time order through Sorted() and
 * lets Sample() find the keys around it. The stored keys are never reordered, so unsorted lists
 * are copied and sorted again on each call.
 */
#include "engine/world/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Value of sorted keys at t: before the first key its value, after the last the last's.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time < t) ++next;
    // next is the first key at or after t; the caller makes sure that keys is not empty.
    if (next == 0) return get(keys.front());
    if (next == keys.size()) return get(keys.back());
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    // Fixed mode takes the later key's value for the whole stretch after a, up to and including
    // b's time.
    if (mode == GradientMode::Fixed) return get(b);
    float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25.
    float f = span > 0 ? (t - a.time) / span : 1.f;
    return mix(get(a), get(b), f);
}

template <class Key>
bool ByTime(const Key& a, const Key& b) {
    return a.time < b.time;
}

// Keys as given when already in time order (the usual case, no copy), else a sorted copy.
template <class Key>
const std::vector<Key>& Sorted(const std::vector<Key>& keys, std::vector<Key>& scratch) {
    if (std::is_sorted(keys.begin(), keys.end(), ByTime<Key>)) return keys;
    scratch = keys;
    // Stable, so keys with equal times keep their given order, which decides the value on each
    // side of a hard step.
    std::stable_sort(scratch.begin(), scratch.end(), ByTime<Key>);
    return scratch;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    float t = math::Clamp01(time);
    Color out = Color::white();
    if (!colorKeys.empty()) {
        // Sorted() may return a reference to scratch, so it has to outlive the Sample() call.
        std::vector<GradientColorKey> scratch;
        out = Sample(
            Sorted(colorKeys, scratch), t, mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    }
    // Drops the alpha of the colour keys; only alpha keys can make the result transparent.
    out.a = 1.f;
    if (!alphaKeys.empty()) {
        std::vector<GradientAlphaKey> scratch;
        out.a = Sample(
            Sorted(alphaKeys, scratch), t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float f) { return math::Lerp(a, b, f); });
    }
    return out;
}

}  // namespace engine
