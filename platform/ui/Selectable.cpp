#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTransition(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition(true);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::For(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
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
        return;
    }
    bool usable = IsInteractable();
    Color target = !usable ? colors.disabledColor : (pressed_ ? colors.pressedColor : colors.normalColor);
    float dt = Time::unscaledDeltaTime();
    float k = (instant || colors.fadeDuration <= 0) ? 1.0f : MathUtil::Clamp01(dt / colors.fadeDuration);
    currentTint_ = Color::Lerp(currentTint_, target, k);
    g->tint = currentTint_;
    // Scale towards the pressed size and back, relative to whatever scale the object has otherwise.
    float wanted = (pressed_ && usable) ? pressedScale : 1.0f;
    float next = MathUtil::Lerp(appliedScale_, wanted, k);
    if (std::abs(next - appliedScale_) > 1e-5f) {
        Transform* t = g->transform();
        t->localScale *= next / appliedScale_;
        appliedScale_ = next;
    }
}
