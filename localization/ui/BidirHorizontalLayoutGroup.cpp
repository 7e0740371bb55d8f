/*
 * Lays out a row from its right edge by mirroring the horizontal placement, and leaves the work to
 * the base class while the reverse flag is off.
 */
#include "localization/ui/BidirHorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace Quillwerk::UI {

float BidirHorizontalLayoutGroup::StartPadding(int axis) const {
    if (!m_IsReverse || axis != 0) return HorizontalOrVerticalLayoutGroup::StartPadding(axis);
    return static_cast<float>(padding.right);
}

void BidirHorizontalLayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                                   float scale) const {
    if (!m_IsReverse) {
        HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(child, axis, pos, size, scale);
        return;
    }
    child->anchorMin = child->anchorMax = TopRight;
    // A negative size means the child keeps the size it has.
    if (size >= 0)
        child->sizeDelta[axis] = size;
    else
        size = child->sizeDelta[axis];
    // With pos 10, size 100, pivot 0.5 and scale 1 this gives -60, so the child's right edge lies
    // 10 inside the row's.
    if (axis == 0)
        child->anchoredPosition.x = -(pos + (1.0f - child->pivot.x) * size * scale);
    else
        child->anchoredPosition.y = -pos - size * (1.0f - child->pivot.y) * scale;
}

}  // namespace Quillwerk::UI
