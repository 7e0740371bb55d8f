#pragma once
// The minimum, preferred and flexible sizes of a rectangle along an axis (0 horizontal, 1 vertical), as
// layout groups see them: a LayoutElement's values win, then a layout group's own totals, then the
// largest preference of the graphics on the object.
class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
// At least the minimum size.
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
// Whether layout groups place this rectangle (active, and not ignoring layout).
bool TakesPart(const RectTransform* rect);
}  // namespace LayoutUtility
