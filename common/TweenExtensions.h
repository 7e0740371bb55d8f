#pragma once
// Tweens of a rectangle's left and right insets and of a counting number in a text. Each tween's target
// is its first argument, so killing that target's tweens kills it.
#include <string>

#include "platform/core/Tween.h"

class RectTransform;
class TextGraphic;

namespace TweenExtensions {
// The x of the lower-left offset, from its current value to endValue, set through SetLeft.
Tween DOOffsetMinX(RectTransform* rect, float endValue, float duration, bool snapping = false);
// Minus the x of the upper-right offset, from its current value to endValue, set through SetRight.
Tween DOOffsetMaxX(RectTransform* rect, float endValue, float duration, bool snapping = false);
// Shows `format` with `from` at once, then counts to `to` in whole numbers (halves to even).
Tween DOCount(TextGraphic* text, int from, int to, float duration, const std::string& format = "{0}");
}  // namespace TweenExtensions
