#include "level/LevelControls.h"

#include "level/PhaseMotion.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
Tween AnchoredX(RectTransform* rect, float to, float duration) {
    Ref<RectTransform> target(rect);
    return Tweens::To([target] { return target ? target->anchoredPosition.x : 0.0f; },
                      [target](float x) {
                          if (target) target->anchoredPosition.x = x;
                      },
                      to, duration)
        .SetTarget(rect);
}

// A button drawn from several images fades as one through its canvas group; a plain one through its image.
void SetAlpha(Button* button, float alpha) {
    if (!button) return;
    if (auto* group = button->GetComponent<CanvasGroup>())
        group->alpha = alpha;
    else if (Graphic* graphic =
                 button->targetGraphic ? button->targetGraphic.Get() : button->GetComponent<Graphic>())
        graphic->color.a = alpha;
}
}  // namespace

void LevelControls::Awake() {
    ResetButtonRect = ResetButton ? RectTransform::Of(ResetButton->gameObject()) : nullptr;
    ConfirmButtonRect = ConfirmButton ? RectTransform::Of(ConfirmButton->gameObject()) : nullptr;
    if (ResetButtonRect) ResetButtonInitialXPosition = ResetButtonRect->anchoredPosition.x;
    if (ConfirmButtonRect) ConfirmButtonInitialXPosition = ConfirmButtonRect->anchoredPosition.x;
    InstantHide();
}

// A slide still under way when the controls move again would carry the buttons on to where it was going
// (hidden at once on reset, they came back): every move first stops the previous slide.
void LevelControls::StopSliding() {
    Tweens::Kill(this);
}

void LevelControls::InstantHide() {
    StopSliding();
    if (ResetButtonRect) ResetButtonRect->anchoredPosition.x = -ControlsHideDistance;
    if (ConfirmButtonRect) ConfirmButtonRect->anchoredPosition.x = ControlsHideDistance;
}

Routine LevelControls::SlideIn(bool showReset) {
    StopSliding();
    Sequence sequence = Tweens::Sequence().SetTarget(this);
    sequence.Append(AnchoredX(ConfirmButtonRect, ConfirmButtonInitialXPosition, ControlsAppearDuration));
    if (showReset)
        sequence.Join(AnchoredX(ResetButtonRect, ResetButtonInitialXPosition, ControlsAppearDuration));
    co_await PhaseMotion::Play(sequence, ControlsAppearDuration);
}

Routine LevelControls::SlideOut(bool keepConfirm) {
    StopSliding();
    Sequence sequence = Tweens::Sequence().SetTarget(this);
    sequence.Append(AnchoredX(ResetButtonRect, -ControlsHideDistance, ControlsDisappearDuration));
    if (!keepConfirm)
        sequence.Join(AnchoredX(ConfirmButtonRect, ControlsHideDistance, ControlsDisappearDuration));
    co_await PhaseMotion::Play(sequence, ControlsDisappearDuration);
}

void LevelControls::ToggleOnOff(bool on) {
    SetAlpha(ResetButton, on ? 1.0f : 0.0f);
    SetAlpha(ConfirmButton, on ? 1.0f : 0.0f);
}
