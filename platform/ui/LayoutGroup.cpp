/*
 * Gathers the children a group may place, turns childAlignment into a start offset, and writes one
 * child's position along one axis into its RectTransform.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>(); r && LayoutUtility::TakesPart(r))
            out.push_back(r);
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum value is read as a grid of three per row: 5 is column 2, row 1, giving 1 across and
    // 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float withPadding = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    // Negative when the content overflows: 60 too wide and centred starts 30 before the padding.
    float surplus = rectTransform()->rect().size()[axis] - withPadding;
    return StartPadding(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                    float scale) const {
    child->anchorMin = child->anchorMax = Vec2(0.0f, 1.0f);
    if (size >= 0)
        child->sizeDelta[axis] = size;
    else
        size = child->sizeDelta[axis];
    // Vertical positions count downwards but anchoredPosition.y grows upwards, hence the negation.
    if (axis == 0)
        child->anchoredPosition.x = pos + size * child->pivot.x * scale;
    else
        child->anchoredPosition.y = -pos - size * (1.0f - child->pivot.y) * scale;
}
