/*
 * Slides the two buttons between their resting X positions and points at ControlsHideDistance,
 * reset to the negative side and confirm to the positive, while ToggleOnOff changes only their
 * alpha.
 */
#pragma once
// The level's confirm and reset buttons, which slide in from the screen edges.
#include "inventory/screens/ILevelControls.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class Button;
class RectTransform;

class LevelControls : public Behaviour, public ILevelControls {
public:
    float ControlsHideDistance = 400.0f;
    float ControlsAppearDuration = 0.3f;
    float ControlsDisappearDuration = 0.25f;
    Button* ResetButton = nullptr;
    Button* ConfirmButton = nullptr;

    RectTransform* ResetButtonRect = nullptr;
    RectTransform* ConfirmButtonRect = nullptr;
    // Read in Awake before InstantHide moves the buttons; any later they could hold the hidden
    // place.
    float ResetButtonInitialXPosition = 0;
    float ConfirmButtonInitialXPosition = 0;

    void Awake() override;
    void InstantHide() override;
    Routine SlideIn(bool showReset) override;
    Routine SlideOut(bool keepConfirm) override;
    void Hide() { StartRoutine(SlideOut(false)); }
    void ToggleOnOff(bool on);

private:
    void StopSliding();
};
