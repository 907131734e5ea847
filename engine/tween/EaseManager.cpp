#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = kPi * 2;
constexpr double kBackInOutFactor = 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.3 * 1.5;

double OutBounce(double t, double d) {
    if ((t /= d) < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double InBounce(double t, double d) { return 1 - OutBounce(d - t, d); }
double InOutBounce(double t, double d) {
    if (t < d * 0.5) return InBounce(t * 2, d) * 0.5;
    return OutBounce(t * 2 - d, d) * 0.5 + 0.5;
}

// Amplitude below 1 is raised to 1 (the curve must still reach the end); s is the phase shift.
double ElasticShift(double& amplitude, double period) {
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

// Flashes: the progress runs to the end and back once per flash; the weight (period) fades them
// towards the end (positive) or the start (negative).
double FlashWeighted(double flashes, double weight, int stepIndex, double direction, double res) {
    double easedRes = 0;
    double finalDecimals = 0;
    const int whole = static_cast<int>(flashes);
    if (direction > 0 && whole % 2 == 0) {
        stepIndex++;
    } else if (direction < 0 && whole % 2 != 0) {
        stepIndex++;
    }
    if (weight > 0) {
        double truncated = std::trunc(flashes);
        finalDecimals = flashes - truncated;
        if (std::fmod(truncated, 2) > 0) finalDecimals = 1 - finalDecimals;
        finalDecimals = finalDecimals * stepIndex / flashes;
        easedRes = res * (flashes - stepIndex) / flashes;
    } else if (weight < 0) {
        weight = -weight;
        easedRes = res * stepIndex / flashes;
    }
    res += (easedRes - res) * weight + finalDecimals;
    return res > 1 ? 1 : res;
}

double FlashEase(Ease ease, double t, double d, double flashes, double weight) {
    if (flashes < 1) flashes = 1;
    int stepIndex = static_cast<int>(std::ceil(t / d * flashes));
    double stepDuration = d / flashes;
    t -= stepDuration * (stepIndex - 1);
    double direction = stepIndex % 2 != 0 ? 1 : -1;
    if (direction < 0) t -= stepDuration;
    t *= direction;
    double res = 0;
    switch (ease) {
        case Ease::InFlash:
            t /= stepDuration;
            res = t * t;
            break;
        case Ease::OutFlash:
            t /= stepDuration;
            res = -t * (t - 2);
            break;
        case Ease::InOutFlash:
            t /= stepDuration * 0.5;
            if (t < 1) {
                res = 0.5 * t * t;
            } else {
                t -= 1;
                res = -0.5 * (t * (t - 2) - 1);
            }
            break;
        default:
            res = t / stepDuration;
            break;
    }
    return FlashWeighted(flashes, weight, stepIndex, direction, res);
}

}  // namespace

float EaseManager::Evaluate(Ease ease, float timeSeconds, float durationSeconds, float overshootOrAmplitude,
                            float periodSeconds) {
    return Prepare(ease, durationSeconds, overshootOrAmplitude, periodSeconds).At(timeSeconds);
}

EaseEval EaseManager::Prepare(Ease ease, float durationSeconds, float overshootOrAmplitude, float periodSeconds) {
    EaseEval e;
    e.ease = ease;
    e.duration = durationSeconds;
    e.overshoot = overshootOrAmplitude;
    e.periodGiven = periodSeconds;
    e.s = overshootOrAmplitude;
    e.p = periodSeconds;
    const double d = durationSeconds;
    switch (ease) {
        case Ease::InElastic:
        case Ease::OutElastic:
            if (e.p == 0) e.p = d * kElasticPeriod;
            e.shift = ElasticShift(e.s, e.p);
            break;
        case Ease::InOutElastic:
            if (e.p == 0) e.p = d * kElasticInOutPeriod;
            e.shift = ElasticShift(e.s, e.p);
            break;
        case Ease::InOutBack:
            e.s *= kBackInOutFactor;
            break;
        default:
            break;
    }
    return e;
}

float EaseEval::At(float timeSeconds) const {
    const Ease ease = this->ease;
    if (duration <= 0 || ease == Ease::INTERNAL_Zero) return 1.f;
    double t = timeSeconds;
    const double d = duration;
    const double s = this->s;
    const double p = this->p;
    double r = 0;
    switch (ease) {
        case Ease::Linear:
            r = t / d;
            break;
        case Ease::InSine:
            r = -std::cos(t / d * kHalfPi) + 1;
            break;
        case Ease::OutSine:
            r = std::sin(t / d * kHalfPi);
            break;
        case Ease::InOutSine:
            r = -0.5 * (std::cos(kPi * t / d) - 1);
            break;
        case Ease::InQuad:
            t /= d;
            r = t * t;
            break;
        case Ease::InOutQuad:
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * t * t;
            } else {
                t -= 1;
                r = -0.5 * (t * (t - 2) - 1);
            }
            break;
        case Ease::InCubic:
            t /= d;
            r = t * t * t;
            break;
        case Ease::OutCubic:
            t = t / d - 1;
            r = t * t * t + 1;
            break;
        case Ease::InOutCubic:
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * t * t * t;
            } else {
                t -= 2;
                r = 0.5 * (t * t * t + 2);
            }
            break;
        case Ease::InQuart:
            t /= d;
            r = t * t * t * t;
            break;
        case Ease::OutQuart:
            t = t / d - 1;
            r = -(t * t * t * t - 1);
            break;
        case Ease::InOutQuart:
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * t * t * t * t;
            } else {
                t -= 2;
                r = -0.5 * (t * t * t * t - 2);
            }
            break;
        case Ease::InQuint:
            t /= d;
            r = t * t * t * t * t;
            break;
        case Ease::OutQuint:
            t = t / d - 1;
            r = t * t * t * t * t + 1;
            break;
        case Ease::InOutQuint:
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * t * t * t * t * t;
            } else {
                t -= 2;
                r = 0.5 * (t * t * t * t * t + 2);
            }
            break;
        case Ease::InExpo:
            r = t == 0 ? 0 : std::pow(2, 10 * (t / d - 1));
            break;
        case Ease::OutExpo:
            r = t == d ? 1 : -std::pow(2, -10 * t / d) + 1;
            break;
        case Ease::InOutExpo:
            if (t == 0) return 0.f;
            if (t == d) return 1.f;
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * std::pow(2, 10 * (t - 1));
            } else {
                r = 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
            }
            break;
        case Ease::InCirc:
            t /= d;
            r = -(std::sqrt(1 - t * t) - 1);
            break;
        case Ease::OutCirc:
            t = t / d - 1;
            r = std::sqrt(1 - t * t);
            break;
        case Ease::InOutCirc:
            if ((t /= d * 0.5) < 1) {
                r = -0.5 * (std::sqrt(1 - t * t) - 1);
            } else {
                t -= 2;
                r = 0.5 * (std::sqrt(1 - t * t) + 1);
            }
            break;
        case Ease::InElastic: {
            if (t == 0) return 0.f;
            if ((t /= d) == 1) return 1.f;
            t -= 1;
            r = -(s * std::pow(2, 10 * t) * std::sin((t * d - shift) * kTwoPi / p));
            break;
        }
        case Ease::OutElastic: {
            if (t == 0) return 0.f;
            if ((t /= d) == 1) return 1.f;
            r = s * std::pow(2, -10 * t) * std::sin((t * d - shift) * kTwoPi / p) + 1;
            break;
        }
        case Ease::InOutElastic: {
            if (t == 0) return 0.f;
            if ((t /= d * 0.5) == 2) return 1.f;
            t -= 1;
            if (t < 0) {
                r = -0.5 * (s * std::pow(2, 10 * t) * std::sin((t * d - shift) * kTwoPi / p));
            } else {
                r = s * std::pow(2, -10 * t) * std::sin((t * d - shift) * kTwoPi / p) * 0.5 + 1;
            }
            break;
        }
        case Ease::InBack:
            t /= d;
            r = t * t * ((s + 1) * t - s);
            break;
        case Ease::OutBack:
            t = t / d - 1;
            r = t * t * ((s + 1) * t + s) + 1;
            break;
        case Ease::InOutBack:
            if ((t /= d * 0.5) < 1) {
                r = 0.5 * (t * t * ((s + 1) * t - s));
            } else {
                t -= 2;
                r = 0.5 * (t * t * ((s + 1) * t + s) + 2);
            }
            break;
        case Ease::InBounce:
            r = InBounce(t, d);
            break;
        case Ease::OutBounce:
            r = OutBounce(t, d);
            break;
        case Ease::InOutBounce:
            r = InOutBounce(t, d);
            break;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            r = FlashEase(ease, t, d, s, p);
            break;
        case Ease::Unset:
        case Ease::OutQuad:
        case Ease::INTERNAL_Custom:  // a custom curve is evaluated by the tween itself
        default:
            t /= d;
            r = -t * (t - 2);
            break;
    }
    return static_cast<float>(r);
}

}  // namespace engine
