#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
                         int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)),
      duration_(duration > 0 ? duration : 0) {}

Vector3 PathTweener::Evaluate(double u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last <= 0) return points_.empty() ? Vector3{} : points_[0];
    int i = std::clamp(static_cast<int>(std::floor(u)), 0, last - 1);
    const float t = static_cast<float>(std::clamp(u - i, 0.0, 1.0));
    const Vector3 p1 = points_[i], p2 = points_[i + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    // Catmull-Rom; the end points stand in for the missing neighbours.
    const Vector3 p0 = points_[std::max(0, i - 1)], p3 = points_[std::min(last, i + 2)];
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

bool PathTweener::Startup() {
    points_.insert(points_.begin(), getter_());
    const int segments = static_cast<int>(points_.size()) - 1;
    const int perSegment = type_ == PathType::Linear ? 1 : resolution_;
    params_.assign(1, 0.0);
    lengths_.assign(1, 0.0);
    Vector3 previous = points_[0];
    for (int s = 0; s < segments; ++s) {
        for (int j = 1; j <= perSegment; ++j) {
            const double u = s + static_cast<double>(j) / perSegment;
            const Vector3 p = Evaluate(u);
            params_.push_back(u);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
    if (speedBased) duration_ = duration_ > 0 ? PathLength() / duration_ : 0;
    return true;
}

Vector3 PathTweener::PointAt(double fraction) const {
    const double total = PathLength();
    if (total <= 0) return points_.empty() ? Vector3{} : points_.back();
    const double distance = std::clamp(fraction, 0.0, 1.0) * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    std::size_t k = std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
    const double span = lengths_[k] - lengths_[k - 1];
    const double f = span > 0 ? (distance - lengths_[k - 1]) / span : 1.0;
    return Evaluate(params_[k - 1] + (params_[k] - params_[k - 1]) * f);
}

bool PathTweener::Render(TweenState, TweenState to, bool, bool) {
    double progress = ValueProgress(to);
    Vector3 offset{};
    if (loopType == LoopType::Incremental) {
        // Each loop goes on from where the last one ended.
        offset = (points_.back() - points_.front()) * static_cast<float>(to.loop);
        progress -= to.loop;
    }
    setter_(PointAt(progress) + offset);
    return true;
}

}  // namespace engine::detail
