/*
 * Maps each child's index to a column and row and gives it one cell. MinSize and PreferredSize
 * report the space the grid wants, CellCounts works out how many columns and rows the current
 * rectangle allows, and SetLayout places the children on one axis per call. Both counts are needed
 * on either axis, because a child's column and row come from the same index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace {
int CeilDiv(int a, int b) {
    // Rounds up, so 7 children in columns of 3 need 3; a divisor of zero or less returns a
    // unchanged.
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

float GridLayoutGroup::MinSize(int axis) const {
    int n = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        int cols = 1;
        if (constraint == Constraint::FixedColumnCount)
            cols = constraintCount;
        else if (constraint == Constraint::FixedRowCount)
            cols = CeilDiv(n, constraintCount);
        // Each column brings one spacing and the last is taken back: three columns of 100 with
        // spacing 10 take 330 - 10 = 320, plus padding.
        return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        // The row count follows from the present width, so the width has to be settled before the
        // height is asked for.
        float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last column having none: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3, where 320 / 110 would give 2. The 0.001 absorbs
        // rounding just below a whole number.
        int fit =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = CeilDiv(n, fit);
    }
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

float GridLayoutGroup::PreferredSize(int axis) const {
    if (axis == 1 || constraint != Constraint::Flexible) return MinSize(axis);
    int n = static_cast<int>(RectChildren().size());
    // Aims for a roughly square grid: 10 children ask for 4 columns.
    int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    int n = static_cast<int>(RectChildren().size());
    Vec2 size = rectTransform()->rect().size();
    auto fit = [&](int axis) {
        float step = cellSize[axis] + spacing[axis];
        if (step <= 0) return INT_MAX;
        float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        return std::max(1, static_cast<int>(std::floor((size[axis] - pad + spacing[axis] + 0.001f) / step)));
    };
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = n > columns ? CeilDiv(n, columns) : 1;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = n > rows ? CeilDiv(n, rows) : 1;
    } else {
        columns = fit(0);
        rows = fit(1);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = RectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cx, cy;
    CellCounts(cx, cy);
    // The corner's number holds two flags: the remainder is 1 for the right side and the quotient
    // is 1 for the bottom, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMain = cx;
        // Only columns in use count towards the block that is aligned: two children where five
        // would fit are aligned as a block of two.
        actualX = std::clamp(cx, 1, n);
        actualY = std::clamp(cy, 1, CeilDiv(n, perMain));
    } else {
        perMain = cy;
        actualY = std::clamp(cy, 1, n);
        actualX = std::clamp(cx, 1, CeilDiv(n, perMain));
    }
    Vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y);
    float start = GetStartOffset(axis, required[axis]);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Starting from the right or the bottom mirrors the index: with three columns, column 0
        // becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        int p = axis == 0 ? px : py;
        // The child's own preferred size plays no part; it takes the cell's size.
        SetChildAlongAxis(children[i], axis, start + (cellSize[axis] + spacing[axis]) * p, cellSize[axis],
                          1.0f);
    }
}
