/*
 * Builds tweens that animate interface components. Each function checks its target, hands
 * Tweens::To a getter, a setter, an end value and a duration, and passes the result through
 * BindToTarget. The getters and setters hold raw pointers to the component, so BindToTarget also
 * gives the component to the tween's core as its target and guard.
 */
#include "platform/ui/UiTweens.h"

#include <stdexcept>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"

namespace {
template <class T>
T* Need(T* target, const char* what) {
    // Throws when the tween is requested, so a null target shows up at the caller and not later
    // inside a getter.
    if (!target) throw std::invalid_argument(std::string("tween of a missing ") + what);
    return target;
}

}  // namespace

Tween BindToTarget(Tween t, Behaviour* target) {
    // A tween without a core is returned unchanged.
    if (auto c = t.Core()) {
        c->target = target;
        c->Guard(target);
    }
    return t;
}

Tween DOAnchorPos(RectTransform* r, Vec2 to, float duration, bool snapping) {
    Need(r, "rectangle");
    return BindToTarget(Tweens::To([r] { return r->anchoredPosition; },
                                   [r](const Vec2& v) { r->anchoredPosition = v; }, to, duration)
                            .SetSnapping(snapping),
                        r);
}

// Touches x alone, so it can run beside DOAnchorPosY on the same rectangle; DOAnchorPos writes
// both and would compete with either.
Tween DOAnchorPosX(RectTransform* r, float to, float duration, bool snapping) {
    Need(r, "rectangle");
    return BindToTarget(Tweens::To([r] { return r->anchoredPosition.x; },
                                   [r](float v) { r->anchoredPosition.x = v; }, to, duration)
                            .SetSnapping(snapping),
                        r);
}

Tween DOAnchorPosY(RectTransform* r, float to, float duration, bool snapping) {
    Need(r, "rectangle");
    return BindToTarget(Tweens::To([r] { return r->anchoredPosition.y; },
                                   [r](float v) { r->anchoredPosition.y = v; }, to, duration)
                            .SetSnapping(snapping),
                        r);
}

Tween DOSizeDelta(RectTransform* r, Vec2 to, float duration, bool snapping) {
    Need(r, "rectangle");
    return BindToTarget(
        Tweens::To([r] { return r->sizeDelta; }, [r](const Vec2& v) { r->sizeDelta = v; }, to, duration)
            .SetSnapping(snapping),
        r);
}

// Writes all four components, alpha included, so running it together with DOFade on the same
// graphic makes the two overwrite each other's alpha.
Tween DOColor(Graphic* g, Color to, float duration) {
    Need(g, "graphic");
    return BindToTarget(
        Tweens::To([g] { return g->color; }, [g](const Color& c) { g->color = c; }, to, duration), g);
}

// Leaves red, green and blue as they are, so other code may change them during the fade.
Tween DOFade(Graphic* g, float toAlpha, float duration) {
    Need(g, "graphic");
    return BindToTarget(
        Tweens::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, toAlpha, duration), g);
}

Tween DOFade(CanvasGroup* group, float toAlpha, float duration) {
    Need(group, "canvas group");
    return BindToTarget(Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                   toAlpha, duration),
                        group);
}

// The setter clamps, so a value of 1.05 is stored as 1. The change is visible only on images of
// type Filled, as the other types ignore fillAmount.
Tween DOFillAmount(UiImage* image, float to, float duration) {
    Need(image, "image");
    return BindToTarget(
        Tweens::To([image] { return image->fillAmount; },
                   [image](float v) { image->fillAmount = MathUtil::Clamp01(v); }, to, duration),
        image);
}

// Goes through the scroll view's own accessors and sets both axes at once. To move one axis and
// leave the other alone, use the horizontal or vertical version below.
Tween DONormalizedPos(ScrollRect* s, Vec2 to, float duration) {
    Need(s, "scroll view");
    return BindToTarget(Tweens::To([s] { return s->normalizedPosition(); },
                                   [s](const Vec2& v) { s->SetNormalizedPosition(v); }, to, duration),
                        s);
}

Tween DOHorizontalNormalizedPos(ScrollRect* s, float to, float duration) {
    Need(s, "scroll view");
    return BindToTarget(Tweens::To([s] { return s->horizontalNormalizedPosition(); },
                                   [s](float v) { s->SetHorizontalNormalizedPosition(v); }, to, duration),
                        s);
}

Tween DOVerticalNormalizedPos(ScrollRect* s, float to, float duration) {
    Need(s, "scroll view");
    return BindToTarget(Tweens::To([s] { return s->verticalNormalizedPosition(); },
                                   [s](float v) { s->SetVerticalNormalizedPosition(v); }, to, duration),
                        s);
}
