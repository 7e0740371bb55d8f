/*
 * Answers size queries from the first source that has a value, recursing through nested groups,
 * whose totals may in turn depend on their children.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
const LayoutElement* Element(const RectTransform* r) {
    auto* e = r->gameObject()->GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its ignoreLayout has no effect either.
    return e && e->enabled() ? e : nullptr;
}
const LayoutGroup* Group(const RectTransform* r) {
    auto* g = r->gameObject()->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
}  // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform* r, int axis) {
    if (auto* e = Element(r)) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero is a real override; a negative value falls through to the group. Graphics add
        // nothing to the minimum.
        if (v >= 0) return v;
    }
    if (auto* g = Group(r)) return g->MinSize(axis);
    return 0.0f;
}

float GetPreferredSize(const RectTransform* r, int axis) {
    // The minimum is a floor for every source below: minWidth 120 with preferredWidth 80 gives
    // 120.
    float min = GetMinSize(r, axis);
    if (auto* e = Element(r)) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return std::max(min, v);
    }
    if (auto* g = Group(r)) return std::max(min, g->PreferredSize(axis));
    // Several graphics on one object overlap, so the largest preference counts, not the sum.
    float best = 0.0f;
    for (Graphic* gr : r->gameObject()->GetComponents<Graphic>())
        if (gr->enabled()) best = std::max(best, axis == 0 ? gr->PreferredWidth() : gr->PreferredHeight());
    return std::max(min, best);
}

float GetFlexibleSize(const RectTransform* r, int axis) {
    if (auto* e = Element(r)) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    if (auto* g = Group(r)) return g->FlexibleSize(axis);
    return 0.0f;
}

bool TakesPart(const RectTransform* r) {
    if (!r->gameObject()->activeInHierarchy()) return false;
    auto* e = Element(r);
    return !(e && e->ignoreLayout);
}

}  // namespace LayoutUtility
