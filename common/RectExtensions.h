#pragma once
// Setters of a UI rectangle's insets from its anchors: left and bottom move the lower-left corner, right
// and top the upper-right one (as distances inwards from the upper-right anchors).
class RectTransform;

namespace RectExtensions {
void SetLeft(RectTransform* rect, float left);
void SetRight(RectTransform* rect, float right);
void SetTop(RectTransform* rect, float top);
void SetBottom(RectTransform* rect, float bottom);
}  // namespace RectExtensions
