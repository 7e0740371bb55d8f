#pragma once
// Base of the layout groups: places the active children of its rectangle (padding, child alignment).
// Layouts are rebuilt for every canvas before it is drawn and before pointer presses are routed, and at
// once by LayoutRebuilder::ForceRebuildLayoutImmediate.
//
// Placed children are anchored at the group's top-left corner; their anchoredPosition and (when the
// group controls their size) sizeDelta are overwritten.
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"

#include <vector>

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sizes of the whole group along an axis, from its children.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int /*axis*/) const { return 0; }
    // Places the children along one axis (0 horizontal, then 1 vertical).
    virtual void SetLayout(int axis) = 0;

    RectTransform* rectTransform() const;
    // The children it places, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // Call after changing a setting (layouts are rebuilt every frame; kept for callers that ask).
    void SetDirty() {}

protected:
    // 0, 0.5 or 1 along the axis from childAlignment.
    float AlignmentOnAxis(int axis) const;
    // Start of the content along the axis for content of `requiredSpace` (padding excluded).
    virtual float GetStartOffset(int axis, float requiredSpace) const;
    // The padding the content starts after along the axis (left, or top).
    virtual float StartPadding(int axis) const { return axis == 0 ? padding.left : padding.top; }
    // Places one child: pos is measured from the start edge (left, or top), size < 0 keeps its size.
    virtual void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) const;
};
