#pragma once
// Easing curves: map the elapsed fraction of a tween (0..1) to its progress. Every curve gives
// exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.
#include <functional>

namespace platform {

enum class Ease {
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
};

// A custom curve (an authored animation curve): elapsed fraction in, progress out.
using EaseCurve = std::function<float(float)>;

struct EaseSettings {
    static constexpr double DEFAULT_OVERSHOOT = 1.70158;
    Ease ease = Ease::OutQuad;
    // Back: the overshoot; Elastic: the amplitude (values below 1 count as 1).
    double overshootOrAmplitude = DEFAULT_OVERSHOOT;
    // Elastic only: the period as a fraction of the duration; 0 picks the classic 0.3 (0.45 in-out).
    double period = 0;
    EaseCurve curve;  // when set, replaces `ease`
};

class Easing {
public:
    static double Evaluate(Ease ease, double t, double overshootOrAmplitude = EaseSettings::DEFAULT_OVERSHOOT,
                           double period = 0) {
        // The ends are pinned so that every tween starts and lands exactly on its values.
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return Interior(ease, t, overshootOrAmplitude, period);
    }
    // Inline, as every running tween eases every frame.
    static double Evaluate(const EaseSettings& settings, double t) {
        if (settings.curve) return OnCurve(settings.curve, t);
        return Evaluate(settings.ease, t, settings.overshootOrAmplitude, settings.period);
    }
    static const char* Name(Ease ease);

private:
    // The curve strictly between 0 and 1.
    static double Interior(Ease ease, double t, double s, double period);
    static double OnCurve(const EaseCurve& curve, double t);
};

}  // namespace platform
