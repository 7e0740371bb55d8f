/*
 * Turns the safe area's pixel corners into anchor fractions and repeats this every frame, so the
 * rectangle follows a change of screen or safe area.
 */
#include "ui/SafeAreaFitter.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

void SafeAreaFitter::Fit() {
    Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Guards the divisions below; the previous anchors stay.
    if (screen.x <= 0 || screen.y <= 0) return;
    Rect area = Screen::safeArea();
    RectTransform* r = RectTransform::Of(gameObject());
    r->anchorMin = area.min() / screen;
    r->anchorMax = area.max() / screen;
    r->sizeDelta = Vec2(0.0f);
    r->anchoredPosition = Vec2(0.0f);
}
