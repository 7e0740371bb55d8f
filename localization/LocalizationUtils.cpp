#include "localization/LocalizationUtils.h"

namespace Quillwerk::Localization {

namespace {
// Text-mesh alignments: a row flag (256 ... 8192) plus 1 for left, 4 for right.
constexpr int kRows[] = {256, 512, 1024, 2048, 4096, 8192};

bool IsRowForm(int alignment, int side) {
    for (int row : kRows)
        if (alignment == row + side) return true;
    return false;
}
}  // namespace

int LocalizationUtils::RTLReverseTextAlignment(int alignment) {
    if (alignment == 0) return 2;
    if (alignment == 2) return 0;
    return alignment;
}

int LocalizationUtils::RTLMeshTextAlignment(int alignment) {
    return IsRowForm(alignment, 1) ? alignment + 3 : alignment;
}

int LocalizationUtils::LTRMeshTextAlignment(int alignment) {
    return IsRowForm(alignment, 4) ? alignment - 3 : alignment;
}

int LocalizationUtils::RTLReverseMeshTextAlignment(int alignment) {
    if (IsRowForm(alignment, 1)) return alignment + 3;
    if (IsRowForm(alignment, 4)) return alignment - 3;
    return alignment;
}

int LocalizationUtils::RTLReverseAnchor(int anchor) {
    if (anchor < 0 || anchor > 8) return anchor;
    int column = anchor % 3;
    return anchor - column + (2 - column);
}

int LocalizationUtils::RTLAnchor(int anchor) {
    return anchor == 0 || anchor == 3 || anchor == 6 ? anchor + 2 : anchor;
}

int LocalizationUtils::LTRAnchor(int anchor) {
    return anchor == 2 || anchor == 5 || anchor == 8 ? anchor - 2 : anchor;
}

}  // namespace Quillwerk::Localization
