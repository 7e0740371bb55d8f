#pragma once
// A UI text whose alignment uses the text-mesh numbering: a horizontal flag (1 left, 2 centre, 4 right,
// 8 justified, 16 flush, 32 geometry centre) plus a vertical one (256 top, 512 middle, 1024 bottom,
// 2048 baseline, 4096 midline, 8192 capline); 4097 is left on the midline, 4100 right on it.
#include "platform/ui/TextGraphic.h"

namespace TextAlignmentOptions {
constexpr int TopLeft = 257, Top = 258, TopRight = 260;
constexpr int Left = 513, Center = 514, Right = 516;
constexpr int BottomLeft = 1025, Bottom = 1026, BottomRight = 1028;
constexpr int BaselineLeft = 2049, Baseline = 2050, BaselineRight = 2052;
constexpr int MidlineLeft = 4097, Midline = 4098, MidlineRight = 4100;
constexpr int CaplineLeft = 8193, Capline = 8194, CaplineRight = 8196;
}  // namespace TextAlignmentOptions

class TextMeshText : public TextGraphic {
public:
    int alignment = TextAlignmentOptions::TopLeft;

    int HorizontalAlign() const override {
        if (alignment & (2 | 32)) return 1;
        if (alignment & 4) return 2;
        return 0;
    }
    int VerticalAlign() const override {
        if (alignment & (512 | 4096 | 8192)) return 1;
        if (alignment & (1024 | 2048)) return 2;
        return 0;
    }
    // Asks for a new layout (text and settings are read when drawing, so this only exists for callers
    // that mark a text changed after switching its alignment).
    void SetAllDirty() {}
};
