/*
 * Resolves anchors, pivot and sizes into rectangles and screen positions. Nothing computed is
 * stored: rect() and ComputePlacement() climb the parents on each call until a root canvas or the
 * top ends the recursion, so a changed field takes effect at once. Only the lookups of the own
 * canvas and of the direct parent's rectangle are cached.
 */
#include "platform/ui/RectTransform.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace {
Vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

void RectTransform::SetOffsetMin(Vec2 value) {
    // Shrinking by d and shifting by the pivot's share leaves offsetMax alone. With pivot 0.5,
    // size 100 and position 0, moving offsetMin from -50 to -30 gives size 80 and position 10, and
    // offsetMax stays 50.
    Vec2 d = value - offsetMin();
    sizeDelta -= d;
    anchoredPosition += d * (Vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 d = value - offsetMax();
    sizeDelta += d;
    anchoredPosition += d * pivot;
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    sizeDelta = Vec2(0.0f);
    anchoredPosition = Vec2(0.0f);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, std::optional<Vec2> pivotAt) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt.value_or(anchor);
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // The anchors already span part of the parent, so sizeDelta holds just the rest: 300 wanted in
    // a parent of 400 with anchors 0.25 and 0.75 stores 100.
    sizeDelta[i] = size - ParentRect().size()[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float a = fromEnd ? 1.0f : 0.0f;
    anchorMin[axis] = anchorMax[axis] = a;
    sizeDelta[axis] = size;
    // The position is that of the pivot, not the edge: inset 10 from the right, size 100 and pivot
    // 0.5 give -60.
    anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

Rect RectTransform::rect() const {
    Vec2 size;
    // A root canvas ignores its anchors and sizeDelta: 1920 pixels at scale factor 2 are 960
    // units. A factor of zero or less counts as 1.
    if (const Canvas* c = RootCanvasHere())
        size = ScreenSize() / (c->scaleFactor > 0 ? c->scaleFactor : 1.0f);
    else
        size = (anchorMax - anchorMin) * ParentRect().size() + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = ParentRectTransform()) return p->rect();
    Vec2 s = ScreenSize();
    return {0, 0, s.x, s.y};
}

Vec2 RectTransform::LocalPivotPosition() const {
    Rect pr = ParentRect();
    // The pivot also picks the point between the anchors, so a stretched rectangle with pivot 0.5
    // is measured from the middle of its anchor span.
    Vec2 reference = pr.min() + glm::mix(anchorMin, anchorMax, pivot) * pr.size();
    return reference + anchoredPosition;
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    Vec2 ownScale = Vec2(transform()->localScale.x, transform()->localScale.y) * pressScale;
    if (const Canvas* c = RootCanvasHere()) {
        // The recursion ends here, and the root's own localScale and pressScale play no part.
        float f = c->scaleFactor > 0 ? c->scaleFactor : 1.0f;
        return {pivot * ScreenSize(), Vec2(f)};
    }
    Placement parent{Vec2(0.0f), Vec2(1.0f)};
    if (const RectTransform* p = ParentRectTransform()) parent = p->ComputePlacement();
    // The own scale applies to this rectangle and its children but not to its pivot, so a press
    // shrinks it in place.
    return {parent.pivot + parent.scale * LocalPivotPosition(), parent.scale * ownScale};
}

Vec2 RectTransform::ScreenPivot() const {
    return ComputePlacement().pivot;
}
Vec2 RectTransform::ScreenScale() const {
    return ComputePlacement().scale;
}

Rect RectTransform::ScreenRect() const {
    Placement p = ComputePlacement();
    Rect r = rect();
    // A negative scale swaps the corners, so they are sorted again.
    Vec2 a = p.pivot + r.min() * p.scale, b = p.pivot + r.max() * p.scale;
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Placement p = ComputePlacement();
    // Keeps the sign but holds the size at 1e-6 or more, so an object scaled to zero causes no
    // division by zero.
    Vec2 s = glm::max(glm::abs(p.scale), Vec2(1e-6f)) * glm::sign(p.scale + Vec2(1e-12f));
    return (screenPoint - p.pivot) / s;
}

void RectTransform::SetOwnCanvas(Canvas* c) {
    ownCanvas_ = c;
    canvasChecked_ = true;
}

const Canvas* RectTransform::RootCanvasHere() const {
    // A result of none is remembered too, so a canvas that arrives later is noticed only through
    // SetOwnCanvas.
    if (!canvasChecked_) {
        ownCanvas_ = gameObject()->GetComponent<Canvas>();
        canvasChecked_ = true;
    }
    const Canvas* c = ownCanvas_.Get();
    // A nested canvas is placed like any other rectangle.
    return c && c->isRootCanvas() ? c : nullptr;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform()->parent();
    // The usual case, the parent's own rectangle, is remembered while the parent stays the same.
    if (parent && parent == parentSeen_ && parentRect_) return parentRect_.Get();
    if (parent)
        if (auto* r = parent->gameObject()->GetComponent<RectTransform>()) {
            parentSeen_ = parent;
            parentRect_ = r;
            return r;
        }
    // Reached when the direct parent has no rectangle. The result is not cached, because a move
    // higher up would leave parentSeen_ unchanged.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

RectTransform* RectTransform::Of(GameObject* obj) {
    if (auto* r = obj->GetComponent<RectTransform>()) return r;
    return obj->AddComponent<RectTransform>();
}
