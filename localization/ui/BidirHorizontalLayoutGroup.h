#pragma once
// A row that can run either way: with IsReverse on, the start padding is the right one, spare space
// is measured from the right, and each child is anchored at the top-right corner and placed inwards
// from the right edge, so the first child sits at the right end of the row.
#include "platform/core/Math.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Quillwerk::UI {

class BidirHorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static inline const Vec2 TopLeft{0.0f, 1.0f};
    static inline const Vec2 BottomLeft{0.0f, 0.0f};
    static inline const Vec2 TopRight{1.0f, 1.0f};
    static inline const Vec2 BottomRight{1.0f, 0.0f};

    bool IsVertical() const override { return false; }
    bool IsReverse() const { return m_IsReverse; }
    void SetIsReverse(bool value) {
        if (value == m_IsReverse) return;
        m_IsReverse = value;
        SetDirty();
    }

    bool m_IsReverse = false;

protected:
    float StartPadding(int axis) const override;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) const override;
};

}  // namespace Quillwerk::UI
