/*
 * Turns linear progress t, from 0 to 1, into eased progress through one switch over the curve
 * kind, with helpers for the bounce and elastic shapes. Nothing is stored between calls, so a
 * result depends only on the arguments. The input is not clamped, and Back and Elastic curves
 * leave the 0 to 1 range on purpose. A second function gives each curve's name for text.
 */
#include "platform/core/Ease.h"
#include "platform/core/Math.h"

#include <cmath>

namespace {
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness that meet at 1, since 7.5625 is 2.75 squared. The second is
// centred on 1.5/2.75 and reaches 0.5/2.75 to each side, so its ends are 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Phase shift and amplitude of an elastic curve with period p (fraction of the duration).
void ElasticShape(float amplitude, float p, float& a, float& s) {
    // asin needs an argument of at most 1, so smaller amplitudes count as 1, where the shift is a
    // quarter period. Either way a * sin(s * 2pi / p) is 1, which makes the curves meet their end
    // values.
    if (amplitude < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        a = amplitude;
        s = p / kTwoPi * std::asin(1.0f / a);
    }
}
}  // namespace

namespace Easing {
float Evaluate(Ease ease, float t, float param, float period) {
    // Only the Back curves use this; the Elastic ones read param as their amplitude.
    const float overshoot = param == kUsual ? kDefaultOvershoot : param;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The InOut power curves double t, run the In shape at half height, then the Out shape
            // for the rest. For t = 0.75 this gives t = 0.5 after the shift and a result of 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            // An even power loses the sign of t - 1, so it is subtracted from 1, unlike in the
            // cubic and quintic forms.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the end is pinned to
            // exactly 0.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::exp2(10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::exp2(-10.0f * (t - 1.0f)));
        case Ease::InCirc:
            // For t above 1 the root's argument turns negative and the result is NaN.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InBack:
            // Below zero until t passes overshoot / (overshoot + 1): with overshoot 2, t = 0.5
            // gives -0.125.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            // The period is a fraction of the whole duration; zero or less picks the default.
            float p = period > 0.0f ? period : 0.3f, a, s;
            ElasticShape(param, p, a, s);
            t -= 1.0f;
            return -(a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.3f, a, s;
            ElasticShape(param, p, a, s);
            return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.45f, a, s;
            ElasticShape(param, p, a, s);
            // Now -1 to 1, growing before the midpoint and dying away after it; both branches give
            // 0.5 at 0.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::exp2(10.0f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the listed curves, which then acts as linear.
    return t;
}

const char* Name(Ease ease) {
    // Indexed by the enum's value, so the order must match the declaration of Ease.
    static const char* const kNames[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce"};
    // As unsigned, a negative value becomes huge and fails the bounds check too.
    auto i = static_cast<unsigned>(ease);
    return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "Unknown";
}
}  // namespace Easing
