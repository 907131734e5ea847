#pragma once
// Punches and shakes: a vector visits offsets from its start value, one segment after another, each
// segment eased on its own, and ends back at the start.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class WaypointTweener final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // offsets[i] is reached at the end of segment i, which lasts durations[i] seconds.
    WaypointTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, std::vector<float> durations);

    double LoopDuration() const override { return duration_; }

    // Offsets of a punch: out along punch, back past the start by elasticity (0..1), fading; vibrato
    // segments per second (at least 2 in all).
    static std::shared_ptr<WaypointTweener> MakePunch(Getter getter, Setter setter, Vector3 punch, float duration,
                                                      int vibrato, float elasticity);
    // Offsets of a shake of up to strength per axis (x, y around a random walk of directions, z with x);
    // randomness in degrees (0..180) of the turn between steps; fadeOut shrinks it to nothing.
    static std::shared_ptr<WaypointTweener> MakeShake(Getter getter, Setter setter, Vector3 strength, float duration,
                                                      int vibrato, float randomness, bool fadeOut);

protected:
    bool Startup() override;
    bool Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) override;

private:
    static int StepCount(float duration, int vibrato);
    // Seconds of each of count segments summing to duration; growing: each longer than the last.
    static std::vector<float> Durations(float duration, int count, bool growing);

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> offsets_;
    std::vector<double> ends_;  // seconds from the start at which each segment ends
    double duration_ = 0;
    Vector3 start_{};
};

}  // namespace engine::detail
