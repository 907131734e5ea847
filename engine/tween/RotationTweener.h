#pragma once
// A rotation tween towards Euler angles (degrees), in one of the package's rotate modes.
#include <functional>

#include "engine/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class RotationTweener final : public TweenCore {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, RotateMode mode);

    double LoopDuration() const override { return duration_; }
    // Signed change from a to b degrees the shortest way, in -180..180.
    static float DeltaAngle(float a, float b);

protected:
    bool Startup() override;
    bool Render(TweenState from, TweenState to, bool fromStartInclusive, bool silent) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 end_;
    RotateMode mode_;
    double duration_;
    Quaternion startRotation_{};
    Vector3 startEuler_{};
    Vector3 change_{};
};

}  // namespace engine::detail
