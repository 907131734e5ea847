#include "engine/tween/RotationTweener.h"

#include <cmath>
#include <utility>

namespace engine::detail {

RotationTweener::RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, RotateMode mode)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endEuler),
      mode_(mode),
      duration_(duration > 0 ? duration : 0) {}

float RotationTweener::DeltaAngle(float a, float b) {
    float d = math::Repeat(b - a, 360.f);
    return d > 180.f ? d - 360.f : d;
}

bool RotationTweener::Startup() {
    startRotation_ = getter_();
    startEuler_ = startRotation_.EulerAngles();
    switch (mode_) {
        case RotateMode::Fast:
            change_ = relative ? end_
                               : Vector3{DeltaAngle(startEuler_.x, end_.x), DeltaAngle(startEuler_.y, end_.y),
                                         DeltaAngle(startEuler_.z, end_.z)};
            break;
        case RotateMode::FastBeyond360:
            change_ = relative ? end_ : end_ - startEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            change_ = end_;
            break;
    }
    if (speedBased) duration_ = duration_ > 0 ? change_.Magnitude() / duration_ : 0;
    return true;
}

bool RotationTweener::Render(TweenState, TweenState to, bool, bool) {
    const Vector3 turned = change_ * static_cast<float>(ValueProgress(to));
    switch (mode_) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            setter_(Quaternion::Euler(startEuler_ + turned));
            break;
        case RotateMode::WorldAxisAdd:
            setter_(Quaternion::Euler(turned) * startRotation_);
            break;
        case RotateMode::LocalAxisAdd:
            setter_(startRotation_ * Quaternion::Euler(turned));
            break;
    }
    return true;
}

}  // namespace engine::detail
