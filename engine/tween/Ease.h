#pragma once
// Easing equations of the tweening package (Robert Penner's set plus flashes), by enum or by curve.
#include <functional>

namespace engine {

// In the package's order. Unset falls back to OutQuad, the default of every tweener (sequences: Linear).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    INTERNAL_Zero,    // always the end value (zero-length tweens)
    INTERNAL_Custom,  // set by SetEase(curve)
};

// A custom ease: normalised time 0..1 to eased progress (0 at the start, 1 at the end; may overshoot).
using EaseCurve = std::function<float(float)>;

// An ease with its constants for one duration, overshoot and period worked out (elastic phase,
// back factor), so a tween pays for them once rather than every step.
struct EaseEval {
    Ease ease = Ease::OutQuad;
    float duration = 0;     // as given
    float overshoot = 0;    // as given
    float periodGiven = 0;  // as given
    double s = 0;           // overshoot or amplitude as the curve uses it
    double p = 0;           // elastic period in seconds, or the flash weight
    double shift = 0;       // elastic phase shift
    bool Matches(Ease e, float d, float o, float period) const {
        return ease == e && duration == d && overshoot == o && periodGiven == period;
    }
    // Eased progress at time seconds, as EaseManager::Evaluate gives it.
    float At(float time) const;
};

class EaseManager {
public:
    // Overshoot of the back eases (and amplitude of the elastic ones) unless a tween sets its own.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased progress for time seconds into duration seconds: 0 at the start, 1 at the end; back and
    // elastic eases leave 0..1 on the way. overshootOrAmplitude: back overshoot, elastic amplitude,
    // or number of flashes; period: elastic period in seconds (0: 0.3 x duration, 0.45 x for in-out),
    // or the flash weighting (-1..1, 0 none). A duration of 0 or less gives 1.
    static float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0.f);
    static EaseEval Prepare(Ease ease, float duration, float overshootOrAmplitude = kDefaultOvershoot,
                            float period = 0.f);
};

}  // namespace engine
