/*
 * Builds tweens from a getter and a setter handed to Tweens::To, then ties the result to the
 * object it changes. The getter supplies the current value and the setter writes the running one;
 * a null target throws before any of this is set up. The counting tween reads its own stored
 * number, not the label.
 */
#include "common/TweenExtensions.h"

#include <memory>
#include <stdexcept>

#include "common/RectExtensions.h"
#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGraphic.h"
#include "platform/ui/UiTweens.h"

namespace TweenExtensions {

Tween DOOffsetMinX(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (!rect) throw std::invalid_argument("DOOffsetMinX of a missing rectangle");
    return BindToTarget(Tweens::To([rect] { return rect->offsetMin().x; },
                                   [rect](float v) { RectExtensions::SetLeft(rect, v); }, endValue, duration)
                            .SetSnapping(snapping),
                        rect);
}

Tween DOOffsetMaxX(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (!rect) throw std::invalid_argument("DOOffsetMaxX of a missing rectangle");
    // Both ends work with the inset, so the sign is turned when reading: an offsetMax.x of -30
    // reads as 30, the measure SetRight takes.
    return BindToTarget(Tweens::To([rect] { return -rect->offsetMax().x; },
                                   [rect](float v) { RectExtensions::SetRight(rect, v); }, endValue, duration)
                            .SetSnapping(snapping),
                        rect);
}

Tween DOCount(TextGraphic* text, int from, int to, float duration, const std::string& format) {
    if (!text) throw std::invalid_argument("DOCount of a missing text");
    text->text = Text::Format(format, from);
    // Getter and setter share this number, which has to outlive the call. A running value of 2.5
    // shows 2, and 3.5 shows 4.
    auto current = std::make_shared<int>(from);
    return BindToTarget(Tweens::To([current] { return static_cast<float>(*current); },
                                   [text, current, format](float v) {
                                       *current = static_cast<int>(MathUtil::RoundHalfEven(v));
                                       text->text = Text::Format(format, *current);
                                   },
                                   static_cast<float>(to), duration)
                            .SetSnapping(true),
                        text);
}

}  // namespace TweenExtensions
