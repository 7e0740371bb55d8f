#pragma once
// Tween starters for the user interface: anchored position and size of a rectangle, colour and alpha of
// a graphic, an image's fill, a canvas group's alpha and a scroll view's position. Each one's target is
// its first argument (Tweens::Kill(target) kills it) and it dies with that object.
#include "platform/core/Tween.h"

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class UiImage;
class Behaviour;

// Makes `target` the tween's target and kills the tween when the target's object goes.
Tween BindToTarget(Tween tween, Behaviour* target);

Tween DOAnchorPos(RectTransform* rect, Vec2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* rect, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rect, float to, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rect, Vec2 to, float duration, bool snapping = false);
Tween DOColor(Graphic* graphic, Color to, float duration);
Tween DOFade(Graphic* graphic, float toAlpha, float duration);
Tween DOFade(CanvasGroup* group, float toAlpha, float duration);
Tween DOFillAmount(UiImage* image, float to, float duration);
Tween DONormalizedPos(ScrollRect* scroll, Vec2 to, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration);
Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);
