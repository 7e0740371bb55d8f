/*
 * Places children one after another along the group's main axis and fits each one separately
 * across it. ChildSizes supplies a child's minimum, preferred and flexible size, Calc combines
 * them into totals, and SetLayout compares those totals with the real size to decide how far
 * children shrink or grow. Calc and SetLayout must treat scale, padding and axis alike, or the
 * children will not fill the space that was measured.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::OrderedChildren() const {
    auto c = RectChildren();
    if (reverseArrangement) std::reverse(c.begin(), c.end());
    return c;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // A child whose size is not controlled reports its present size as both minimum and
        // preferred, so it does not shrink.
        min = preferred = child->sizeDelta[axis];
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1 and leaves a larger one alone.
    if (expand) flexible = std::max(flexible, 1.0f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    // True for the axis across the line: a row (IsVertical false) asked about axis 1, or a column
    // asked about axis 0.
    bool alongOther = IsVertical() != (axis == 1);
    Totals t{pad, pad, 0};
    auto children = RectChildren();
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        if (useScale) {
            float s = c->transform()->localScale[axis];
            min *= s;
            pref *= s;
            flex *= s;
        }
        if (alongOther) {
            // Across the line the largest child decides, where along it the sizes add up. An empty
            // group comes to its padding alone.
            t.min = std::max(min + pad, t.min);
            t.preferred = std::max(pref + pad, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += min + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // The loop adds a spacing after every child, one too many: three children of 50 with spacing
    // 10 come to 180, then 170, plus padding.
    if (!alongOther && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    // Keeping preferred at or above the minimum means the division in SetLayout has a positive
    // divisor whenever the two differ.
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    float size = rectTransform()->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool alongOther = IsVertical() != (axis == 1);
    float alignment = AlignmentOnAxis(axis);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    auto children = OrderedChildren();
    auto scaleOf = [&](RectTransform* c) { return useScale ? c->transform()->localScale[axis] : 1.0f; };

    if (alongOther) {
        float inner = size - pad;
        for (RectTransform* c : children) {
            float min, pref, flex;
            ChildSizes(c, axis, min, pref, flex);
            float s = scaleOf(c);
            // With 200 inside the padding, a child with minimum 50 and preferred 120 gets 120, or
            // the full 200 if it is flexible. One whose minimum is 250 gets 250 and sticks out.
            float required = std::clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required * s);
            if (control) {
                SetChildAlongAxis(c, axis, start, required, s);
            } else {
                // The child is only shifted within its slot: a width of 60 in a slot of 100 at
                // alignment 0.5 moves it by 20.
                float inCell = (required - c->sizeDelta[axis]) * alignment;
                SetChildAlongAxis(c, axis, start + inCell, -1, s);
            }
        }
        return;
    }

    Totals t = Calc(axis);
    float pos = StartPadding(axis);
    float flexMultiplier = 0;
    float surplus = size - t.preferred;
    // Spare room either moves the whole line according to the alignment, when no child is
    // flexible, or is shared by weight: 90 spare over weights 1 and 2 gives 30 and 60.
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = GetStartOffset(axis, t.preferred - pad);
        else
            flexMultiplier = surplus / t.flexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred, all children shrink by the same fraction: totals of 100 and
    // 200 in a size of 150 give 0.5, so each sits halfway between its own two sizes. Below the
    // minimum the fraction stays 0 and the line overflows.
    if (t.min != t.preferred) minMaxLerp = MathUtil::Clamp01((size - t.min) / (t.preferred - t.min));
    for (RectTransform* c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        float s = scaleOf(c);
        float childSize = MathUtil::Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize, s);
        } else {
            float inCell = (childSize - c->sizeDelta[axis]) * alignment;
            SetChildAlongAxis(c, axis, pos + inCell, -1, s);
        }
        // The advance uses the scaled size, matching how Calc summed it, while childSize itself
        // stays unscaled.
        pos += childSize * s + spacing;
    }
}
