#pragma once
// Easing curves: the classic Linear / In / Out / InOut families. Each maps a normalised time t in 0..1 to
// a progress value that starts at 0 and ends at 1 (Back and Elastic overshoot in between).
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
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// The easing every tween uses unless told otherwise.
constexpr Ease kDefault = Ease::OutQuad;
// Overshoot of the Back curves.
constexpr float kDefaultOvershoot = 1.70158f;
// "Use the curve's usual shape" for the parameter below.
constexpr float kUsual = -1.0f;

// Progress at normalised time t. `param` is the overshoot of the Back curves (kUsual: 1.70158) and the
// amplitude of the Elastic ones (kUsual or below 1: 1); `period` is the Elastic period as a fraction of
// the duration (0 = the usual 0.3, or 0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float param = kUsual, float period = 0.0f);

// "OutQuad" and so on; "Unknown" outside the enumeration.
const char* Name(Ease ease);
}  // namespace Easing
