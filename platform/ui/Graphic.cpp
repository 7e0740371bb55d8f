/*
 * Answers where a graphic is clipped, hit and greyed out by walking from its object up through the
 * parents on each call, so moving it to another parent takes effect without any refresh.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vec2 p) const {
    if (!rectTransform()->ContainsScreenPoint(p)) return false;
    auto clip = ClipRect();
    return !clip || clip->Contains(p);
}

std::optional<Rect> Graphic::ClipRect() const {
    std::optional<Rect> clip;
    for (const Transform* t = transform(); t; t = t->parent()) {
        auto* m = t->gameObject()->GetComponent<RectMask2D>();
        if (!m || !m->enabled()) continue;
        Rect r = RectTransform::Of(t->gameObject())->ScreenRect();
        // Nested masks narrow each other: spans 0 to 100 and 50 to 200 leave 50 to 100. No value
        // means unclipped, which differs from an empty rectangle.
        clip = clip ? clip->Intersect(r) : r;
    }
    return clip;
}

bool Graphic::IsGreyedOut() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (GreyOutEffect* g : t->gameObject()->GetComponents<GreyOutEffect>())
            if (g->enabled()) return true;
    return false;
}

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}
