#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    // Disabled components are skipped when events are sent, so the release might never arrive and
    // the press is dropped here.
    pressed_ = false;
    ApplyTransition(true);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::For(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on an unusable control is not recorded, yet its look is still refreshed.
    if (IsInteractable()) pressed_ = true;
    ApplyTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTransition(false);
}

void Selectable::ApplyTransition(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition == Transition::None) {
        g->tint = Color::White();
        RectTransform::Of(gameObject())->pressScale = 1.0f;
        return;
    }
    // The look follows the settings, not whether the component runs this moment.
    bool usable = interactable && CanvasGroup::For(gameObject()).interactable;
    Color target = !usable ? colors.disabledColor : (pressed_ ? colors.pressedColor : colors.normalColor);
    float dt = Time::unscaledDeltaTime();
    float k = (instant || colors.fadeDuration <= 0) ? 1.0f : MathUtil::Clamp01(dt / colors.fadeDuration);
    const Color before = currentTint_;
    currentTint_ = Color::Lerp(currentTint_, target, k);
    g->tint = currentTint_;
    // Scale towards the pressed size and back.
    float wanted = (pressed_ && usable) ? pressedScale : 1.0f;
    RectTransform* r = RectTransform::Of(gameObject());
    const float scaleBefore = r->pressScale;
    r->pressScale = MathUtil::Lerp(r->pressScale, wanted, k);
    // A fade still under way (to a disabled look, say) changes the picture; the last steps of the
    // easing, too small to see, do not.
    constexpr float kVisible = 1.0f / 512;
    const Vec4 moved = glm::abs(currentTint_.ToVec4() - before.ToVec4());
    if (std::max({moved.x, moved.y, moved.z, moved.w, std::abs(r->pressScale - scaleBefore)}) > kVisible)
        gameObject()->world().MarkChanged();
}
