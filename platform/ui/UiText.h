#pragma once
// A UI text whose alignment uses the plain numbering: 0 upper left ... 8 lower right.
#include "platform/ui/TextGraphic.h"

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

class UiText : public TextGraphic {
public:
    TextAnchor alignment = TextAnchor::UpperLeft;

    int HorizontalAlign() const override { return static_cast<int>(alignment) % 3; }
    int VerticalAlign() const override { return static_cast<int>(alignment) / 3; }
};
