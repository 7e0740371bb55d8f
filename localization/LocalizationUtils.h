#pragma once
// Mirroring of alignments and anchors for right-to-left layouts.
//   text alignment (plain numbering): 0 left, 1 centre, 2 right
//   text-mesh alignment: the left and right forms of the top, middle, bottom, baseline, midline and
//   capline rows (257/260, 513/516, 1025/1028, 2049/2052, 4097/4100, 8193/8196)
//   anchor: 0 upper left ... 8 lower right
namespace Quillwerk::Localization {

class LocalizationUtils {
public:
    // Swaps left and right.
    static int RTLReverseTextAlignment(int alignment);
    static int RTLReverseMeshTextAlignment(int alignment);
    static int RTLReverseAnchor(int anchor);
    // Left forms become right forms (RTL) or right forms left forms (LTR); others stay.
    static int RTLMeshTextAlignment(int alignment);
    static int LTRMeshTextAlignment(int alignment);
    static int RTLAnchor(int anchor);
    static int LTRAnchor(int anchor);
};

}  // namespace Quillwerk::Localization
