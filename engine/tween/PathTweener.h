#pragma once
// A move along waypoints from the start position, at constant speed along the path's length.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class PathTweener final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // resolution: samples per curved segment for measuring its length (at least 1).
    PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
                int resolution);

    double LoopDuration() const override { return duration_; }
    double PathLength() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // Point at a fraction 0..1 of the path's length (clamped).
    Vector3 PointAt(double fraction) const;

protected:
    bool Startup() override;
    bool Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) override;

private:
    // Point at path parameter u: segment floor(u), fraction u - floor(u).
    Vector3 Evaluate(double u) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;  // start, then the waypoints
    PathType type_;
    int resolution_;
    double duration_;
    std::vector<double> params_;   // path parameter of each sample
    std::vector<double> lengths_;  // path length up to each sample
};

}  // namespace engine::detail
