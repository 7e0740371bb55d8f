/*
 * Resizes its rectangle on one axis per call to the size LayoutUtility measures, leaving an
 * unconstrained axis untouched; any axis other than 0 uses verticalFit.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

void ContentSizeFitter::SetLayout(int axis) {
    FitMode m = axis == 0 ? horizontalFit : verticalFit;
    if (m == FitMode::Unconstrained) return;
    RectTransform* r = RectTransform::Of(gameObject());
    float size =
        m == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
    r->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}
