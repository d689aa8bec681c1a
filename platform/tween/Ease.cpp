/*
 * Computes the easing formulas behind Easing::Evaluate, which pins both ends before calling
 * Interior. The formulas therefore only have to be right strictly inside the range, and some do
 * not hit 0 or 1 by themselves. Polynomial, elastic and bounce families share helpers, with the in
 * and in-out forms of a bounce mirrored from the out form. Custom curves take a separate path that
 * clamps the input but leaves the curve's own end values alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double HALF_PI = std::numbers::pi / 2;
constexpr double TWO_PI = std::numbers::pi * 2;

// Four parabolic arcs that meet at height 1. Since n equals d squared (2.75 * 2.75 = 7.5625), the
// first arc reaches exactly 1 at t = 1/d. The next is centred on 1.5/d with its low point at 0.75,
// and half an arc away it is back at 0.75 + 0.25 = 1.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Elastic(Ease ease, double t, double amplitude, double period) {
    // An amplitude below 1 would push the argument of asin above 1 and yield NaN.
    if (amplitude < 1) amplitude = 1;
    if (period <= 0) period = ease == Ease::InOutElastic ? 0.45 : 0.3;
    // This phase shift makes the sine term equal 1/amplitude in size at the end where the decay
    // factor is 1, so the curve meets its end value whatever the amplitude. With amplitude 1 and
    // period 0.3 it is a quarter period, 0.075.
    const double s = period / TWO_PI * std::asin(1 / amplitude);
    switch (ease) {
        case Ease::InElastic: {
            double u = t - 1;
            return -(amplitude * std::pow(2, 10 * u) * std::sin((u - s) * TWO_PI / period));
        }
        case Ease::OutElastic:
            return amplitude * std::pow(2, -10 * t) * std::sin((t - s) * TWO_PI / period) + 1;
        default: {
            // u runs from -1 to 1, and both halves give 0.5 at u = 0, so the curve has no step in
            // the middle.
            double u = t * 2 - 1;
            if (u < 0) return -0.5 * (amplitude * std::pow(2, 10 * u) * std::sin((u - s) * TWO_PI / period));
            return amplitude * std::pow(2, -10 * u) * std::sin((u - s) * TWO_PI / period) * 0.5 + 1;
        }
    }
}

double Power(double t, int n, int kind) {  // kind: 0 in, 1 out, 2 in-out
    if (kind == 0) return std::pow(t, n);
    if (kind == 1) return 1 - std::pow(1 - t, n);
    // The second half is the first turned about the midpoint: with n = 2, t = 0.25 gives 2 *
    // 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2;
}

}  // namespace

// s is the overshoot for the Back curves and the amplitude for the Elastic ones; period matters to
// Elastic alone.
double Easing::Interior(Ease ease, double t, double s, double period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5 * (std::cos(PI * t) - 1);
        case Ease::InQuad:
            return Power(t, 2, 0);
        case Ease::OutQuad:
            return Power(t, 2, 1);
        case Ease::InOutQuad:
            return Power(t, 2, 2);
        case Ease::InCubic:
            return Power(t, 3, 0);
        case Ease::OutCubic:
            return Power(t, 3, 1);
        case Ease::InOutCubic:
            return Power(t, 3, 2);
        case Ease::InQuart:
            return Power(t, 4, 0);
        case Ease::OutQuart:
            return Power(t, 4, 1);
        case Ease::InOutQuart:
            return Power(t, 4, 2);
        case Ease::InQuint:
            return Power(t, 5, 0);
        case Ease::OutQuint:
            return Power(t, 5, 1);
        case Ease::InOutQuint:
            return Power(t, 5, 2);
        case Ease::InExpo:
            // At t = 0 this would give 2^-10, about 0.001, so the exact start depends on the
            // pinning in Evaluate; OutExpo relies on it likewise at t = 1.
            return std::pow(2, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? 0.5 * std::pow(2, 10 * (t * 2 - 1)) : 0.5 * (2 - std::pow(2, -10 * (t * 2 - 1)));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * t * t))
                           : 0.5 * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, s, period);
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 at the default overshoot, which is
            // the pull back before the move.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half covers only half the range, so the overshoot is enlarged. Both halves
            // still meet at 0.5, whatever k is.
            double k = s * 1.525;
            double u = t * 2;
            if (u < 1) return 0.5 * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5 * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) * 0.5 : OutBounce(2 * t - 1) * 0.5 + 0.5;
    }
    // Only a value outside the enumerators gets here, and it eases linearly.
    return t;
}

// The ends are asked of the curve rather than pinned, so a curve whose value at 1 is 0 brings its
// tween back to the start.
double Easing::OnCurve(const EaseCurve& curve, double t) {
    if (t <= 0) return curve(0.0f);
    if (t >= 1) return curve(1.0f);
    return curve(static_cast<float>(t));
}

const char* Easing::Name(Ease ease) {
    // Indexed by the enumerator's value, so the names must stay in the order of Ease and grow with
    // it. There is no range check.
    static const char* const names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    return names[static_cast<int>(ease)];
}

}  // namespace platform
