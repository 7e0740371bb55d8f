#pragma once
// Mirroring of alignments and anchors for right-to-left layouts, one overload per numbering:
//   TextAlignment (plain text alignment): 0 left, 1 centre, 2 right
//   int (text-mesh alignment): the left and right forms of the top, middle, bottom, baseline, midline
//   and capline rows (257/260, 513/516, 1025/1028, 2049/2052, 4097/4100, 8193/8196)
//   TextAnchor: 0 upper left ... 8 lower right
#include "platform/ui/UiText.h"

namespace Quillwerk::Localization {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class LocalizationUtils {
public:
    // Swaps left and right.
    static TextAlignment RTLReverse(TextAlignment alignment);
    static int RTLReverse(int meshTextAlignment);
    static TextAnchor RTLReverse(TextAnchor anchor);
    // Left forms become right forms (RTL) or right forms left forms (LTR); others stay.
    static int RTL(int meshTextAlignment);
    static TextAnchor RTL(TextAnchor anchor);
    static int LTR(int meshTextAlignment);
    static TextAnchor LTR(TextAnchor anchor);
};

}  // namespace Quillwerk::Localization
