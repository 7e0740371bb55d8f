/*
 * Mirrors alignments by arithmetic on their numbers instead of tables of pairs. Mesh values are
 * matched against the known rows before they shift by 3, and anchors keep their row while the
 * column changes. RTLReverse swaps both sides, while RTL and LTR move one side, so repeating
 * either changes nothing more.
 */
#include "localization/LocalizationUtils.h"

namespace Quillwerk::Localization {

namespace {
// Text-mesh alignments: a row flag (256 ... 8192) plus 1 for left, 4 for right.
constexpr int kRows[] = {256, 512, 1024, 2048, 4096, 8192};

// An exact match, so 513 = 512 + 1 is a left form while 514 is no form at all and passes through
// unchanged.
bool IsRowForm(int alignment, int side) {
    for (int row : kRows)
        if (alignment == row + side) return true;
    return false;
}

// Anchors by column: 0 left, 1 centre, 2 right.
int ColumnOf(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
TextAnchor WithColumn(TextAnchor anchor, int column) {
    // Takes the old column off and adds the new one: anchor 3 moved to column 2 gives 3 - 0 + 2 =
    // 5.
    return static_cast<TextAnchor>(static_cast<int>(anchor) - ColumnOf(anchor) + column);
}
}  // namespace

TextAlignment LocalizationUtils::RTLReverse(TextAlignment alignment) {
    if (alignment == TextAlignment::Left) return TextAlignment::Right;
    if (alignment == TextAlignment::Right) return TextAlignment::Left;
    return alignment;
}

int LocalizationUtils::RTLReverse(int meshTextAlignment) {
    if (IsRowForm(meshTextAlignment, 1)) return meshTextAlignment + 3;
    if (IsRowForm(meshTextAlignment, 4)) return meshTextAlignment - 3;
    return meshTextAlignment;
}

TextAnchor LocalizationUtils::RTLReverse(TextAnchor anchor) {
    // 2 - column swaps 0 and 2 and leaves 1, so 6 becomes 8 and 7 stays.
    return WithColumn(anchor, 2 - ColumnOf(anchor));
}

int LocalizationUtils::RTL(int meshTextAlignment) {
    return IsRowForm(meshTextAlignment, 1) ? meshTextAlignment + 3 : meshTextAlignment;
}

TextAnchor LocalizationUtils::RTL(TextAnchor anchor) {
    return ColumnOf(anchor) == 0 ? WithColumn(anchor, 2) : anchor;
}

int LocalizationUtils::LTR(int meshTextAlignment) {
    return IsRowForm(meshTextAlignment, 4) ? meshTextAlignment - 3 : meshTextAlignment;
}

TextAnchor LocalizationUtils::LTR(TextAnchor anchor) {
    return ColumnOf(anchor) == 2 ? WithColumn(anchor, 0) : anchor;
}

}  // namespace Quillwerk::Localization
