/*
 * Moves a Vector3 through a list of offsets from its start value, easing each stretch on its own.
 * MakePunch and MakeShake work out the offsets and stretch durations up front, and the constructor
 * turns the durations into running end times. Startup reads the start value, and Render finds the
 * stretch that holds the current time and blends between its two offsets. Random angles are drawn
 * when a shake is made, so its loops repeat one path.
 */
#include "engine/tween/WaypointTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Random.h"

namespace engine::detail {
namespace {

// Shortens but never lengthens; the m > 0 test keeps a zero vector out of the division.
Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float m = v.Magnitude();
    return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}

}  // namespace

WaypointTweener::WaypointTweener(Getter getter, Setter setter, std::vector<Vector3> offsets,
                                 std::vector<float> durations)
    : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {
    ends_.reserve(durations.size());
    for (float d : durations) {
        // Durations 1, 2, 3 give end times 1, 3, 6. Negative ones count as zero, which keeps the
        // end times sorted for the search in Render.
        duration_ += std::max(0.f, d);
        ends_.push_back(duration_);
    }
    // Render uses one index for both lists, so they must have equal length.
    offsets_.resize(ends_.size());
}

int WaypointTweener::StepCount(float duration, int vibrato) {
    // Vibrato is steps per second: 10 over 0.5 seconds gives 5. At least 2 are needed, one swing
    // and the return to the start.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

std::vector<float> WaypointTweener::Durations(float duration, int count, bool growing) {
    std::vector<float> out(count);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        // Growing over 1 second in 4 steps gives 0.25, 0.5, 0.75, 1, and the scaling below brings
        // these to 0.1, 0.2, 0.3, 0.4.
        out[i] = growing ? duration * static_cast<float>(i + 1) / static_cast<float>(count)
                         : duration / static_cast<float>(count);
        sum += out[i];
    }
    if (sum > 0) {
        for (float& d : out) d *= duration / sum;
    }
    return out;
}

std::shared_ptr<WaypointTweener> WaypointTweener::MakePunch(Getter getter, Setter setter, Vector3 punch, float duration,
                                                            int vibrato, float elasticity) {
    elasticity = math::Clamp01(elasticity);
    duration = std::max(0.f, duration);
    const int count = StepCount(duration, vibrato);
    float strength = punch.Magnitude();
    const float decay = strength / static_cast<float>(count);
    std::vector<Vector3> offsets(count);
    // The last offset stays zero, so the value ends where it began. A punch of length 10 in 5
    // steps with elasticity 0.5 goes 10, -4, 6, -2, 0: elasticity shrinks only the backward
    // swings.
    for (int i = 0; i < count - 1; ++i) {
        if (i == 0) {
            offsets[i] = punch;
        } else if (i % 2 != 0) {
            offsets[i] = -ClampMagnitude(punch, strength * elasticity);
        } else {
            offsets[i] = ClampMagnitude(punch, strength);
        }
        strength -= decay;
    }
    return MakeTween<WaypointTweener>(std::move(getter), std::move(setter), std::move(offsets),
                                      Durations(duration, count, true));
}

std::shared_ptr<WaypointTweener> WaypointTweener::MakeShake(Getter getter, Setter setter, Vector3 strength,
                                                            float duration, int vibrato, float randomness,
                                                            bool fadeOut) {
    duration = std::max(0.f, duration);
    randomness = math::Clamp(randomness, 0.f, 180.f);
    const int count = StepCount(duration, vibrato);
    std::vector<Vector3> offsets(count);
    float angle = Random::Range(0.f, 360.f);
    float factor = 1.f;
    for (int i = 0; i < count - 1; ++i) {
        // Each swing turns to the opposite side, give or take randomness: from 90 degrees with
        // randomness 30 the next angle lies between -120 and -60.
        if (i > 0) angle = angle - 180.f + Random::Range(-randomness, randomness);
        const float c = std::cos(angle * math::kDeg2Rad), s = std::sin(angle * math::kDeg2Rad);
        offsets[i] = Vector3{c * strength.x, s * strength.y, c * strength.z} * factor;
        if (fadeOut) factor -= 1.f / static_cast<float>(count);
    }
    return MakeTween<WaypointTweener>(std::move(getter), std::move(setter), std::move(offsets),
                                      Durations(duration, count, fadeOut));
}

bool WaypointTweener::Startup() {
    start_ = getter_();
    return true;
}

bool WaypointTweener::Render(TweenState, TweenState to, bool, bool) {
    const bool backward = loopType == LoopType::Yoyo && to.loop % 2 != 0;
    const double t = backward ? duration_ - to.position : to.position;
    // Lands exactly on the last offset without searching; a zero duration comes here at once.
    if (ends_.empty() || t >= duration_) {
        setter_(start_ + (offsets_.empty() ? Vector3{} : offsets_.back()));
        return true;
    }
    // Finds the first end time not before t. With ends 0.1, 0.3, 0.6, 1 and t 0.2, i is 1 and the
    // stretch from 0.1 to 0.3 is half done.
    const std::size_t i = static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), t) - ends_.begin());
    const double segmentStart = i > 0 ? ends_[i - 1] : 0.0;
    const Vector3 previous = i > 0 ? offsets_[i - 1] : Vector3{};
    const float e = EasedProgress(t - segmentStart, ends_[i] - segmentStart);
    setter_(start_ + previous + (offsets_[i] - previous) * e);
    return true;
}

}  // namespace engine::detail
