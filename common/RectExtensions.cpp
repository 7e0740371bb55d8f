/*
 * Each setter replaces one coordinate of a corner offset and writes the other back unchanged; rect
 * must not be null.
 */
#include "common/RectExtensions.h"

#include "platform/ui/RectTransform.h"

namespace RectExtensions {
void SetLeft(RectTransform* rect, float left) {
    rect->SetOffsetMin({left, rect->offsetMin().y});
}
void SetRight(RectTransform* rect, float right) {
    // Insets count inwards but offsetMax grows outwards, so 20 is stored as -20.
    rect->SetOffsetMax({-right, rect->offsetMax().y});
}
void SetTop(RectTransform* rect, float top) {
    rect->SetOffsetMax({rect->offsetMax().x, -top});
}
void SetBottom(RectTransform* rect, float bottom) {
    rect->SetOffsetMin({rect->offsetMin().x, bottom});
}
}  // namespace RectExtensions
