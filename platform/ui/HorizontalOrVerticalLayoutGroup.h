#pragma once
// A row or a column of children with spacing; optionally controls the children's sizes (from their
// minimum, preferred and flexible sizes) and expands them to fill the group.
#include "platform/ui/LayoutGroup.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool childControlWidth = false, childControlHeight = false;
    bool childScaleWidth = false, childScaleHeight = false;
    bool reverseArrangement = false;

    float MinSize(int axis) const override { return Calc(axis).min; }
    float PreferredSize(int axis) const override { return Calc(axis).preferred; }
    float FlexibleSize(int axis) const override { return Calc(axis).flexible; }
    void SetLayout(int axis) override;

    virtual bool IsVertical() const = 0;

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    Totals Calc(int axis) const;
    void ChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                    float& flexible) const;
    std::vector<RectTransform*> OrderedChildren() const;
};
